/*
 * Tests whether a day brings a random event and how the event's text is filled. The fixture keeps
 * a single event in the list and a reference to it, so a test reshapes that event in place and
 * picks again; calendar, odds and conditions decide whether the pick is empty. A picked event is a
 * copy that carries its chosen player and token values into the text.
 */
#include <gtest/gtest.h>

#include "engine/franchise/events/RandomEvents.h"
#include "engine/franchise/traits/WillEngine.h"
#include "tests/support/franchise/PlainCareer.h"

namespace torvek {
namespace {

using enum RandomEventCondition::ConditionType;

// The asset holds one event, on the one day that always brings one.
class TheEventPicker : public testing::Test, public test::PlainCareer {
protected:
    TheEventPicker() {
        season.currentDay = 5;
        // Members are initialised before this body runs, so reserve already exists. It gives the
        // picker someone to choose besides the front of the roster.
        CoachTeam().addNewPlayer(reserve, false);
        data.ProceduralTextEngine.InitMetadata(
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE));
    }

    std::optional<RandomEvent> Pick() { return events.GetRandomEvent(coach, season, CoachTeam(), traits); }

    int CountInAThousandDays() {
        int count = 0;
        for (int day = 0; day < 1000; ++day) count += Pick().has_value();
        return count;
    }

    std::string Fill(const RandomEvent& picked, std::string_view text) {
        return picked.GetTransformedText(data.ProceduralTextEngine, text, CoachTeam());
    }

