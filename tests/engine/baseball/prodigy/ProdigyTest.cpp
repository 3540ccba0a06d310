/*
 * Takes a prodigy character through the engine: creation, games, shop, training, random events,
 * and the years until he joins a club. The engine is a single instance shared by the tests, so the
 * fixture gives it an empty in-memory store and fresh tuning before each one. Many checks restart
 * the engine and read the character back, which shows that a change was saved and not just made in
 * memory. The event tests call the event generator directly, with small event lists and a rigged
 * die.
 */
#include <cstdio>

#include <gmock/gmock.h>

#include "engine/baseball/prodigy/ProdigyEngine.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/UniversityMetadata.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/Clock.h"
#include "platform/Entropy.h"
#include "platform/Resources.h"
#include "tests/support/Fixtures.h"
#include "tests/support/baseball/Teams.h"

namespace torvek::test {
namespace {

using namespace testing;
using Condition = ProdigyRandomEventCondition::ConditionType;
using Reward = ProdigyEventReward::RewardType;

// Times are in milliseconds. 64 bits are needed because a 32-bit count would overflow after some
// 596 hours.
constexpr std::int64_t MINUTE = 60'000;
constexpr std::int64_t HOUR = 60 * MINUTE;

// Seeds the generator so that its next d100 roll is `roll`.
void RigD100(int roll) {
    // Tries seeds from 1 upwards until one gives the wanted roll. The trial has used that roll up,
    // so the same seed is set again at the end. A roll that the die cannot give would loop
    // forever.
    std::uint64_t seed = 0;
    do {
        Entropy::Seed(++seed);
    } while (RandomExtension::RollD100() != roll);
    Entropy::Seed(seed);
}

struct Line {
    int innings = 0, hits = 0, runs = 0, walks = 0, strikeouts = 0;
};

// Expects whole innings, as in "7IP 3H 2R 1BB 6K". With "2.1IP" sscanf would stop at the point and
// return 1 instead of 5; the check then fails, and the fields not read stay 0.
Line ReadPitcherLine(const std::string& line) {
    Line read;
    const int fields = std::sscanf(line.c_str(), "%dIP %dH %dR %dBB %dK", &read.innings, &read.hits, &read.runs,
                                   &read.walks, &read.strikeouts);
    EXPECT_EQ(fields, 5) << line;
    return read;
}

// The shipped tuning and word lists, on an empty slot.
class Prodigy : public Test {
protected:
    Prodigy() {
        Resources::SetSport("baseball");
        // A new store for each test, so that no character saved by an earlier one is found.
        DataContainer::Instance().DataSaver = std::make_shared<MemoryDataSaver>();
        DataContainer::Instance().DataSaver->SetCurrentGameId("slot");
        shipped = JsonConverter::FromResFile<ProdigyMetadata>(ProdigyMetadata::RESOURCE);
        Init(shipped);
    }

    // Takes a copy, so a test can hand in altered tuning and still compare with the shipped one.
    // Call it before creating the character who is to live by it.
    void Init(ProdigyMetadata metadata) {
        engine.InitMetadata(std::move(metadata),
                            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE));
    }

    // Makes the engine drop the character it holds and load him from the store; null if none is
    // saved. The result is a new object, so a pointer obtained earlier no longer leads to the
    // engine's character and must not be used for further changes.
    std::shared_ptr<ProdigyCharacter> Saved() {
        engine.RestartGame();
        return engine.GetCharacter();
    }

