/*
 * Runs the draft one pick at a time on a working copy of the class. The constructor fills the
 * board and, while the draft is open, the order of teams; that order and the number of picks made
 * so far give the round, the slot and the team to pick, so there is no separate turn counter to
 * keep in step. Both ways of picking end in Record, which takes the prospect off the board and
 * moves the turn on.
 */
#include "engine/basketball/market/DraftDay.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/basketball/market/BasketballDraftEngine.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/rules/DraftClassOfYear.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Indexed by the round less one. With more rounds than entries, the array would be filled up with
// null member pointers, which at() lets through.
constexpr std::array<std::string BasketballTeam::*, BasketballSeason::DRAFT_ROUNDS_NUMBER> PICK_GIVEN_TO = {
    &BasketballTeam::FirstPickTeamGivenToId, &BasketballTeam::SecondPickTeamGivenToId};

}  // namespace

// The coach's team is looked up through the member, as the parameter has been moved from by then;
// this relies on season being declared before coachTeam.
DraftDay::DraftDay(std::shared_ptr<BasketballSeason> currentSeason)
    : season(std::move(currentSeason)),
      coachTeam(Require(season, "season").getTeamById(DataContainer::Instance().getPlayerTeamId())) {
    Require(coachTeam, "coach's team");
    draftClass = DraftClassOfYear<BasketballDraftClass>(*season);
    // A copy of the list, so that taking a prospect off the board leaves him in draftClass, which
    // ToggleFavorite saves.
    undrafted.ListPlayers = draftClass->ListPlayers;
    if (season->isDraftOpen()) listSortedTeams = CommonDraftEngine::GetSortedTeamsForDraft(*season, season->ListTeams);
}

BasketballPlayerList DraftDay::FilterListPlayers(Positions positions) const {
    const auto isShown = [positions](const auto& prospect) {
        return positions.none() || positions.test(prospect->Position);
    };
    // False sorts before true, hence the negation: a favourite at position 3 gives (false, 3) and
    // comes before another prospect at position 0, who gives (true, 0).
    return ListExtensions::OrderBy(ListExtensions::Where(Prospects(), isShown), [this](const auto& prospect) {
        return std::pair(!draftClass->IsFavorite(*prospect), prospect->Position);
    });
}

bool DraftDay::ToggleFavorite(const SportsPlayer& prospect) {
    const bool isAdded = !draftClass->IsFavorite(prospect);
    if (isAdded) {
        draftClass->addFavoritePlayer(prospect);
        ChallengesEngine::GetInstance().AccomplishStarterChallenge(StarterStep::MARK_A_PROSPECT);
    } else {
        draftClass->removeFavoritePlayer(prospect);
    }
    // After Finish this object still has its order of teams, but the stored class has been
    // cleared. Saving now would put the used class back.
    const bool isClassUsedUp = IsDraftDay() && season->hasDraftedPlayers;
    if (!isClassUsedUp) DataContainer::Instance().SaveDraftClass(draftClass);
    return isAdded;
}

int DraftDay::Round() const {
    // With 30 teams, 29 picks give round 1 and 30 picks give round 2. The check also keeps an
    // empty order from dividing by zero.
    return IsDraftDay() ? static_cast<int>(picks.size() / listSortedTeams.size()) + 1 : 1;
}

bool DraftDay::IsOver() const {
    return !IsDraftDay() || Round() > season->DraftRoundsNumber();
}

const std::shared_ptr<BasketballTeam>& DraftDay::SlotOwner() const {
    // Each round repeats the same order. The order must not be empty, so callers check IsOver
    // first.
    return listSortedTeams[picks.size() % listSortedTeams.size()];
}

std::shared_ptr<BasketballTeam> DraftDay::PickingTeam() const {
    if (IsOver()) return nullptr;
    const auto& owner = SlotOwner();
    const auto buyer = season->getTeamById((*owner).*PICK_GIVEN_TO.at(Round() - 1));
    // An id that matches no team of the season leaves the pick with the owner of the slot.
    return buyer ? buyer : owner;
}

DraftDay::Pick DraftDay::PickAutomatically() {
    const auto team = PickingTeam();
    if (!team) throw std::logic_error("The draft has no pick left");

    std::shared_ptr<BasketballPlayer> prospect;
    try {
        IPersonaEngine& personaEngine = DataContainer::Instance().GetPersonaEngine();
        prospect = As<BasketballPlayer>(BasketballDraftEngine().ChoosePlayerToDraft(undrafted, personaEngine, *team));
    } catch (const std::exception& error) {
        Logger::LogException(error);  // a pass, so that the career is not stuck on this pick
    }
    Logger::Log(prospect ? prospect->name + " is drafted by " + team->city : team->city + " passes");
    // A null prospect is recorded too, since the turn moves on only when picks grows.
    return Record(std::move(prospect));
}

DraftDay::Pick DraftDay::PickForCoach(std::string_view prospectId) {
    // This refuses a finished draft as well: PickingTeam is null then, and the coach's team is
    // not.
    if (!IsCoachTurn()) throw std::logic_error("It is not the coach's turn to pick");
    auto prospect = undrafted.getPlayerById(prospectId);
    Require(prospect, "prospect");
    return Record(std::move(prospect));
}

DraftDay::Pick DraftDay::Record(std::shared_ptr<BasketballPlayer> prospect) {
    // Team and round are worked out before the pick is added; afterwards they would be those of
    // the next slot.
    const Pick pick{PickingTeam(), std::move(prospect), Round()};
    if (pick.team != SlotOwner()) Logger::Log("Giving draft pick to " + pick.team->id);
    if (pick.player) Rosters::RemoveById(undrafted.ListPlayers, pick.player->id);
    picks.push_back(pick);
    return pick;
}

}  // namespace torvek
