// The events, traits, achievements and goals that basketball ships, and how they refer to each other.
#include <set>

#include <gtest/gtest.h>

#include "engine/career/TorvekEngine.h"
#include "engine/core/services/TranslationService.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/franchise/achievements/AchievementsEngine.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "engine/franchise/traits/WillEngine.h"
#include "tests/support/TemplateRules.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

using ConditionType = RandomEventCondition::ConditionType;
using RewardType = RandomEventReward::RewardType;
using test::TemplateRules;

// Bases are built before members, so the career stands before the events are loaded and the trait
// engine is fetched. The trait engine is a shared instance held by reference, while each test
// loads its own list of events.
class ShippedEvents : public testing::Test, public test::Career {
protected:
    // A token that is drawn for the event may stand in its choices only when it stands in the scene.
    static TemplateRules RulesFor(const RandomEvent& event) {
        // The two pronoun flags are opposites: an event about a player has gender tokens and may
        // not name pronouns outright, and an event without a player is the reverse.
        TemplateRules rules{.tokens = {"COACH", "MOVIE", "BOOK", "RTEAM"},
                            .hasGenderTokens = event.RequiresAPlayer,
                            .mayNamePronouns = !event.RequiresAPlayer,
                            .checksArticles = true};
        if (event.RequiresAPlayer) rules.tokens.push_back(RandomEvent::PLAYER_TOKEN);
        for (const char* token : {RandomEvent::NAME_TOKEN, RandomEvent::BAND_TOKEN, RandomEvent::UNIVERSITY_TOKEN}) {
            if (event.Text.find(token) != std::string::npos) rules.tokens.push_back(token);
        }
        return rules;
    }

    const RandomEvents events = RandomEvents::Load();
    WillEngine& traits = WillEngine::GetInstance();
};

TEST_F(ShippedEvents, AreWellFormed) {
    EXPECT_GE(events.ListEvents.size(), 40u);
    std::set<std::string> ids;
    for (const RandomEvent& event : events.ListEvents) {
        SCOPED_TRACE(event.Title);
        // A second event with the same id fails here. The other tests lean on this: sequels find
        // their opener by id, and drawn events are counted by id, so a twin would pass as drawn
        // along with its double.
        EXPECT_TRUE(ids.insert(event.Id).second);
        EXPECT_TRUE((TemplateRules{.minimum = 1, .groups = TemplateRules::Groups::Never}.Check({event.Title})));
        // With at most two choices, the first and the last are all there are, which is why two
        // coaches are enough in the drawing test below.
        EXPECT_TRUE(event.ListChoices.size() == 1 || event.ListChoices.size() == 2);

        // The scene, the choices and their consequences are gathered and checked in one call,
        // under the rules made for this event.
        std::vector<std::string> texts = {event.Text};
        for (const RandomEventChoice& choice : event.ListChoices) {
            texts.insert(texts.end(), {choice.Text, choice.Consequence});
            for (const RandomEventReward& reward : choice.ListRewards) {
                const RewardType type = reward.RewardValueType;
                const bool isOfATrait = type == RewardType::TRAIT || type == RewardType::TRAIT_REMOVE;
                const bool isPersonal = isOfATrait || type == RewardType::POPULARITY || type == RewardType::NICKNAME;
                // This holds both ways: a trait reward must name a trait that exists, and any
                // other reward must not resolve to one.
                EXPECT_EQ(reward.FindTrait() != nullptr, isOfATrait) << reward.Trait;
                // Rewards that go to a single player need an event that has one. Fans or energy,
                // for example, may stand in either kind.
                EXPECT_TRUE(event.RequiresAPlayer || !isPersonal);
                EXPECT_NE(reward.GetRewardLabel(), "");
            }
        }
        EXPECT_TRUE(RulesFor(event).Check(texts));
    }
}

// A sequel names its opener by id in a PREVIOUS_EVENT condition, and may narrow it to one answer
// with PREVIOUS_CHOICE. Names that the sequel's scene uses must have been saved by each answer
// that can lead to it.
TEST_F(ShippedEvents, SequelsBringBackTheNamesOfTheirOpeners) {
    for (const RandomEvent& sequel : events.ListEvents) {
        const RandomEventCondition* previous = sequel.FindCondition(ConditionType::PREVIOUS_EVENT);
        if (!previous) continue;
        SCOPED_TRACE(sequel.Title);
        const auto opener = std::ranges::find(events.ListEvents, previous->StringValue, &RandomEvent::Id);
        // An assertion, not an expectation, because the opener is dereferenced from here on.
        ASSERT_NE(opener, events.ListEvents.end());
        EXPECT_EQ(opener->StoryArc, sequel.StoryArc);

        const RandomEventCondition* branch = sequel.FindCondition(ConditionType::PREVIOUS_CHOICE);
        for (const RandomEventChoice& choice : opener->ListChoices) {
            // Without a branch every answer of the opener leads to the sequel, so each one has to
            // save the names. With a branch only the matching answer is held to it.
            if (branch && branch->StringValue != choice.ChoiceId) continue;
            for (const char* token : {RandomEvent::NAME_TOKEN, RandomEvent::BAND_TOKEN}) {
                if (sequel.Text.find(token) == std::string::npos) continue;
                EXPECT_TRUE(choice.ShouldSaveForLater && ListExtensions::Contains(choice.ListTokensToSave, token));
            }
        }
    }
}

