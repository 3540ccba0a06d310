/*
 * Fills the large card of one player in his team's colours, and collects the titles he has earned.
 * SetPlayer shows only the last title from GetListTitlesToDisplay, so the order in which that
 * method adds them is also their priority on the card.
 */
#include "ui/roster/player_details/PlayerCard.h"

#include <map>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/PlayerUiHelper.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/CountMark.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

std::vector<std::string> PlayerCard::GetListTitlesToDisplay(const BasketballPlayer& player) {
    std::vector<std::string> titles;
    // The lookups with at() throw on an unknown title or position. The error is logged and the
    // titles gathered so far are returned, so the card can still be drawn.
    try {
        if (player.IsLegendary()) titles.push_back(GetString("legendary_player_title"));

        // Groups repeated titles and sorts them by id: 3, 1, 3 becomes one entry for title 1 and
        // one for title 3 with a count of 2. Ids start at 1 while the names are indexed from 0,
        // hence the id - 1 below.
        std::map<int, int> countsById;
        for (const int id : player.listTitles) ++countsById[id];
        const auto names = GetStringArray("player_titles");
        const std::string position = GetStringArray("player_positions").at(player.Position);
        for (const auto& [id, count] : countsById) {
            const std::string name = StringExtensions::ReplaceAll(names.at(id - 1), "Position", position);
            titles.push_back(count > 1 ? CountMark(name, count) : name);
        }

        if (player.IsQvlCoverAthlete) titles.push_back(GetString("qvl_cover_athlete"));
        // Added last, so a favourite with at least one level shows this award on the card in
        // preference to the others.
        if (PlayerGoalsEngine::GetInstance().GetPlayerCurrentLevel(player) > 0) {
            titles.push_back(GetString("favorite_player_award"));
        }
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
    return titles;
}

void PlayerCard::SetPlayer(const BasketballPlayer& player, const SportsTeam& team) {
    // Both city and name must match, so a club that shares only one of them keeps its logo, its
    // name and the jersey number.
    const bool isFreeAgent = team.city == SportsTeam::FREE_AGENTS_NAME && team.name == SportsTeam::FREE_AGENTS_NAME;
    SetColor(ColorUtils::ParseColor(team.color));
    TeamBackground.SetSprite(TeamUiUtils::GetTeamBackground(team.city));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(team.logo));
    TeamLogo.SetVisible(!isFreeAgent);
    TeamName.SetText(isFreeAgent ? "" : team.teamCompleteName());

    PlayerName.SetText(player.name);
    Nickname.SetText('"' + player.nickname + '"');
    Nickname.SetVisible(!player.nickname.empty());
    PlayerTitle.SetText(PlayerUiHelper::GetLevelAndPositionLabel(player, GetStringArray("player_positions"),
                                                                 GetStringArray("player_level")));
    Rating.SetText(player.GetFormattedRating());
    JerseyNumber.SetText(player.JerseyNumber);
    JerseyNumber.SetVisible(!isFreeAgent && !player.IsInjured());
    TrainingStars.SetValue(player.GetGeneralTrainingLevel(), GameConsts::TRAINING_MAX_LEVEL);
    LegendaryParticles.SetVisible(player.IsLegendary());

    const auto titles = GetListTitlesToDisplay(player);
    AwardTitle.SetVisible(!titles.empty());
    // Cuts the title at the count mark, so the card shows the bare name. Without a mark, find
    // returns npos and substr keeps the whole title.
    if (!titles.empty()) AwardTitle.SetText(titles.back().substr(0, titles.back().find(" " + std::string(COUNT_MARK))));
}

}  // namespace torvek

#include "moc_PlayerCard.cpp"
