/*
 * Fills the profile card of a user and the cells of played friends. Show writes the whole card and
 * then either names the league, for a visitor, or calls ShowNextRank, which measures the games
 * played against the operators' thresholds. The gamer tag is kept from Show for OnTagClick to
 * copy.
 */
#include "ui/online/profile/MpProfilePopup.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Strings.h"
#include "online/BackendService.h"
#include "online/models/DovrinUser.h"
#include "online/models/MpDovrinUserHistory.h"
#include "online/remote/RemoteArt.h"
#include "platform/Log.h"
#include "platform/os/OsServices.h"
#include "ui/kit/theme/CountMark.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

namespace {

// The cumulative games to reach each next level, as the operators set them; empty when they are missing or damaged.
std::vector<int> RankThresholds() {
    const auto text = BackendService::Instance().GetTitleDataValue(MpProfilePopup::MP_RANKS_KEY);
    if (!text) return {};
    try {
        return JsonConverter::FromJson<std::vector<int>>(*text);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        return {};
    }
}

// Prints the share itself with three decimals, not a percentage: 0.625 gives "0.625".
std::string PercentageText(double share) {
    return fmt::format("{:.3f}", share);
}

}  // namespace

std::string LeagueEntry(int leagueIndex) {
    const auto leagues = QuorvelComponent::GetStringArray("mp_league_levels");
    if (leagueIndex < 0 || leagueIndex >= static_cast<int>(leagues.size())) return {};
    return leagues[leagueIndex];
}

const std::vector<std::string>& MpProfilePopup::RankLogos() {
    static const std::vector<std::string> logos{"gfx/ranks/rank_1", "gfx/ranks/rank_2", "gfx/ranks/rank_3",
                                                "gfx/ranks/rank_4", "gfx/ranks/rank_5"};
    return logos;
}

// Levels count from 1 and the list from 0, so level 3 gives "gfx/ranks/rank_3". A level outside
// the list, such as 6, gets the last logo.
std::string MpProfilePopup::RankLogoOf(int playerLevel) {
    const auto& logos = RankLogos();
    const int index = playerLevel - 1;
    return index >= 0 && index < static_cast<int>(logos.size()) ? logos[index] : logos.back();
}

void MpProfilePopup::Show(const DovrinUser& user, bool isVisitorMode) {
    GamePopup::Show();
    gamerTag = user.gamerTag;

    TeamBackground.SetSprite(TeamUiUtils::GetTeamBackground(RemoteArt::City(user.TeamCity)));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(RemoteArt::Logo(user.TeamLogo)));
    TeamName.SetText(user.GetTeamName());
    GamerTag.SetText(user.gamerTag);
    RankLogo.SetSprite(RankLogoOf(user.PlayerLevel));
    RankLabel.SetText(user.PlayerLevel);
    WinsLabel.SetText(fmt::format("{}-{} ({})", user.Wins, user.Loses, PercentageText(user.GetWinningPercentage())));
    ContestTitlesLabel.SetText(user.ContestTitles > 0 ? CountMark(user.ContestTitles)
                                                      : GetString("mp_profile_no_titles"));

    // A rank of 0 or below counts as no rank and hides the container, so the label's old text is
    // not seen.
    WorldRankContainer.SetVisible(user.WorldwideRank > 0);
    if (user.WorldwideRank > 0) WorldRankLabel.SetText(user.WorldwideRank);

    NextRankProgress.SetVisible(!isVisitorMode);
    if (isVisitorMode) {
        const std::string league = LeagueEntry(user.LeagueIndex);
        // Drops the letter that starts each entry. The empty case is kept apart because substr(1)
        // throws on an empty string.
        NextRankLabel.SetText(league.empty() ? league : league.substr(1));
    } else {
        ShowNextRank(user);
    }
}

// Level n runs from threshold n-2 to threshold n-1, and level 1 starts from 0. With thresholds 10,
// 30, 60, level 2 and 15 games, next is 30 and previous 10: 15 games remain and the bar stands at
// 5/20, or 0.25.
void MpProfilePopup::ShowNextRank(const DovrinUser& shown) {
    const auto thresholds = RankThresholds();
    const int level = shown.PlayerLevel;
    const bool isKnown = level >= 1 && level <= static_cast<int>(thresholds.size());
    const int next = isKnown ? thresholds[level - 1] : 0;
    const int previous = isKnown && level >= 2 ? thresholds[level - 2] : 0;
    // Covers a level past the last threshold, missing thresholds, and ones that do not rise. The
    // bar is then full without text, and the division below never meets a zero or negative span.
    if (!isKnown || next <= previous) {
        NextRankLabel.SetText("");
        NextRankProgress.SetValue(1);
        return NextRankProgress.Play();
    }
    // In 64 bits: a count of games may go as far as its type, and the thresholds are the operators' text.
    const std::int64_t games = shown.MpTotalGamesPlayed;
    NextRankLabel.SetText(QuorvelComponent::GetString(
        "mp_profile_next_rank", Strings::countOf(next - games, QuorvelComponent::GetString("mp_profile_game"))));
    NextRankProgress.SetValue(
        std::clamp(static_cast<double>(games - previous) / (std::int64_t{next} - previous), 0.0, 1.0));
    NextRankProgress.Play();
}

void MpProfilePopup::OnTagClick() {
    ToastWithTranslation("mp_gamer_tag_hint");
    OsServices::Instance().clipboard->SetText(gamerTag);
}

void FriendCell::SetUser(const MpDovrinUserHistory& user) {
    TeamName.SetText(user.GetTeamName());
    GamerTag.SetText(user.GamerTag);
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(RemoteArt::Logo(user.TeamLogo)));
}

}  // namespace torvek

#include "moc_MpProfilePopup.cpp"