    ProdigyMetadata shipped;
    ProdigyEngine& engine = ProdigyEngine::GetInstance();
};

TEST_F(Prodigy, ANewCharacterIsEquippedAndHasAShopATeamAndAFirstGame) {
    const auto character = engine.CreateCharacter("SS", "Tobi", "Marsh");
    // He starts with one improvement already bought, its price taken from his 25 points.
    EXPECT_EQ(character->Skill1, 2);
    EXPECT_EQ(character->SkillPoints, 25 - engine.GetNextSkillLevelPrice(1));
    EXPECT_THAT(character->ListOwnedItemsId, ElementsAre(shipped.InitialItemId));
    EXPECT_THAT(character->ListEquipedItems, ElementsAre(shipped.InitialItemId));
    EXPECT_THAT(character->ListShopItemsId, SizeIs(4));
    EXPECT_THAT(character->ListEntourageTeammates, SizeIs(3));
    EXPECT_THAT(character->EntourageBestFriend, Not(IsEmpty()));
    EXPECT_EQ(character->University, shipped.HighSchoolName);
    // The first game comes after five minutes, not after the usual TimeBetweenGames hours.
    EXPECT_EQ(character->NextGameTime, START_TIME.count() + 5 * MINUTE);

    const auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(saved, character);
    // Compared as JSON because the reloaded character is another object with the same content.
    EXPECT_EQ(JsonConverter::ToJson(*saved), JsonConverter::ToJson(*character));
}

TEST_F(Prodigy, GamesAreNeverDrawnAndThePitcherIsChargedWithHisRunsAndTheBullpensAfterHim) {
    const auto character = engine.CreateCharacter("P", "Ada", "Quill");
    for (int game = 0; game < 200; ++game) {
        const int ownPointsBefore = character->ProdigyPoints;
        engine.SimulateGame(*character);
        const ProdigyGameResult& result = *character->LastGameResult;
        ASSERT_NE(result.HomeScore, result.VisitorScore);

        const Line line = ReadPitcherLine(result.ProdigyScoringLine);
        const int opponentRuns = result.WasProdigyHome ? result.VisitorScore : result.HomeScore;
        // A pitcher who lasts nine innings answers for all the opponent's runs. If he leaves
        // earlier, the bullpen may add up to three: six innings with 2 runs allow a final 2 to 5.
        if (line.innings >= 9) {
            EXPECT_EQ(opponentRuns, line.runs) << result.ProdigyScoringLine;
        } else {
            EXPECT_THAT(opponentRuns, AllOf(Ge(line.runs), Le(line.runs + 3))) << result.ProdigyScoringLine;
        }
        const int win = result.HasPlayerWon() ? 1 : 0;
        // Between 0 and 32 points from the curve, and one more for a win.
        EXPECT_THAT(result.ProdigyPointsReward, AllOf(Ge(win), Le(32 + win)));
        EXPECT_EQ(character->ProdigyPoints, ownPointsBefore + result.ProdigyPointsReward);
    }
    EXPECT_EQ(character->GamesPlayedThisSeason, 200);
    // The counter stops at 4, however many games go by without an event being tried.
    EXPECT_EQ(character->GamesSinceLastPotentialEvent, 4);
    // The clock stands still during the loop, so the next game is one interval away and not 200.
    EXPECT_EQ(character->NextGameTime, START_TIME.count() + shipped.TimeBetweenGames * HOUR);
    EXPECT_EQ(Saved()->GamesPlayedThisSeason, 200);
}

TEST_F(Prodigy, RewardsStopAtTheirCeilingsAndAWinAddsOneToEach) {
    ProdigyMetadata generous = shipped;
    // A curve of 50 lies above both ceilings, 32 and 20. The point for a win is added after the
    // cut, so a win gives 33 and 21.
    generous.RewardProdigyPointsCurve.Values = {50};
    generous.RewardSkillsPointsCurve.Values = {50};
    Init(generous);
    const auto character = engine.CreateCharacter("CF", "Ada", "Quill");
    character->Level = 3;
    for (int game = 0; game < 20; ++game) {
        engine.SimulateGame(*character);
        const ProdigyGameResult& result = *character->LastGameResult;
        const int win = result.HasPlayerWon() ? 1 : 0;
        EXPECT_EQ(result.ProdigyPointsReward, 32 + win);
        EXPECT_EQ(result.ProdigySkillsReward, 20 + win);
    }
}

TEST_F(Prodigy, TheShopSellsForMoreThanThePriceAndOneItemOfAKindIsWorn) {
    const auto character = engine.CreateCharacter("SS", "Tobi", "Marsh");
    const ProdigyEquipment* bat = shipped.GetEquipmentById("item2");
    const ProdigyEquipment* otherBat = shipped.GetEquipmentById("item5");
    const ProdigyEquipment* cap = shipped.GetEquipmentById("item3");
    ASSERT_TRUE(bat && otherBat && cap);
    const int price = engine.GetItemPrice(*bat);

    // Having exactly the price is not enough: the purchase is refused, and goes through with one
    // point more, which is then left over.
    character->ProdigyPoints = price;
    engine.BuyItem(*bat);
    EXPECT_EQ(character->ProdigyPoints, price);
    EXPECT_THAT(character->ListOwnedItemsId, ElementsAre("item1"));
    character->ProdigyPoints = price + 1;
    engine.BuyItem(*bat);
    EXPECT_EQ(Saved()->ProdigyPoints, 1);
    // From here on the character is asked for again, since Saved() has replaced the object.
    EXPECT_THAT(engine.GetCharacter()->ListOwnedItemsId, ElementsAre("item1", "item2"));

    // Both bats are of one kind, so the second takes the place of the first, while the cap and the
    // initial item stay on.
    engine.EquipItem(*bat);
    engine.EquipItem(*cap);
    engine.EquipItem(*otherBat);
    EXPECT_THAT(engine.GetCharacter()->ListEquipedItems, ElementsAre("item1", "item3", "item5"));
    // Index 1 stands for the second skill. The initial item is left out of the sum because it adds
    // nothing to that skill.
    EXPECT_EQ(engine.GetItemsBonus(*engine.GetCharacter(), 1), otherBat->Skill2Bonus + cap->Skill2Bonus);
}

TEST_F(Prodigy, TheShopRefreshesOnlyWhenItsTimeHasCome) {
    const auto character = engine.CreateCharacter("SS", "Tobi", "Marsh");
    // A list of one item is easy to tell from the four that a refresh brings.
    character->ListShopItemsId = {"item4"};
    engine.GenerateShopItemsIfNeeded();
    EXPECT_THAT(engine.GetCharacter()->ListShopItemsId, ElementsAre("item4"));
    EXPECT_THAT(engine.GetItemsAvailableInShop(), ElementsAre(Field(&ProdigyEquipment::Id, "item4")));
    // The list was changed on the object directly, so it has to be saved before the restart.
    engine.SaveProdigy();
    engine.RestartGame();  // a new start of the game, before anything has read the character
    EXPECT_THAT(engine.GetItemsAvailableInShop(), ElementsAre(Field(&ProdigyEquipment::Id, "item4")));

    // One millisecond past the interval, so that the refresh is due beyond doubt.
    Clock::Advance(std::chrono::hours(shipped.EquipmentHoursBetweenRefresh) + std::chrono::milliseconds(1));
    engine.GenerateShopItemsIfNeeded();
    EXPECT_THAT(engine.GetCharacter()->ListShopItemsId, SizeIs(4));
}

TEST_F(Prodigy, TrainingNeedsItsPriceAndAnIndexOfTheList) {
    const auto character = engine.CreateCharacter("SS", "Tobi", "Marsh");
    const int skillPoints = character->SkillPoints;
    // One point short changes nothing. The exact price is enough here, unlike in the shop.
    character->ProdigyPoints = shipped.ListTrainingPrices[1] - 1;
    engine.DoTraining(1);
    EXPECT_EQ(character->SkillPoints, skillPoints);

    character->ProdigyPoints = shipped.ListTrainingPrices[1];
    engine.DoTraining(1);
    EXPECT_EQ(character->ProdigyPoints, 0);
    // Prices and skill points are parallel lists, read with the same index.
    EXPECT_EQ(Saved()->SkillPoints, skillPoints + shipped.ListTrainingSkillsPoints[1]);
    // The size of the list is the first index past its end, and it throws instead of being
    // ignored.
    EXPECT_THROW(engine.DoTraining(static_cast<int>(shipped.ListTrainingPrices.size())), std::out_of_range);
}

TEST_F(Prodigy, EventRewardsStayWithinTheirBounds) {
    const auto character = engine.CreateCharacter("SS", "Tobi", "Marsh");
    character->Popularity = 98;
    ProdigyRandomEventChoice choice;
    // Values chosen to overshoot: 7.9 points are cut to 7, popularity 98 + 5 stops at 100, and the
    // levels stay between 0 and 10. A trait is taken from the text, not from the number.
    choice.ListRewards = {{Reward::ProdigyPoints, 7.9f, ""}, {Reward::Popularity, 5, ""},
                          {Reward::Trait, 0, "Brave"},       {Reward::LevelMorale, 9, ""},
                          {Reward::LoveLevel, -3, ""},       {Reward::LevelConfidence, -8, ""}};
    engine.ApplyEventRewards({}, choice);
    EXPECT_EQ(character->ProdigyPoints, 7);
    EXPECT_EQ(character->Popularity, 100);
    EXPECT_THAT(character->ListPersonalityTraits, ElementsAre("Brave"));
    EXPECT_EQ(character->LevelMorale, 10);
    EXPECT_EQ(character->LoveLevel, 0);
    EXPECT_EQ(character->LevelConfidence, 0);
}

// Runs the generator on its own events and tuning, so that the odds are plain: 10 percent for each
// game since the last try. The base fixture has prepared the engine by the time the character is
// created.
class ProdigyEvents : public Prodigy {
protected:
    ProdigyEvents() {
        character = engine.CreateCharacter("SS", "Tobi", "Marsh");
        tuning.ProbabilityForRandomEvent = 10;
    }

