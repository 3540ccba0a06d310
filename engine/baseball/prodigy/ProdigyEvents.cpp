/*
 * Decides whether a story event happens to the prodigy, draws one that suits him and fills in its
 * text. Conditions and his past events narrow the candidates, and GenerateEventIfNeeded returns a
 * copy of the drawn event with its names fixed in State. GetRandomEventText then puts those names,
 * and those of his entourage, into whichever of the event's texts it is given. The Fields methods
 * hand the members to a serial visitor.
 */
#include "engine/baseball/prodigy/ProdigyEvents.h"

#include <algorithm>

#include "engine/baseball/prodigy/ProdigyCharacter.h"
#include "engine/baseball/prodigy/ProdigyMetadata.h"
#include "engine/core/text/BaseProceduralTextEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

using Condition = ProdigyRandomEventCondition::ConditionType;

constexpr char TEAMMATE_TOKEN[] = "TEAMMATE";

// The member pointer chooses the word list. Without word lists the result is an empty string, so a
// text can still be filled.
std::string Word(const ProceduralTextSample ProceduralTextMetadata::*list, const BaseProceduralTextEngine& engine) {
    return engine.ProceduralTextMetadata ? ((*engine.ProceduralTextMetadata).*list).GenerateText() : "";
}

}  // namespace

void ProdigyEventReward::Fields(serial::Visitor& field) {
    field("Type", Type);
    field("Value", Value);
    field("NewTrait", NewTrait);
}

void ProdigyRandomEventCondition::Fields(serial::Visitor& field) {
    field("Type", Type);
    field("Value", Value);
    field("PreviousEventId", PreviousEventId);
    field("RequiredTrait", RequiredTrait);
}

bool ProdigyRandomEventCondition::IsMetBy(const ProdigyCharacter& character) const {
    // Bounds include their own value: MAX_LEVEL with 2 holds for levels 0 to 2, and MIN_LEVEL with
    // 2 from level 2 on. The last case ignores Value.
    switch (Type) {
        case Condition::MAX_LEVEL: return Value >= character.Level;
        case Condition::MIN_LEVEL: return Value <= character.Level;
        case Condition::POPULARITY: return Value <= character.Popularity;
        case Condition::LEVEL_SKILL: return Value <= character.LevelSkills;
        case Condition::LEVEL_MORALE: return Value <= character.LevelMorale;
        case Condition::LEVEL_CONFIDENCE: return Value <= character.LevelConfidence;
        case Condition::PREVIOUS_EVENT:
            return ListExtensions::Contains(character.ListPreviousEventsId, PreviousEventId);
        case Condition::TRAIT: return ListExtensions::Contains(character.ListPersonalityTraits, RequiredTrait);
        case Condition::LOVE_MIN_LEVEL: return Value <= character.LoveLevel;
        case Condition::NO_LOVE: return character.LoveLevel == 0;
    }
    // A type without a case counts as not met, which keeps its event from being drawn.
    return false;
}

void ProdigyRandomEventChoice::Fields(serial::Visitor& field) {
    field("Text", Text);
    field("Consequence", Consequence);
    field("ListRewards", ListRewards);
    field("IsSummerChoice", IsSummerChoice);
    field("ListSummerConditions", ListSummerConditions);
}

void ProdigyRandomEventState::Fields(serial::Visitor& field) {
    field("Teammate", Teammate);
    field("University", University);
    field("RandomName", RandomName);
}

void ProdigyRandomEvent::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Title", Title);
    field("IsUnique", IsUnique);
    field("Weight", Weight);
    field("ForPitchersOnly", ForPitchersOnly);
    field("ForBattersOnly", ForBattersOnly);
    field("ListConditions", ListConditions);
    field("Text", Text);
    field("ListChoices", ListChoices);
    // State is visited with the rest, so the names drawn for an event are handed on with it.
    field("State", State);
}

// An event marked for both is for everyone.
bool ProdigyRandomEvent::IsFor(const ProdigyCharacter& character) const {
    if (ForPitchersOnly && !ForBattersOnly && !character.IsPitcher()) return false;
    if (ForBattersOnly && !ForPitchersOnly && character.IsPitcher()) return false;
    // All conditions have to hold, and an event without conditions passes.
    return std::ranges::all_of(ListConditions, [&](const auto& condition) { return condition.IsMetBy(character); });
}

void ProdigyRandomEvent::GenerateState(const ProdigyCharacter& character, const BaseProceduralTextEngine& textEngine) {
    // The names are drawn once and kept, so that every text of the event speaks of the same people
    // and university. The teammate is sampled from a list that GenerateEventIfNeeded has checked
    // not to be empty.
    State = {.Teammate = ListExtensions::Sample(character.ListEntourageTeammates),
             .University = Word(&ProceduralTextMetadata::ListUniversities, textEngine),
             .RandomName = Word(&ProceduralTextMetadata::ListFirstNames, textEngine)};
}

