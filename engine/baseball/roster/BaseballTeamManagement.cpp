/*
 * Handles a team's staffing and money between games: which positions lack talent, who is offered
 * an extension, who asks for one, who retires and what is left to spend. listTeamNeeds splits the
 * roster into groups and has each one scored by calculateTeamNeedsForPlayersAtPosition.
 * offersExtensionToBestPlayers filters the roster through isPlayerWorthyOfExtension and lets
 * ExtensionFor set the terms, which are added to the player's offers without being signed here.
 * The economy strategy and the rebuilding flag of the team steer those terms.
 */
#include <algorithm>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/rules/CoachOffers.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;

// The rating sums at which a group's need falls to zero, when no headcount rule has settled it
// first.
constexpr double RATING_WANTED_PER_POSITION = 200;
constexpr double RATING_WANTED_PER_PITCHING_ROLE = 350;
constexpr int ENOUGH_BATTERS_PER_POSITION = 3;
constexpr int ENOUGH_PITCHERS_PER_ROLE = 6;
constexpr double URGENT_NEED = 2;
constexpr double MAX_NEED = 2.5;

constexpr int MIN_RATING_FOR_EXTENSION = 85;
constexpr double MAX_BUDGET_SHARE_PER_EXTENSION = 0.25;
constexpr double MAX_RESTRICTIVE_SALARY = 32;
constexpr double MAX_VERY_RESTRICTIVE_SALARY = 24;
constexpr int MAX_YEARS_WHILE_REBUILDING = 3;

constexpr int ASKS_FOR_EXTENSION_BELOW_AGE = 40;
constexpr double CHANCE_TO_ASK_FOR_EXTENSION = 0.1;

// International players are only passing through, so they fill no need.
template <class List, class Test>
PlayerList Settled(const List& players, Test plays) {
    return ToPlayerList(ListExtensions::Where(players, [&plays](const auto& player) {
        // std::invoke lets the callers pass either a lambda or a pointer to a member function,
        // which it calls through the shared pointer.
        return std::invoke(plays, player) && !player->HasInternationalContract();
    }));
}

std::shared_ptr<SportsContract> ExtensionFor(const SportsPlayer& player, const BaseballTeam& team, double budget) {
    // The price is capped twice, first by a quarter of the budget, then by the economy strategy. A
    // player priced at 40 with a budget of 120 comes down to 30; a restrictive team still pays 30,
    // a very restrictive one 24.
    double money = std::min<double>(player.GetPlayerPriceForTrade(), MAX_BUDGET_SHARE_PER_EXTENSION * budget);
    switch (team.EconomyStrategy) {
        case SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE: money = std::min(money, MAX_RESTRICTIVE_SALARY); break;
        case SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE: money = std::min(money, MAX_VERY_RESTRICTIVE_SALARY); break;
        default: break;
    }
    int years = player.getYearsWantedForContract();
    if (team.EconomyIsRebuilding) years = std::min(years, MAX_YEARS_WHILE_REBUILDING);
    return std::make_shared<SportsContract>(years, money, true, false, team.id, team.Popularity());
}

void LetOneAskForExtension(const BaseballTeam& team, const PlayerList& players, IPostmanEngine& postmanEngine) {
    const auto asker = ListExtensions::FirstOrDefault(players, [](const auto& player) {
        // The dice come last, so only players who meet the other two conditions use up a roll. The
        // earlier in the list, the likelier to ask: the first candidate has a 10 percent chance,
        // the second 9, since the first must have failed.
        return player->isContractSoonExpiring() && player->age < ASKS_FOR_EXTENSION_BELOW_AGE &&
               RandomExtension::NextDouble() < CHANCE_TO_ASK_FOR_EXTENSION;
    });
    if (!asker) return;
    postmanEngine.sendContractExpiringMessage(team, *asker);
    asker->addOrRemoveMorale(CONTRACT_MORALE_MALUS);
}

}  // namespace

int BaseballTeam::GetProjectedWins() const {
    const double war = ListExtensions::SumBy(Players(), [](const auto& player) {
        const double projected = player->GetProjectedWar();
        // A projection of exactly 0 is replaced by the level plus one. Projections of 2.5 and 1
        // and a level 1 player without one add up to 5.5, which makes 11 wins.
        return projected == 0 ? player->playerLevel + 1 : projected;
    });
    return ToInt(2 * war);
}

std::vector<TeamNeed> BaseballTeam::listTeamNeeds() const {
    std::vector<TeamNeed> needs;
    const auto addNeed = [&](std::string_view position, const PlayerList& players, double needTotal) {
        needs.push_back({std::string(position), calculateTeamNeedsForPlayersAtPosition(players, needTotal, position)});
    };
    for (const std::string_view position : BaseballBatter::POSITIONS_LIST) {
        // Batters are grouped by preferred position, not by the one the lineup has put them in.
        // Pitchers below go by their present role.
        const auto prefersIt = [position](const auto& batter) { return batter->preferedPosition == position; };
        addNeed(position, Settled(listBatters, prefersIt), RATING_WANTED_PER_POSITION);
    }
    addNeed(BaseballPitcher::STARTER_POSITION_LETTERS, Settled(listPitchers, &BaseballPitcher::IsActiveStarter),
            RATING_WANTED_PER_PITCHING_ROLE);
    addNeed(BaseballPitcher::RELIEVER_POSITION_LETTERS, Settled(listPitchers, &BaseballPitcher::IsInBullpen),
            RATING_WANTED_PER_PITCHING_ROLE);
    return needs;
}

