/*
 * Prepares one drawn event for the screen and closes it once the coach has answered.
 * GenerateTokens fills MapTokensAndValues once, and GetTransformedText reads that map on every
 * call, so the scene, its choices and the outcome share the same names. The player is kept as an
 * id and looked up in the team each time a text is built. OnChoicePicked ends the sequence: it
 * clears that id, so the outcome text has to be built before it.
 */
#include "engine/franchise/events/RandomEvent.h"

#include <algorithm>
#include <utility>

#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/text/BaseProceduralTextEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

// Pairs an event id with an achievement position. The ids are compared as exact text, so an event
// whose id changes in the asset silently loses its achievement. The positions skip from 43 to 45,
// so they can't be worked out from the place in this table.
constexpr std::pair<std::string_view, int> ACHIEVEMENTS_BY_EVENT[] = {
    {"1c915ff7-5825-431d-9c38-1033aab0b6d6", 38}, {"399639a7-bf6b-455b-ab12-9c14956da8dd", 39},
    {"cc3f07e0-4358-4fe8-8a07-f047cad068b4", 40}, {"baeba89a-3a2c-46f0-b538-36d82cd23fec", 41},
    {"5282dc84-f8e1-48f9-9abb-72c35a86e97b", 42}, {"514a64f6-66cd-4263-b534-67328a13b5ab", 43},
    {"caa42bf1-4bb6-4c8e-b64f-5c86d4ecf17b", 45},
};

}  // namespace

// The pointer leads into ListConditions, so it lasts only as long as this event does and its list
// stays unchanged.
const RandomEventCondition* RandomEvent::FindCondition(RandomEventCondition::ConditionType type) const {
    const auto found = std::ranges::find(ListConditions, type, &RandomEventCondition::Type);
    return found == ListConditions.end() ? nullptr : &*found;
}

std::shared_ptr<SportsPlayer> RandomEvent::SelectedPlayer(const SportsTeam& team) const {
    return SelectedPlayerId.empty() ? nullptr : team.getPlayerById(SelectedPlayerId);
}

void RandomEvent::GenerateTokens(const PlayerProfile& playerProfile, const std::vector<std::string>& listNames,
                                 const std::vector<std::string>& listBands,
                                 const UniversityMetadatas& universityMetadatas) {
    // A plain, case-sensitive substring search: NAME is also found inside a longer word such as
    // NICKNAME, and a name is then drawn too.
    const auto isInText = [this](const char* token) { return Text.find(token) != std::string::npos; };

    MapTokensAndValues.clear();
    if (isInText(UNIVERSITY_TOKEN)) {
        const UniversityMetadata college = ListExtensions::Sample(universityMetadatas.ListMetadatas);
        MapTokensAndValues[UNIVERSITY_TOKEN] = UniversityEngine::GetUniversityName(college);
    }
    if (isInText(NAME_TOKEN)) MapTokensAndValues[NAME_TOKEN] = ListExtensions::Sample(listNames);
    if (isInText(BAND_TOKEN)) MapTokensAndValues[BAND_TOKEN] = ListExtensions::Sample(listBands);
    // Must come last: the values saved from the earlier event overwrite the fresh draws, so a
    // sequel about a band keeps the band of the first scene.
    GenerateTokensFromPreviousEvent(playerProfile);
}

void RandomEvent::GenerateTokensFromPreviousEvent(const PlayerProfile& playerProfile) {
    // Takes the first PREVIOUS_EVENT condition; if an event has a second one, no tokens come back
    // from it.
    const RandomEventCondition* previous = FindCondition(RandomEventCondition::ConditionType::PREVIOUS_EVENT);
    if (!previous) return;

    const auto record = ListExtensions::FirstOrDefault(playerProfile.ListSavedEventsData, [&](const auto& saved) {
        return saved && saved->EventId == previous->StringValue;
    });
    if (!record) return;
    // Copied whether or not `Text` holds the token, so a choice or a consequence can use a saved
    // name that the scene itself leaves out.
    for (const auto& [token, value] : record->Tokens) MapTokensAndValues[token] = value;
}

std::string RandomEvent::GetTransformedText(const BaseProceduralTextEngine& proceduralTextEngine, std::string_view text,
                                            const SportsTeam& team) const {
    const auto player = SelectedPlayer(team);
    Tokens tokens;
    // The token is added even without a player, with an empty value, while the gender words below
    // need a real player to agree with.
    tokens.Add(PLAYER_TOKEN, player ? player->name : std::string());
    for (const auto& [token, value] : MapTokensAndValues) tokens.Add(token, value);
    if (player) tokens.AddGenderWords(*player);
    proceduralTextEngine.AddProceduralWords(tokens);
    return tokens.Add(BaseProceduralTextEngine::COACH_TOKEN, team.coachName).Expand(text);
}

std::string RandomEvent::GetOutcomeText(const BaseProceduralTextEngine& proceduralTextEngine, int choiceIndex,
                                        const SportsTeam& team) const {
    // An index outside the list throws std::out_of_range, here and in OnChoicePicked.
    const RandomEventChoice& choice = ListChoices.at(choiceIndex);
    std::string text = GetTransformedText(proceduralTextEngine, choice.Consequence, team);
    // The blank line is added only when rewards follow. "Done." with two rewards becomes "Done.",
    // an empty line and two labels, each ending in a line break; without rewards it stays "Done.".
    if (!choice.ListRewards.empty()) text += "\n\n";
    for (const RandomEventReward& reward : choice.ListRewards) text += reward.GetRewardLabel() + '\n';
    return text;
}

std::shared_ptr<RandomEventSavedData> RandomEvent::OnChoicePicked(int choiceIndex) {
    // Cleared before the early return below, so the player is forgotten for choices that leave no
    // record as well.
    SelectedPlayerId.clear();
    const RandomEventChoice& choice = ListChoices.at(choiceIndex);
    if (!choice.ShouldSaveForLater) return nullptr;

    auto record = std::make_shared<RandomEventSavedData>();
    record->EventId = Id;
    record->ChoiceId = choice.ChoiceId;
    for (const auto& [token, value] : MapTokensAndValues) {
        // A token has to be both listed by the choice and present in the map. One that is listed
        // but was not drawn gets no entry, rather than an empty one.
        if (ListExtensions::Contains(choice.ListTokensToSave, token)) record->Tokens[token] = value;
    }
    return record;
}

std::optional<int> RandomEvent::GetAchievementIndex() const {
    for (const auto& [eventId, index] : ACHIEVEMENTS_BY_EVENT) {
        if (eventId == Id) return index;
    }
    return std::nullopt;
}

// SelectedPlayerId and MapTokensAndValues are left out, so an event that goes through these fields
// comes back without its player and names.
void RandomEvent::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Title", Title);
    field("Text", Text);
    field("IsUnique", IsUnique);
    field("RequiresAPlayer", RequiresAPlayer);
    field("RequiresABatter", RequiresABatter);
    field("RequiresAPitcher", RequiresAPitcher);
    field("RequiresAnAllStar", RequiresAnAllStar);
    field("IsRareEvent", IsRareEvent);
    field("RareEventProbability", RareEventProbability);
    field("ListConditions", ListConditions);
    field("ListChoices", ListChoices);
    field("StoryArc", StoryArc);
}

}  // namespace torvek
