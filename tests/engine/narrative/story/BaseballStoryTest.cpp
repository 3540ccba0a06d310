/*
 * Runs the baseball story engine in a women's league and checks the antagonist's arrival, a plot
 * mail that offers a reward, and the tokens of the shipped texts. The fixture sets up the rivalry,
 * PassDay() moves the story on by one day, and Mailbox keeps the expanded bodies in memory so that
 * tests can read them.
 */
#include <gmock/gmock.h>

#include "engine/core/model/GameConsts.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/narrative/story/BaseballNeverendingEngine.h"
#include "tests/engine/narrative/story/StoryTexts.h"
#include "tests/support/baseball/League.h"

namespace torvek {
namespace {

using testing::HasSubstr;

struct Mailbox : test::SilentBaseballPostman {
    void SendGenericMessage(const std::string&, const std::string&, const TextTemplate& message, const std::string&,
                            bool) override {
        mails.push_back(message.Expand());
    }

    std::vector<std::string> mails;
};

class BaseballStory : public testing::Test {
protected:
    BaseballStory() {
        story.Init();
        story.createNewRival(profile, coachTeam, rival, mailbox);
    }

    // Passes on the engine's answer, which is true on a day when a mail with a reward goes out.
    bool PassDay(int day) { return story.onSeasonDayPassed(profile, coachTeam, &rival, day, false, mailbox); }

    test::BaseballLeague league{{.isWomenLeague = true}};
    PlayerProfile& profile = *league.data.GetPlayer();
    BaseballTeam& coachTeam = *league.coachTeam;
    BaseballTeam& rival = *league.season->ListTeams.at(1);
    const NeverendingData texts = JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE);
    BaseballNeverendingEngine story;
    Mailbox mailbox;
};

// Her star is a copy of the shipped free agent with the best on-base plus slugging, of her new club's gender.
TEST_F(BaseballStory, TheAntagonistBringsTheBestShippedBatter) {
    const auto& shipped = league.store.getExistingBatters().at(std::string(SportsTeam::FREE_AGENTS_NAME));
    const auto best = std::ranges::max(shipped, {}, &BaseballBatter::CareerOps);
    // The star is built from a shared, shipped player. Comparing the whole store as text before
    // and after shows that changes to age, name or contract went to the copy alone.
    const std::string before = JsonConverter::ToJson(league.store.getExistingBatters());

    // She arrives on VOSKAR_DAY of the chapter before her own, so the story is placed there and
    // one day is enough.
    profile.StartNewChapter(BaseNeverendingEngine::VOSKAR_CHAPTER - 1);
    coachTeam.teamMoney = 350;
    PassDay(GameConsts::VOSKAR_DAY);

    EXPECT_EQ(rival.coachName, "Zevuv Voskar");
    // The rival's money is brought level with the coach's 350.
    EXPECT_EQ(rival.teamMoney, 350);
    const auto star = rival.getBatterByName("Duvo Vizezeridi");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->uniqueId, "Duvo Vizezeridi");
    EXPECT_EQ(star->age, 38);
    EXPECT_NE(star->id, best->id);
    EXPECT_DOUBLE_EQ(star->CareerOps(), best->CareerOps());
    EXPECT_EQ(star->Gender, SportsPlayer::GENDER_FEMALE);
    EXPECT_EQ(star->currentContract->duration, 8);
    EXPECT_EQ(star->currentContract->money, 0);
    EXPECT_EQ(JsonConverter::ToJson(league.store.getExistingBatters()), before);
    EXPECT_THAT(mailbox.mails.back(), HasSubstr("Duvo Vizezeridi"));
}

TEST_F(BaseballStory, APlotMailThatOffersARewardSaysSo) {
    const auto offer = std::ranges::find_if(texts.listHiddenPlotMessages, &NeverendingPlotMessage::offersReward);
    ASSERT_NE(offer, texts.listHiddenPlotMessages.end());
    profile.StartNewChapter(offer->chapter);
    // Pretends that the mail before this one was the last sent, which makes the offer next in
    // line. The second call on the same day must return false, since the mail has already gone.
    profile.LastSentPlotMessageId = offer->id - 1;
    EXPECT_TRUE(PassDay(offer->day));
    EXPECT_FALSE(PassDay(offer->day));
}

TEST_F(BaseballStory, ShipsTextsThatUseOnlyTheirOwnTokens) {
    test::ExpectStoryTokensFit(texts);
}

}  // namespace
}  // namespace torvek
