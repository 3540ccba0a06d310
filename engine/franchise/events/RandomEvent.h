#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/franchise/events/RandomEventChoice.h"
#include "engine/franchise/events/RandomEventCondition.h"
#include "platform/OrderedMap.h"

namespace torvek {

class BaseProceduralTextEngine;
class RandomEventSavedData;
class SportsPlayer;
struct UniversityMetadatas;

// A short scene between two game days that asks the coach for a decision. The asset holds it blank; the picker hands
// out a copy with its player and its names chosen. That copy points at nothing, so it may wait as long as it likes.
struct RandomEvent {
    enum class RandomEventStoryArc { NONE = 0, KARL_TESSIK = 1, BAND = 2, COACH_OSTRAND = 3, ABRA = 4, LOVE_STORY = 5 };

    static constexpr char UNIVERSITY_TOKEN[] = "UNIVERSITY";
    static constexpr char PLAYER_TOKEN[] = "PLAYER";
    static constexpr char BAND_TOKEN[] = "BAND";
    static constexpr char NAME_TOKEN[] = "NAME";

    // The first of that type, or null.
    const RandomEventCondition* FindCondition(RandomEventCondition::ConditionType type) const;

    // Null when the event is about nobody, or the player has left the team since.
    std::shared_ptr<SportsPlayer> SelectedPlayer(const SportsTeam& team) const;

    // Only the tokens that `Text` holds are drawn. They then serve every text of the event.
    void GenerateTokens(const PlayerProfile& playerProfile, const std::vector<std::string>& listNames,
                        const std::vector<std::string>& listBands, const UniversityMetadatas& universityMetadatas);
    void GenerateTokensFromPreviousEvent(const PlayerProfile& playerProfile);

    // `Text`, or a choice's text, ready to be shown. Choice groups and word lists are drawn anew on each call.
    std::string GetTransformedText(const BaseProceduralTextEngine& proceduralTextEngine, std::string_view text,
                                   const SportsTeam& team) const;

    // A choice's consequence, and below it a line for each reward. Ask before the choice is picked.
    std::string GetOutcomeText(const BaseProceduralTextEngine& proceduralTextEngine, int choiceIndex,
                               const SportsTeam& team) const;

    // Forgets the player, and gives what the coach's profile is to keep of the choice, or null.
    std::shared_ptr<RandomEventSavedData> OnChoicePicked(int choiceIndex);

    // The position of the achievement that any answer to this event unlocks.
    std::optional<int> GetAchievementIndex() const;

    void Fields(serial::Visitor& field);

    std::string Id;
    std::string Title;  // shown as it stands
    std::string Text;
    bool IsUnique = false;  // once in a career
    bool RequiresAPlayer = false;
    bool RequiresABatter = false;
    bool RequiresAPitcher = false;
    bool RequiresAnAllStar = false;
    bool IsRareEvent = false;
    int RareEventProbability = 50;  // in percent, that a rare event survives being drawn
    std::vector<RandomEventCondition> ListConditions;
    std::vector<RandomEventChoice> ListChoices;
    RandomEventStoryArc StoryArc = RandomEventStoryArc::NONE;  // a tag for the writers

    // Set by the picker.
    std::string SelectedPlayerId;
    OrderedMap<std::string, std::string> MapTokensAndValues;
};

}  // namespace torvek