// Two coaches with endless seasons, of whom one always gives the first answer and the other the last.
TEST_F(ShippedEvents, EveryOneCanBeDrawnAndTheirAchievementsEarned) {
    constexpr int SEASONS = 400;
    // The first step creates the career, which everything below needs.
    pilot->Step();
    // The loop below moves the calendar but plays no games, so the streak is put in by hand.
    League().getTeamStatsById(CoachTeam().id)->streak = "W10";

    std::set<std::string> drawn;
    for (const bool takesFirst : {true, false}) {
        // The second coach starts with no events seen and no names saved. The set of drawn ids is
        // kept, since a sequel that hangs on one answer may turn up for only one of the two.
        Coach().ListUniqueEvents.clear();
        Coach().ListSavedEventsData.clear();
        for (int day = 0; day < SEASONS * League().daysInSeason(); ++day) {
            // The day wraps at the season's end: the last day of one season is followed by day 0,
            // and the preseason flag is set again for as long as the day is below
            // PRESEASON_LENGTH.
            League().currentDay = day % League().daysInSeason();
            League().isPreseason = League().currentDay < BasketballSeason::PRESEASON_LENGTH;
            const auto event = events.GetRandomEvent(Coach(), League(), CoachTeam(), traits);
            if (!event) continue;
            drawn.insert(event->Id);
            // With two choices the second coach gives answer 1. With one choice both coaches give
            // answer 0.
            const int answer = takesFirst ? 0 : static_cast<int>(event->ListChoices.size()) - 1;
            // Only unique events are answered; the others just count as drawn. The answer is
            // waited for, so that what it saves is there for the next draw.
            if (event->IsUnique) TorvekEngine::AnswerRandomEvent(*event, answer).Wait();
        }
    }
    for (const RandomEvent& event : events.ListEvents) EXPECT_TRUE(drawn.contains(event.Id)) << event.Title;

    AchievementsEngine& achievements = AchievementsEngine::GetInstance();
    EXPECT_EQ(achievements.GetListUnlockedAchievements().size(), 7u);
    for (const Achievement& achievement : achievements.Achievements.ListAchievements) {
        // The addresses are compared, so of two achievements with the same id at least one would
        // fail.
        EXPECT_EQ(achievements.Achievements.GetAchievementById(achievement.Id), &achievement);
        // Together with the count above, this says that the seven unlocked are exactly those of
        // the random events, and that the loop earned nothing else.
        EXPECT_EQ(achievements.HasUnlockedAchievement(achievement.Id),
                  achievement.Category == Achievement::AchievementCategory::RANDOM_EVENTS);
    }
}

TEST_F(ShippedEvents, AnOutcomeListsItsRewards) {
    pilot->Step();
    // The two answers cover both shapes: one without rewards gives its consequence alone, and one
    // with rewards adds a blank line and then a line for each, in list order, with the sign always
    // shown. The trait is given by id and printed by name.
    const RandomEvent event{
        .ListChoices = {
            {.Consequence = "Nothing."},
            {.Consequence = "Plenty.",
             .ListRewards = {{RewardType::FANS, 5}, {RewardType::ENERGY, -5}, {RewardType::TRAIT, 0, "", "gym-rat"}}}}};
    EXPECT_EQ(event.GetOutcomeText(data.ProceduralTextEngine, 0, CoachTeam()), "Nothing.");
    EXPECT_EQ(event.GetOutcomeText(data.ProceduralTextEngine, 1, CoachTeam()),
              "Plenty.\n\nFans: +5\nEnergy: -5\nNew trait: Gym rat\n");
}

TEST_F(ShippedEvents, TraitsAndGoalsHaveTheirBlanksInTheRightPlaces) {
    const TemplateRules rules{.tokens = {"{0}"}};
    for (const WillTraitMetadata& trait : traits.WillData.listWillTraitMetadatas) {
        EXPECT_TRUE(rules.Check({trait.Name, trait.Description}));
        // A trait's name has a blank exactly when its condition concerns another player.
        EXPECT_EQ(trait.Name.find("{0}") == std::string::npos, trait.Condition == OtherPlayerCondition::NONE);
    }

    const PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
    for (const auto& goal : goals.GetGoalMetadatas()) {
        EXPECT_TRUE(rules.Check({goal->Name, goal->Description, goal->SuccessText}));
        EXPECT_NE(goal->Description.find("{0}"), std::string::npos);
        EXPECT_TRUE(0 < goal->MinRange && goal->MinRange <= goal->MaxRange) << goal->Id;
    }
    EXPECT_GE(goals.GetMaxLevel(), 4);
    // There is one award text for each goal level, so a new top level needs a new string as well.
    EXPECT_EQ(std::ssize(TranslationService::Instance().GetStringsArray("favorite_player_awards")),
              goals.GetMaxLevel());
}

}  // namespace
}  // namespace torvek
