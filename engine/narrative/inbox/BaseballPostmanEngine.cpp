#include "engine/narrative/inbox/BaseballPostmanEngine.h"

#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

// Baseball opens free agency in the mail, and lets the gender words follow the players that its mails name.
constexpr InboxStyle BASEBALL_STYLE = {
    .isFreeAgencyOpeningNews = false,
    .fillsGenderInRefusals = true,
    .fillsGenderInCoachAward = true,
};

}  // namespace

BaseballPostmanEngine::BaseballPostmanEngine() : BasePostmanEngine(BASEBALL_STYLE) {}

void BaseballPostmanEngine::SendYearProjectionsMessage(const BaseballSeason& season, const std::string& coachTeamId) {
    const auto ranking = ListExtensions::OrderByDescending(season.ListTeams, &BaseballTeam::GetProjectedWins);
    SendYearProjectionsMessage(RefList<SportsTeam>(ranking), coachTeamId);
}

void BaseballPostmanEngine::SendDefendersOfYearMessage(const std::string& articleId) {
    Send(postmanData.listDefenderYearMessages, {.tag = PostmanTags::DEFENSIVE_PLAYERS_YEAR_TAG, .tagId = articleId});
}

void BaseballPostmanEngine::SendMpMessage() {
    Send(postmanData.ListMpMessages, {.tag = PostmanTags::MP_TAG});
}

// Pitchers keep their good moods to themselves.
PlayerList BaseballPostmanEngine::GetCheerfulWriters(const SportsTeam& team) const {
    return ToPlayerList(dynamic_cast<const BaseballTeam&>(team).listBatters);
}

std::string BaseballPostmanEngine::GetPositionLetter(const SportsPlayer& player) const {
    return dynamic_cast<const BaseballPlayer&>(player).GetPositionLetter();
}

}  // namespace torvek
