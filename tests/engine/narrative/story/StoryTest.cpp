/*
 * Follows the basketball story through its chapters and through the contest with the antagonist.
 * PlaySeason() drives whole seasons, while PlayRival() reports one game between the two teams and
 * lets a day pass so that the engine takes it in. The fixture's profile, teams and mailbox carry
 * the state from one call to the next, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "engine/narrative/story/BasketNeverendingEngine.h"
#include "tests/engine/narrative/story/StoryTexts.h"
#include "tests/support/basketball/League.h"

namespace torvek {
namespace {

using testing::HasSubstr;

struct Mailbox : test::SilentBasketballPostman {
    void SendGenericMessage(const std::string&, const std::string&, const TextTemplate& message, const std::string&,
                            bool) override {
        mails.push_back(message.Expand());
    }

    std::vector<std::string> mails;
};

class Story : public testing::Test {
protected:
    Story() {
        story.Init();
        // Looks like a token and a choice at once; the first mail must still greet the coach by
        // exactly this name.
        coachTeam.coachName = "TEAM {a|b}";
        story.createNewRival(profile, coachTeam, rival, mailbox);
    }

    void PassDay(int day, bool isPlayoffs = false) {
        story.onSeasonDayPassed(profile, coachTeam, &rival, day, isPlayoffs, mailbox);
    }

    void PlayRival(bool hasCoachWon, bool isPlayoffs = false) {
        // The result is noted on the team first, because the engine picks it up when the next day
        // passes.
        coachTeam.hasPlayedAgainstRival(true, hasCoachWon);
        PassDay(0, isPlayoffs);
    }

    // Returns the chapter that follows.
    int PlaySeason(bool hasWonCup) {
        for (int day = 0; day < BasketballSeason::SEASON_LENGTH; ++day) PassDay(day);
        if (hasWonCup && ++cups == 2) coachTeam.addAwardTitle(SportsTeam::AWARD_ULVIK_AWARD);
        if (hasWonCup && cups == 3) coachTeam.addAwardTitle(SportsTeam::AWARD_OSTRAND_AWARD);
        story.onSeasonFinished(profile, coachTeam, &rival, hasWonCup, mailbox);
        return profile.CurrentChapter;
    }

    test::League league;
    PlayerProfile& profile = *league.data.GetPlayer();
    BasketballTeam& coachTeam = *league.coachTeam;
    BasketballTeam& rival = *league.season->ListTeams.at(1);
    const NeverendingData texts = JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE);
    BasketNeverendingEngine story;
    Mailbox mailbox;
    int cups = 0;
};

TEST_F(Story, RunsThroughAllSevenChaptersAndSendsEveryMailOnce) {
    const double rivalBudget = rival.teamMoney;
    std::vector<int> chapters;
    for (const bool hasWonCup : {false, false, true, false, true, true}) chapters.push_back(PlaySeason(hasWonCup));
    // Seasons without a cup repeat the chapter from 2 on, here at 2 and at 3; the three cups lead
    // to 3, 4 and 5.
    EXPECT_THAT(chapters, testing::ElementsAre(2, 2, 3, 3, 4, 5));
    EXPECT_EQ(rival.teamMoney, rivalBudget + 20);

    // On her arrival the rival's money becomes the coach's 400, and after the next season it has
    // followed to 410.
    coachTeam.teamMoney = 400;
    EXPECT_EQ(PlaySeason(false), 7);
    EXPECT_EQ(rival.coachName, "Zirido Voskar");
    EXPECT_EQ(rival.teamMoney, 400);
    EXPECT_GT(rival.getPlayerByName("Rezezir Zevidor")->GetPlayerRating(), 90);

    coachTeam.teamMoney = 410;
    EXPECT_EQ(PlaySeason(true), 7);
    EXPECT_EQ(rival.teamMoney, 410);

    // The two extra mails are her arrival and her first year.
    EXPECT_EQ(mailbox.mails.size(), texts.listHiddenPlotMessages.size() + texts.listRivalMessages.size() + 2);
    EXPECT_THAT(mailbox.mails.front(), HasSubstr("Coach TEAM {a|b},"));
}

TEST_F(Story, CountsAGameAgainstTheAntagonistOnce) {
    profile.StartNewChapter(7);
    PlayRival(false, true);
    // Two more days without a new game must add nothing, so the engine has to drop the noted
    // result once it is counted.
    PassDay(90, true);
    PassDay(91, true);
    EXPECT_EQ(profile.voskarReputation, 23);
    EXPECT_EQ(profile.voskarXp, 3);
}

TEST_F(Story, ReinforcesTheRivalWithCopiesOfDistinctLegends) {
    // Lost playoff games raise her level, and the rival gains legends along the way. The loop runs
    // until level 25 to collect enough of them for a repeat to show.
    profile.StartNewChapter(7);
    const std::string shipped = JsonConverter::ToJson(league.store.getExistingPlayers());
    while (profile.voskarLevel < 25) PlayRival(false, true);

    std::vector<std::string> legends;
    for (const auto& player : rival.ListPlayers) {
        if (player->IsLegendary()) legends.push_back(player->uniqueId);
    }
    EXPECT_GT(legends.size(), 10);
    // A set drops repeats, so equal sizes mean that no legend was added twice.
    EXPECT_EQ(std::set(legends.begin(), legends.end()).size(), legends.size());
    EXPECT_EQ(JsonConverter::ToJson(league.store.getExistingPlayers()), shipped);
    EXPECT_EQ(profile.listReceivedVoskarMessages.size(), texts.listVoskarTauntMessages.size());
}

TEST_F(Story, WinsUnlockEachSecretOnceUnlessTheRivalryIsOff) {
    profile.StartNewChapter(7);
    // Far more wins than there are secrets: each of the seven must appear, and a second copy of
    // one would fail the match.
    for (int game = 0; game < 300; ++game) PlayRival(true);
    EXPECT_THAT(profile.ListUnlockedSecrets, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6));

    story.disableRivalry(profile, rival);
    // A lost game would normally raise her reputation; with the rivalry off it has to stay at 0.
    PlayRival(false);
    EXPECT_EQ(profile.voskarReputation, 0);
}

TEST_F(Story, ShipsTextsThatUseOnlyTheirOwnTokens) {
    test::ExpectStoryTokensFit(texts);
}

}  // namespace
}  // namespace torvek
