/*
 * Loads the playbook from its resource file, checks it, and hands it out as a shared constant.
 * RequireUsable is the gate: it checks the ids of both lists and then that each needed kind of
 * call exists, so later code can look up plays without handling those gaps. The first problem
 * found ends the load with an exception that names it.
 */
#include "engine/football/match/FootballGameStrategies.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Pick.h"
#include "engine/football/match/FootballStrategyLearner.h"

namespace torvek {
namespace {

using Play = FootballGameStrategy;

constexpr int LONG_PASS_MALUS = 20;

[[noreturn]] void Refuse(const std::string& reason) {
    throw std::runtime_error("The playbook is unusable: " + reason);
}

// Ids must stay below the offset because the learner tells the sides apart by it: an offense play
// with id 105 would be counted as defense play 5.
void RequireDistinctIds(const FootballPlayList& plays) {
    for (const Play& play : plays) {
        const bool isInRange = play.id >= 0 && play.id < FootballStrategyContext::DEFENSE_ID_OFFSET;
        // FindPlayById returns the first match, so a play that is not found at its own address
        // repeats an earlier id. This needs the loop to go by reference, as a copy would have
        // another address.
        if (!isInRange || FindPlayById(plays, play.id) != &play) Refuse("bad id for \"" + play.name + "\"");
    }
}

// The member pointer picks the field to compare, so one check serves both the type of offense
// plays and the counter of defense plays.
void RequirePlay(const FootballPlayList& plays, int Play::*member, int type, const std::string& what) {
    if (std::ranges::count(plays, type, member) == 0) Refuse("no " + what + " type " + std::to_string(type));
}

}  // namespace

const serial::RecordType FootballGameStrategy::RECORD_TYPE =
    serial::RecordType::Of<FootballGameStrategy>("TorvekEngine20.Models.FootballGameStrategy");

// Long passes have no field of their own and get the fixed malus, as does every other type that is
// not a short or medium pass.
int FootballGameStrategy::getPassingMalus(int offensiveStrategyType) const {
    switch (offensiveStrategyType) {
        case TYPE_PASSING_SHORT_PLAY: return malusShortPass;
        case TYPE_PASSING_MEDIUM_PLAY: return malusMediumPass;
        default: return LONG_PASS_MALUS;
    }
}

std::string FootballGameStrategy::GetFormattedPassingMalus() const {
    return std::to_string(malusShortPass) + "/" + std::to_string(malusMediumPass) + "yds";
}

void FootballGameStrategy::Fields(serial::Visitor& field) {
    field("id", id);
    field("name", name);
    field("description", description);
    field("type", type);
    field("isLongPass", isLongPass);
    field("distanceType", distanceType);
    field("passBonus", passBonus);
    field("runBonus", runBonus);
    field("counter", counter);
    field("malusRun", malusRun);
    field("malusShortPass", malusShortPass);
    field("malusMediumPass", malusMediumPass);
    field("listPlayerPositions", listPlayerPositions);
}

const FootballGameStrategy* FindPlayById(const FootballPlayList& plays, int id) {
    return Pick::First(plays, [id](const Play& play) { return play.id == id; });
}

std::shared_ptr<const FootballGameStrategies> FootballGameStrategies::Load() {
    auto playbook =
        std::make_shared<FootballGameStrategies>(JsonConverter::FromResFile<FootballGameStrategies>("Data/strategies"));
    // Checked while still local, so no caller receives a playbook that failed.
    playbook->RequireUsable();
    return playbook;
}

void FootballGameStrategies::RequireUsable() const {
    RequireDistinctIds(listOffenseStrategies);
    RequireDistinctIds(listDefenseStrategies);
    // These types need both a play and a defense that expects it. Long passes are not demanded on
    // either side.
    for (const int type : {Play::TYPE_RUNNING_PLAY, Play::TYPE_PASSING_SHORT_PLAY, Play::TYPE_PASSING_MEDIUM_PLAY}) {
        RequirePlay(listOffenseStrategies, &Play::type, type, "play of");
        RequirePlay(listDefenseStrategies, &Play::counter, type, "defense against");
    }
    // Kicks need only the offense play; no defense has to name them as its counter.
    for (const int type : {Play::TYPE_PUNT, Play::TYPE_FG}) {
        RequirePlay(listOffenseStrategies, &Play::type, type, "play of");
    }
}

void FootballGameStrategies::Fields(serial::Visitor& field) {
    field("listOffenseStrategies", listOffenseStrategies);
    field("listDefenseStrategies", listDefenseStrategies);
}

}  // namespace torvek
