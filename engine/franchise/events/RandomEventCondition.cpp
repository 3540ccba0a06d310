/*
 * Tests one condition of an event against the season, the coach's profile and the coach's team.
 * Type decides whether Value or StringValue is read. The types that concern a player pass here,
 * and CastPlayer applies personality and trait later.
 */
#include "engine/franchise/events/RandomEventCondition.h"

#include <algorithm>
#include <charconv>

#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

int WinningStreak(const Season& season, const SportsTeam& team) {
    const std::string streak = Require(season.getTeamStatsById(team.id), "standings record").streak;
    int wins = 0;
    // Reads the digits after the letter: "W5" gives 5. Any other first letter, an empty streak or
    // a "W" without digits leaves 0.
    if (streak.starts_with('W')) std::from_chars(streak.data() + 1, streak.data() + streak.size(), wins);
    return wins;
}

}  // namespace

bool RandomEventCondition::IsMet(const PlayerProfile& playerProfile, const Season& season,
                                 const SportsTeam& coachTeam) const {
    using enum ConditionType;
    switch (Type) {
        // Both day limits are inclusive: a MIN_DAY of 10 with a MAX_DAY of 20 allows days 10 to
        // 20.
        case MIN_DAY: return season.currentDay >= Value;
        case MAX_DAY: return season.currentDay <= Value;
        case SPRING_TRAINING: return season.isPreseason;
        case WINNING_STREAK: return WinningStreak(season, coachTeam) >= Value;
        // This looks at the unique events of the profile, whereas tokens come from its saved
        // records, so the condition can hold with no tokens to bring back.
        case PREVIOUS_EVENT: return ListExtensions::Contains(playerProfile.ListUniqueEvents, StringValue);
        case PREVIOUS_CHOICE:
            return std::ranges::any_of(playerProfile.ListSavedEventsData,
                                       [&](const auto& saved) { return saved && saved->ChoiceId == StringValue; });
        default: return true;
    }
}

void RandomEventCondition::Fields(serial::Visitor& field) {
    field("Type", Type);
    field("Value", Value);
    field("StringValue", StringValue);
    field("TraitTrigger", TraitTrigger);
    field("TraitTriggerValue", TraitTriggerValue);
}

}  // namespace torvek