void ProdigyEventsMetadatas::Fields(serial::Visitor& field) {
    field("ListEvents", ListEvents);
}

std::optional<ProdigyRandomEvent> ProdigyEventsMetadatas::GenerateEventIfNeeded(
    const std::vector<ProdigyEventsMetadatas>& listAllEventsMetadata, const ProdigyMetadata& metadata,
    ProdigyCharacter& character, const BaseProceduralTextEngine& textEngine) {
    const int roll = RandomExtension::RollD100();
    const int games = character.GamesSinceLastPotentialEvent;
    // The count is cleared whether or not an event follows, so each call uses up the games played
    // since the last one.
    character.GamesSinceLastPotentialEvent = 0;
    // Three games with a probability of 20 let an event through on rolls below 60. With no game
    // since the last call there is none.
    if (games <= 0 || roll >= games * metadata.ProbabilityForRandomEvent) return std::nullopt;
    // GenerateState needs a teammate to name, so without any there is no event.
    if (character.ListEntourageTeammates.empty()) return std::nullopt;

    // The last id is barred even for events that may repeat, so the same event does not come twice
    // in a row.
    const std::string lastDrawn = character.ListPreviousEventsId.empty() ? "" : character.ListPreviousEventsId.back();
    std::vector<const ProdigyRandomEvent*> candidates;
    for (const ProdigyEventsMetadatas& events : listAllEventsMetadata) {
        for (const ProdigyRandomEvent& event : events.ListEvents) {
            if (!event.IsFor(character) || event.Id == lastDrawn) continue;
            // A unique event is barred for good once its id is among the previous ones.
            if (event.IsUnique && ListExtensions::Contains(character.ListPreviousEventsId, event.Id)) continue;
            candidates.push_back(&event);
        }
    }
    if (candidates.empty()) return std::nullopt;

    // The candidates point into the caller's metadata. The draw is copied because GenerateState
    // writes into it, and the shared definition has to stay unchanged.
    ProdigyRandomEvent drawn = *ListExtensions::Sample(candidates);
    // This list is what the two tests above and the PREVIOUS_EVENT condition read, so the id has
    // to be recorded at every draw.
    character.ListPreviousEventsId.push_back(drawn.Id);
    drawn.GenerateState(character, textEngine);
    return drawn;
}

std::string ProdigyEventsMetadatas::GetRandomEventText(const ProdigyRandomEvent& randomEvent, const std::string& text,
                                                       const ProdigyCharacter& character,
                                                       const BaseProceduralTextEngine& textEngine) {
    // The names kept in State go in first. TEAMMATE is a token of the entourage pass as well, and
    // that pass would draw a teammate anew, perhaps another one than the event's.
    Tokens tokens;
    tokens.Add(BaseProceduralTextEngine::RANDOM_NAME_TOKEN, randomEvent.State.RandomName)
        .Add(BaseProceduralTextEngine::UNIVERSITY_TOKEN, randomEvent.State.University)
        .Add(TEAMMATE_TOKEN, randomEvent.State.Teammate);
    const std::string filled = tokens.Fill(text);
    // Alternatives split by '|' are settled last, on a text that already has its names.
    return BaseProceduralTextEngine::ReplaceAlternativeTexts(ReplaceEntourageText(filled, character, textEngine), '|');
}

// One pass over the text, so that "GIRLFRIEND" is never read as "FRIEND".
std::string ProdigyEventsMetadatas::ReplaceEntourageText(const std::string& text, const ProdigyCharacter& character,
                                                         const BaseProceduralTextEngine& textEngine) {
    // The book, team, film and teammate are drawn again at each call, so they can differ between
    // two texts of one event. The other names come from the character and stay the same.
    Tokens tokens;
    tokens.Add(BaseProceduralTextEngine::NAME_TOKEN, character.Name)
        .Add(BaseProceduralTextEngine::COACH_TOKEN, character.EntourageCoachName)
        .Add("GIRLFRIEND", character.EntourageGirlfriend)
        .Add("FRIEND", character.EntourageBestFriend)
        .Add("PUNIV", character.University)
        .Add(BaseProceduralTextEngine::BOOK_TOKEN, Word(&ProceduralTextMetadata::ListBooks, textEngine))
        .Add(BaseProceduralTextEngine::SPORTS_TEAM_TOKEN,
             Word(&ProceduralTextMetadata::ListSportsTeamNames, textEngine))
        .Add(BaseProceduralTextEngine::MOVIE_TOKEN, Word(&ProceduralTextMetadata::ListSimpleMovies, textEngine))
        .Add(TEAMMATE_TOKEN, ListExtensions::Sample(character.ListEntourageTeammates));
    return tokens.Fill(text);
}

}  // namespace torvek