    // Without a roll, on whatever the generator gives.
    std::optional<ProdigyRandomEvent> Draw(int games, int roll = 0) {
        // Set for every draw, because a try puts the counter back to 0. The die is rigged last, so
        // that the chance roll is the first number the generator gives.
        character->GamesSinceLastPotentialEvent = games;
        if (roll > 0) RigD100(roll);
        return ProdigyEventsMetadatas::GenerateEventIfNeeded(events, tuning, *character, engine.TextEngine());
    }

    static ProdigyRandomEvent Event(std::string id, std::vector<ProdigyRandomEventCondition> conditions = {}) {
        ProdigyRandomEvent event;
        event.Id = std::move(id);
        event.ListConditions = std::move(conditions);
        return event;
    }

    std::shared_ptr<ProdigyCharacter> character;
    ProdigyMetadata tuning;
    std::vector<ProdigyEventsMetadatas> events = {{{Event("a")}}};
};

TEST_F(ProdigyEvents, TheChanceGrowsWithTheGamesSinceTheLastTry) {
    // Three games make a chance of 30, and the roll must be below it: 29 brings an event, 30 does
    // not. Either way the counter starts again from 0.
    EXPECT_TRUE(Draw(3, 29).has_value());
    EXPECT_EQ(character->GamesSinceLastPotentialEvent, 0);
    // Event "a" was the last one and could not come again, so the refusal that follows would prove
    // nothing about the roll.
    character->ListPreviousEventsId.clear();
    EXPECT_FALSE(Draw(3, 30).has_value());
    EXPECT_EQ(character->GamesSinceLastPotentialEvent, 0);
    // With no game played the chance is 0, and even the lowest roll fails.
    EXPECT_FALSE(Draw(0, 1).has_value());

    // The people an event speaks of are picked when it is drawn and kept in its State.
    const auto drawn = Draw(4, 1);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_THAT(character->ListEntourageTeammates, Contains(drawn->State.Teammate));
    EXPECT_THAT(drawn->State.RandomName, Not(IsEmpty()));
}

TEST_F(ProdigyEvents, ConditionsAllHoldAndTheLastEventNeverComesTwiceInARow) {
    const ProdigyRandomEventCondition fromCollege{Condition::MIN_LEVEL, 1, "", ""};
    const ProdigyRandomEventCondition single{Condition::NO_LOVE, 0, "", ""};
    events = {{{Event("college-single", {fromCollege, single})}}};
    // Refused at level 0 although he is single: one failed condition is enough.
    EXPECT_FALSE(Draw(4, 1).has_value());
    character->Level = 1;
    EXPECT_EQ(Draw(4, 1).value().Id, "college-single");
    EXPECT_FALSE(Draw(4, 1).has_value());  // it was the last one
    // With another event last in the list, "college-single" could come again, so the next refusal
    // is due to love alone.
    character->ListPreviousEventsId.push_back("other");
    character->LoveLevel = 2;
    EXPECT_FALSE(Draw(4, 1).has_value());

    ProdigyRandomEvent unique = Event("unique");
    unique.IsUnique = true;
    ProdigyRandomEvent pitchers = Event("pitchers");
    pitchers.ForPitchersOnly = true;
    // Two ordinary events are needed: whichever came last is barred, and the other keeps every
    // draw possible. They sit in a second list, so both lists are drawn from.
    events = {{{unique, pitchers}}, {{Event("b"), Event("c")}}};
    // With four games the chance is far above any roll, so each draw must bring an event; value()
    // would throw if one did not.
    tuning.ProbabilityForRandomEvent = 100;
    Entropy::Seed(7);
    std::vector<std::string> drawn;
    for (int attempt = 0; attempt < 30; ++attempt) drawn.push_back(Draw(4).value().Id);
    EXPECT_EQ(std::ranges::count(drawn, "unique"), 1);
    EXPECT_EQ(std::ranges::count(drawn, "pitchers"), 0);
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
}

TEST_F(ProdigyEvents, TextsNameThePeopleOfHisWorld) {
    character->EntourageGirlfriend = "Lena";
    character->EntourageBestFriend = "Oskar";
    character->EntourageCoachName = "Vance";
    ProdigyRandomEvent event = Event("a");
    event.State = {.Teammate = "Hollis", .University = "Westbrook", .RandomName = "Rui"};
    // GIRLFRIEND contains FRIEND and RNAME contains NAME, so replacing the shorter words first
    // would leave "GIRLOskar" and "RMarsh". Both choices in braces are the same, which makes the
    // picked text certain.
    EXPECT_EQ(
        ProdigyEventsMetadatas::GetRandomEventText(
            event, "GIRLFRIEND and FRIEND meet RNAME, TEAMMATE and Coach COACH at UNIVERSITY; NAME {waits|waits}.",
            *character, engine.TextEngine()),
        "Lena and Oskar meet Rui, Hollis and Coach Vance at Westbrook; Marsh waits.");
}

// What no league reaches: a prodigy's whole career, to the day he joins the coach's club.
TEST_F(Prodigy, AFinishedProdigyJoinsTheCoachsClubAndTheModeIsOver) {
    // Both careers run on the same engine, so the second also shows that the first left nothing
    // behind. A pitcher and a fielder are tried because the position is translated for the club:
    // "P" becomes "SP", "CF" stays.
    for (const std::string position : {"P", "CF"}) {
        const auto character = engine.CreateCharacter(position, "Ada", "Quill");
        for (int year = 0; year < 4; ++year) {
            for (int game = 0; game < 30; ++game) engine.SimulateGame(*engine.GetCharacter());
            // Spends points on the character directly, one for each improvement, without the
            // engine's prices. It stops at 100 or when the points run out.
            while (engine.GetCharacter()->SkillPoints > 0 && engine.GetCharacter()->Skill2 < 100) {
                engine.GetCharacter()->AddSkillPoints(-1);
                engine.GetCharacter()->ImproveSkill2();
            }
            engine.StartNextYear();
            // The university is chosen once, on leaving high school after the first year; the
            // later years must keep it.
            if (year == 0) engine.OnUniversityPicked({.Name = "Westbrook"}, "Vance");
        }
        EXPECT_EQ(Saved()->Level, 4);
        EXPECT_EQ(engine.GetCharacter()->University, "Westbrook");
        EXPECT_EQ(engine.GetCharacter()->GamesPlayedThisSeason, 0);
        engine.GetCharacter()->Popularity = 77;

        auto team = GeneratedBaseballTeam();
        team->SetGender(SportsPlayer::GENDER_MALE);
        // Taken before the prodigy joins, since ending the mode adds him to this very team.
        const std::size_t rosterSize = team->Roster().size();
        PlayerProfile profile;
        const auto player = engine.EndProdigy(*team, profile);

        EXPECT_EQ(team->Roster().size(), rosterSize + 1);
        EXPECT_EQ(team->getPlayerById(player->id), player);
        EXPECT_EQ(player->GetPositionLetter(), position == "P" ? "SP" : "CF");
        EXPECT_EQ(player->FirstName, "Ada");
        EXPECT_EQ(player->name, "Quill");
        EXPECT_EQ(player->age, 21);
        EXPECT_EQ(player->potential, 5);
        // He takes the gender of the team he joins, which was set above.
        EXPECT_EQ(player->Gender, SportsPlayer::GENDER_MALE);
        EXPECT_EQ(player->currentContract->duration, 2);
        EXPECT_EQ(player->currentContract->money, 0);
        EXPECT_TRUE(profile.HasPlayedProdigy);
        // Gone from memory and, as the reload shows, from the store as well.
        EXPECT_EQ(engine.GetCharacter(), nullptr);
        EXPECT_EQ(Saved(), nullptr);
    }
}

}  // namespace
}  // namespace torvek::test