    RandomEvents events{.ListEvents = {{.Id = "event"}}};
    // Refers into the vector above: events must be declared first, and adding to its list could
    // leave this reference dangling.
    RandomEvent& event = events.ListEvents.front();
    PlayerProfile& coach = *data.GetPlayer();
    WillEngine& traits = WillEngine::GetInstance();
    const std::shared_ptr<SportsPlayer> reserve = std::make_shared<test::PlainPlayer>();
};

TEST_F(TheEventPicker, KeepsToTheCalendarAndTheOdds) {
    EXPECT_EQ(CountInAThousandDays(), 1000);
    event.IsRareEvent = true;
    event.RareEventProbability = 30;
    // Thirty percent of 1000 is 300 with a standard deviation of about 14.5, so a margin of 60 is
    // some four deviations and false alarms are rare.
    EXPECT_NEAR(CountInAThousandDays(), 300, 60);
    event.IsRareEvent = false;

    coach.SeasonsCount = 2;
    // With SeasonsCount at 2, day 5 loses its certainty and only about 4 percent of the picks
    // succeed.
    EXPECT_NEAR(CountInAThousandDays(), 40, 25);
    season.currentDay = 4;
    EXPECT_GT(CountInAThousandDays(), 0);
    season.currentDay = 3;
    EXPECT_EQ(CountInAThousandDays(), 0);
    season.currentDay = 90;
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    EXPECT_EQ(CountInAThousandDays(), 0);
}

TEST_F(TheEventPicker, TestsEveryCondition) {
    season.records.front()->streak = "W12";
    coach.ListUniqueEvents = {"seen"};
    coach.ListSavedEventsData = {std::make_shared<RandomEventSavedData>()};
    coach.ListSavedEventsData.front()->ChoiceId = "made";

    const std::pair<RandomEventCondition, bool> CASES[] = {
        {{MIN_DAY, 5}, true},
        {{MIN_DAY, 6}, false},
        {{MAX_DAY, 5}, true},
        {{MAX_DAY, 4}, false},
        {{SPRING_TRAINING}, false},
        {{INJURY}, true},
        {{TRAIT_TRIGGER}, true},
        {{WINNING_STREAK, 12}, true},
        {{WINNING_STREAK, 13}, false},
        {{PREVIOUS_EVENT, 0, "seen"}, true},
        {{PREVIOUS_EVENT, 0, "made"}, false},
        {{PREVIOUS_CHOICE, 0, "made"}, true},
        {{PREVIOUS_CHOICE, 0, "seen"}, false},
    };
    for (const auto& [condition, passes] : CASES) {
        // MIN_DAY 0 holds on day 5, so the condition behind it decides the result, which proves
        // that the picker does not stop at the first one.
        event.ListConditions = {{MIN_DAY, 0}, condition};
        EXPECT_EQ(Pick().has_value(), passes) << static_cast<int>(condition.Type);
    }

    season.records.front()->streak = "L12";
    event.ListConditions = {{WINNING_STREAK, 1}};
    EXPECT_FALSE(Pick());

    // The assignment also clears the conditions. An id already in ListUniqueEvents blocks the
    // event only when IsUnique is set.
    event = {.Id = "seen"};
    EXPECT_TRUE(Pick());
    event.IsUnique = true;
    EXPECT_FALSE(Pick());
}

TEST_F(TheEventPicker, OnlyAnAllStarHasAnUnderstudy) {
    event.RequiresAPlayer = event.RequiresAnAllStar = true;
    EXPECT_EQ(Pick().value().SelectedPlayerId, CoachTeam().Roster().front()->id);
    reserve->playerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    EXPECT_EQ(Pick().value().SelectedPlayerId, reserve->id);

    event.RequiresAnAllStar = false;
    // The front player stood in for a missing all-star above, but a condition on the player has no
    // such fallback: without a match there is no event.
    event.ListConditions = {{PERSONALITY, 2}};
    EXPECT_FALSE(Pick());
    reserve->personality = 2;
    EXPECT_EQ(Pick().value().SelectedPlayerId, reserve->id);

    event.ListConditions = {{TRAIT, 0, "shy"}};
    EXPECT_FALSE(Pick());
    traits.AddTraitToPlayer(*reserve, CoachTeam(), {.Id = "shy"}).Wait();
    EXPECT_EQ(Pick().value().SelectedPlayerId, reserve->id);
    EXPECT_EQ(event.SelectedPlayerId, "");
}

TEST_F(TheEventPicker, NamesAreNeverTakenForTokens) {
    // The coach's name holds OWN and a choice in braces, the player's holds COACH, and RNAME ends
    // in NAME. Replacing one token after another over the whole text would rewrite values already
    // inserted.
    CoachTeam().coachName = "BROWN {a|b}";
    reserve->name = "HEATHER COACHMAN";
    event.SelectedPlayerId = reserve->id;
    event.MapTokensAndValues["NAME"] = "BOOKER";
    data.ProceduralTextEngine.ProceduralTextMetadata->ListLastNames.ListWords = {"Listed"};

    EXPECT_EQ(Fill(event, "PLAYER shows COACH OWN {hat|hat}. UHEA meets NAME and RNAME."),
              "HEATHER COACHMAN shows BROWN {a|b} her hat. She meets BOOKER and Listed.");
    event.SelectedPlayerId.clear();
    EXPECT_EQ(Fill(event, "PLAYER waves"), " waves");
}

TEST_F(TheEventPicker, ASequelGetsTheTokensThatTheChoiceKept) {
    event.Text = "NAME hears BAND";
    event.ListChoices = {{}, {.ShouldSaveForLater = true, .ListTokensToSave = {"BAND"}, .ChoiceId = "listened"}};
    RandomEvent first = Pick().value();
    first.MapTokensAndValues = {{"NAME", "Forgotten"}, {"BAND", "The Kept"}};
    EXPECT_FALSE(first.OnChoicePicked(0));
    coach.ListSavedEventsData = {first.OnChoicePicked(1)};
    coach.ListUniqueEvents = {"event"};

    event.Id = "sequel";
    event.ListConditions = {{PREVIOUS_EVENT, 0, "event"}, {PREVIOUS_CHOICE, 0, "listened"}};
    const RandomEvent sequel = Pick().value();
    EXPECT_EQ(Fill(sequel, "BAND"), "The Kept");
    // Only BAND was kept, so NAME is drawn anew from the last names.
    EXPECT_TRUE(std::ranges::count(data.getListLastNames(), Fill(sequel, "NAME")));
}

}  // namespace
}  // namespace torvek