double BaseballTeam::calculateTeamNeedsForPlayersAtPosition(const PlayerList& players, double needTotal,
                                                            std::string_view position) const {
    // The order of these tests matters. An empty group is urgent, a full one needs nothing, and
    // only in between do the rotation and bullpen headcounts count. Those come from the team and
    // not from the players passed in, who exclude international contracts.
    if (players.empty()) return URGENT_NEED;

    const bool isRotation = position == BaseballPitcher::STARTER_POSITION_LETTERS;
    const bool isBullpen = position == BaseballPitcher::RELIEVER_POSITION_LETTERS;
    if (std::ssize(players) >= (isRotation || isBullpen ? ENOUGH_PITCHERS_PER_ROLE : ENOUGH_BATTERS_PER_POSITION)) {
        return 0;
    }
    if (isRotation && StartersCount() < IDEAL_STARTERS_COUNT) return URGENT_NEED;
    if (isBullpen && RelieversCount() < IDEAL_RELIEVERS_COUNT) return URGENT_NEED;
    // Two batters rated 70 and 60 miss the wanted 200 by 70, a need of 0.7. There is no floor:
    // five pitchers of 80 make 400 against 350 and give -0.5.
    return std::min(MAX_NEED, (needTotal - ListExtensions::SumBy(players, &SportsPlayer::GetPlayerRating)) / 100);
}

bool BaseballTeam::isPlayerWorthyOfExtension(const SportsPlayer& player) const {
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) {
        // The count includes the pitcher himself, so at exactly the minimum his departure would
        // leave the role short. He is then worth keeping at whatever rating.
        const bool isNeeded =
            pitcher->isStarter ? StartersCount() <= MIN_STARTERS_COUNT : RelieversCount() <= MIN_RELIEVERS_COUNT;
        if (isNeeded) return true;
    }
    return player.GetPlayerRating() >= MIN_RATING_FOR_EXTENSION;
}

void BaseballTeam::offersExtensionToBestPlayers() {
    Logger::Log("offersExtensionToBestPlayers");
    // One offer does not lower the budget for the next, on purpose: not all of them will be signed.
    const double budget = moneyForExtension();
    if (budget <= 0) return;

    for (const auto& player : Roster()) {
        if (!player->isContractSoonExpiring() || !isPlayerWorthyOfExtension(*player)) continue;
        // While rebuilding, age overrules worth: even a pitcher the staff is short of gets no
        // offer once he reaches AGE_OLD_PLAYER.
        if (EconomyIsRebuilding && player->age >= AGE_OLD_PLAYER) continue;
        player->listOfferedContract.push_back(ExtensionFor(*player, *this, budget));
        Logger::Log(city + " is offering an extension contract to " + player->name);
    }
}

void BaseballTeam::sendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    // Two separate calls, so one batter and one pitcher may both ask in the same round.
    LetOneAskForExtension(*this, ToPlayerList(listBatters), postmanEngine);
    LetOneAskForExtension(*this, ToPlayerList(listPitchers), postmanEngine);
}

BaseballPlayerList BaseballTeam::retireOldPlayers(bool isPlayerTeam) {
    const int ageLimit = isPlayerTeam ? GameConsts::AGE_TO_RETIRE_FOR_GOOD : GameConsts::AGE_TO_RETIRE_FOR_GOOD_AI;
    // Collected before the removal, so the caller still receives the players who have just left
    // the team.
    BaseballPlayerList retired = ListExtensions::Where(
        Players(), [ageLimit](const auto& player) { return player->shouldRetireBecauseOfAge(ageLimit); });
    removeGivenPlayers(ToPlayerList(retired));
    return retired;
}

double BaseballTeam::getMoneyEngagedInContractsForTeam(const SportsTeam& team, const SportsTeam& coachTeam) {
    return CoachOffers::GetMoneyEngagedInContractsForTeam(team, coachTeam);
}

double BaseballTeam::getRemainingMoney(const SportsTeam& freeAgents, double baseMoney) const {
    // Takes off the contracts of the team's own players and those engaged for it among the free
    // agents, so that money isn't counted as free twice: 100 less 70 less 10 leaves 20. The result
    // isn't clamped and can be negative.
    return baseMoney - getMoneyEngagedInContractsForTeam(*this, *this) -
           getMoneyEngagedInContractsForTeam(freeAgents, *this);
}

void BaseballTeam::SaveSeasonWar(double averageRunsPerOut, double leagueAverageRa9) {
    for (const auto& batter : listBatters) batter->SaveSeasonWar(averageRunsPerOut);
    for (const auto& pitcher : listPitchers) pitcher->SaveSeasonWar(leagueAverageRa9);
}

void BaseballTeam::upgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeCoach, bool fromPreSeason) {
    for (const auto& player : Roster()) {
        // A player goes through one path or the other, never both, and fromPreSeason matters only
        // in the first. The Elo is reset after the loop, when the players already have their new
        // state.
        if (reinitStatsForNewSeason) {
            player->UpdatePlayerAfterSeason(fromPreSeason);
        } else {
            player->evolvePlayerIfNeeded();
        }
    }
    reinitElo();
    if (shouldChangeCoach) DrawDraftStrategies();
}

}  // namespace torvek
