/*
 * Loads the event asset and draws at most one event for a day. GetRandomEvent works in stages: the
 * day must qualify, the events are filtered, one is sampled, its player is cast, a rare one must
 * survive another roll, and the names are drawn last. Each stage before the names can end the day
 * without an event. The work is done on a copy, so the asset stays blank, and the profile is only
 * read here.
 */
#include "engine/franchise/events/RandomEvents.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/franchise/ICareer.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/traits/WillEngine.h"
#include "platform/Resources.h"

namespace torvek {
namespace {

using ConditionType = RandomEventCondition::ConditionType;

constexpr int FIRST_EVENT_DAY = 4;
constexpr int EVENT_CHANCE = 4;
// Has to be no smaller than FIRST_EVENT_DAY, or the early return in IsEventDay would rule this day
// out.
constexpr int NEW_COACH_EVENT_DAY = 5;

bool IsEventDay(const PlayerProfile& profile, const Season& season) {
    if (season.isInPlayoffs() || season.currentDay < FIRST_EVENT_DAY) return false;
    // A roll of 4 or less out of 100 brings an event. On day 5 of a coach's first season the roll
    // doesn't matter, though an event must still be eligible.
    return RandomExtension::RollD100() <= EVENT_CHANCE ||
           (profile.SeasonsCount == 1 && season.currentDay == NEW_COACH_EVENT_DAY);
}

bool IsEligible(const RandomEvent& event, const PlayerProfile& profile, const Season& season, const SportsTeam& team) {
    // Events that are not unique can come back. An event without conditions passes the test below,
    // since all_of is true for an empty list.
    if (event.IsUnique && ListExtensions::Contains(profile.ListUniqueEvents, event.Id)) return false;
    return std::ranges::all_of(event.ListConditions,
                               [&](const auto& condition) { return condition.IsMet(profile, season, team); });
}

// False when the scene needs a personality or a trait that nobody has. A missing all-star has an understudy.
bool CastPlayer(RandomEvent& event, const SportsTeam& team, WillEngine& willEngine) {
    const RandomEventCondition* personality = event.FindCondition(ConditionType::PERSONALITY);
    const RandomEventCondition* trait = event.FindCondition(ConditionType::TRAIT);
    const auto fitsThePart = [&](const std::shared_ptr<SportsPlayer>& player) {
        // A requirement that the event doesn't set passes for everyone; those it does set must all
        // hold for the same player.
        return (!event.RequiresAnAllStar || player->playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) &&
               (!personality || player->personality == personality->Value) &&
               (!trait || willEngine.HasPlayerTrait(*player, trait->StringValue));
    };

    ICareer& sport = ICareer::Current();
    auto player = ListExtensions::Sample(ListExtensions::Where(sport.GetEventCandidates(team, event), fitsThePart));
    if (!player && (personality || trait)) return false;
    if (!player) player = sport.GetEventStandIn(team);
    if (player) event.SelectedPlayerId = player->id;
    return true;
}

}  // namespace

RandomEvents RandomEvents::Load() {
    // A sport without the asset gets an empty event list, and GetRandomEvent then returns nothing.
    if (!Resources::Find(std::string(RESOURCE) + ".json")) return {};

    auto events = JsonConverter::FromResFile<RandomEvents>(RESOURCE);
    // Fields names ListEvents alone, so the colleges have to be loaded from their own asset.
    events.UniversityMetadatas =
        JsonConverter::FromResFile<torvek::UniversityMetadatas>(UniversityEngine::METADATA_RESOURCE);
    return events;
}

std::optional<RandomEvent> RandomEvents::GetRandomEvent(const PlayerProfile& playerProfile, const Season& season,
                                                        const SportsTeam& coachTeam, WillEngine& willEngine) const {
    if (!IsEventDay(playerProfile, season)) return std::nullopt;

    const auto eligible = ListExtensions::Where(
        ListEvents, [&](const RandomEvent& event) { return IsEligible(event, playerProfile, season, coachTeam); });
    // Leaves before Sample is asked to pick from an empty list.
    if (eligible.empty()) return std::nullopt;

    // One draw a day: when it comes to nothing, no other event is tried.
    RandomEvent event = ListExtensions::Sample(eligible);
    if (event.RequiresAPlayer && !CastPlayer(event, coachTeam, willEngine)) return std::nullopt;
    // With a probability of 50, a roll of 50 still keeps the event and 51 drops it.
    if (event.IsRareEvent && RandomExtension::RollD100() > event.RareEventProbability) return std::nullopt;

    DataContainer& data = DataContainer::Instance();
    // Done last, so names are drawn only for an event that is really handed out.
    event.GenerateTokens(playerProfile, data.getListLastNames(),
                         data.GetStringProvider().getStringArray("stadium_event_concert_bands"), UniversityMetadatas);
    return event;
}

void RandomEvents::Fields(serial::Visitor& field) {
    field("ListEvents", ListEvents);
}

}  // namespace torvek
