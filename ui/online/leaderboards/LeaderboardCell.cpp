/*
 * Fills one leaderboard row from either of two sources: an entry of the hosted back end or a user
 * of the multiplayer server. Both ways set the team, the score and the place, mark the user's own
 * row and end in UpdateHighRankingIcon, which swaps the place number for a picture on the podium.
 * Franchise and king chips come with multiplayer users only. The trophy's visibility also decides
 * whether a tap explains the reward.
 */
#include "ui/online/leaderboards/LeaderboardCell.h"

#include "engine/core/util/StringExtensions.h"
#include "online/BackendService.h"
#include "online/models/DovrinUser.h"
#include "online/models/MpFranchises.h"
#include "online/remote/RemoteArt.h"
#include "online/wire/HostedProtocol.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/kit/widgets/StatsChip.h"

namespace torvek {

namespace {

// In order of place: UpdateHighRankingIcon reads the picture at rank - 1.
constexpr std::string_view HIGH_RANK_SPRITES[LeaderboardCell::HIGH_RANKS] = {"gfx/ranks/place_1", "gfx/ranks/place_2",
                                                                             "gfx/ranks/place_3"};

// Empty parts are kept because the caller reads the parts by position. With "|" as separator,
// "a||b" gives "a", "" and "b"; dropping the middle one would shift "b" to the wrong index. An
// empty text gives one empty part.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string::npos;
         start = found + separator.size()) {
        parts.push_back(text.substr(start, found - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void LeaderboardCell::SetLeaderboardEntry(const hosted::LeaderboardEntry& entry, const std::string& ownGamerTag) {
    // The avatar is city, name, colour and logo; the logo is looked up among those that ship.
    const auto parts = SplitKeepingEmpty(entry.avatarUrl, BackendService::AVATAR_SEPARATOR);
    // The logo is the fourth part, so a text with fewer than four is shown as an unknown team.
    if (parts.size() > 3) {
        TeamName.SetText(StringExtensions::format(TEAM_NAME_FORMATTER, parts[0], parts[1]));
        TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(RemoteArt::Logo(parts[3])));
    } else {
        TeamName.SetText(GetString("leaderboards_unknown_team"));
    }
    // Positions count from zero: position 0 is shown as rank 1, and the trophy test below covers
    // positions 0 to 4, which are ranks 1 to 5.
    const int rank = entry.position + 1;
    RankingPosition.SetText(rank);
    RankingValue.SetText(entry.statValue);
    TrophyIcon.SetVisible(entry.position < LEADERBORD_REWARD_POSITION);
    KingIcon.SetVisible(false);
    // Without the test for an empty tag, a user who has none would see nameless entries marked as
    // their own.
    OwnEntry.SetVisible(!ownGamerTag.empty() && entry.displayName == ownGamerTag);
    Chips.Clear();
    UpdateHighRankingIcon(rank);
}

void LeaderboardCell::SetLeaderboardMpUser(const MpFranchises& franchises, const DovrinUser& user,
                                           bool shouldShowTrophyIcon, const std::string& ownGamerTag) {
    TeamName.SetText(user.GetTeamName());
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(RemoteArt::Logo(user.TeamLogo)));
    RankingValue.SetText(user.Score);
    RankingPosition.SetText(user.Rank);
    TrophyIcon.SetVisible(shouldShowTrophyIcon && user.Rank <= MP_TROPHY_RANK);
    OwnEntry.SetVisible(!ownGamerTag.empty() && user.gamerTag == ownGamerTag);
    DisplayTitles(franchises, user);
    UpdateHighRankingIcon(user.Rank);
}

void LeaderboardCell::DisplayTitles(const MpFranchises& franchises, const DovrinUser& user) {
    Chips.Clear();
    // A negative id stands for no franchise, and an id that finds none simply adds no chip.
    const MpFranchise* franchise = user.FranchiseId >= 0 ? franchises.GetFranchiseById(user.FranchiseId) : nullptr;
    if (franchise) AddChip(franchise->Name, ColorUtils::ParseColor(franchise->Color));
    if (user.IsKing) AddChip(GetString("mp_king"), ColorUtils::LeagueGoldColor);
    KingIcon.SetVisible(user.IsKing);
}

void LeaderboardCell::AddChip(const std::string& text, const QColor& color) {
    Chips.Add<StatsChip>().SetTextAndColor(text, color);
}

void LeaderboardCell::UpdateHighRankingIcon(int rank) {
    // The lower bound also protects the picture lookup: rank 0 would read index -1. Ranks outside
    // 1 to 3 keep their number.
    const bool isHigh = rank >= 1 && rank <= HIGH_RANKS;
    HighRankingIcon.SetVisible(isHigh);
    RankingPosition.SetVisible(!isHigh);
    if (isHigh) HighRankingIcon.SetSprite(HIGH_RANK_SPRITES[rank - 1]);
}

void LeaderboardCell::OnLeaderboardClick() {
    // The hint does not replace the row's own action: a row with a trophy shows the message and
    // then still runs onClick.
    if (TrophyIcon.IsVisible()) ToastWithTranslation("leaderboards_reward_hint");
    if (onClick) onClick();
}

}  // namespace torvek

#include "moc_LeaderboardCell.cpp"
