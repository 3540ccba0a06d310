/*
 * Plays the football story with two generated teams and a store in memory, from the first chapter
 * to the last. PlaySeason() feeds the engine day by day, hands out awards and closes the season,
 * while Mailbox records subjects so that the full set of mails can be compared with the shipped
 * texts. Other tests look at the antagonist's star player and at the tokens used in the texts.
 */
#include <gmock/gmock.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/narrative/story/FootballNeverendingEngine.h"
#include "tests/engine/narrative/story/StoryTexts.h"
#include "tests/support/football/Teams.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek {
namespace {

constexpr int THREE_CUPS_CHAPTER = 5;

struct Mailbox : test::SilentPostman {
    void SendGenericMessage(const std::string&, const std::string& subject, const TextTemplate&, const std::string&,
                            bool) override {
        subjects.push_back(subject);
    }

    std::vector<std::string> subjects;
};

class FootballStory : public testing::Test {
protected:
    FootballStory() {
        DataContainer::Instance().DataSaver = std::make_shared<MemoryDataSaver>();
        DataContainer::Instance().DataSaver->SetCurrentGameId("test");
        test::football::UseFootball();
        story.Init();
        story.createNewRival(profile, *coachTeam, *rival, mailbox);
    }

    // The regular season and the first day of the playoffs, which come every year. Returns the chapter that follows.
    int PlaySeason(bool hasWonCup) {
        // The upper bound is included on purpose: days 0 to SEASON_LENGTH - 1 are the regular
        // season, and day SEASON_LENGTH is passed once as a playoff day.
        for (int day = 0; day <= FootballGameConsts::SEASON_LENGTH; ++day) {
            story.onSeasonDayPassed(profile, *coachTeam, rival.get(), day, day == FootballGameConsts::SEASON_LENGTH,
                                    mailbox);
        }
        // Only a won season raises cups, through the short circuit, and the next line must read
        // the count without raising it again. The second cup brings one award and the third the
        // other, both before onSeasonFinished() is given the team.
        if (hasWonCup && ++cups == 2) coachTeam->addAwardTitle(SportsTeam::AWARD_ULVIK_AWARD);
        if (hasWonCup && cups == 3) coachTeam->addAwardTitle(SportsTeam::AWARD_OSTRAND_AWARD);
        story.onSeasonFinished(profile, *coachTeam, rival.get(), hasWonCup, mailbox);
        return profile.CurrentChapter;
    }

    PlayerProfile profile;
    std::shared_ptr<FootballTeam> coachTeam = test::football::GeneratedTeam("Northgate", "Herons");
    std::shared_ptr<FootballTeam> rival = test::football::GeneratedTeam("Southport", "Otters");
    FootballNeverendingEngine story;
    Mailbox mailbox;
    int cups = 0;
};

TEST_F(FootballStory, TheAntagonistBringsACopyOfTheBestRatedShippedLegend) {
    FootballDataContainer& store = FootballDataContainer::Instance();
    const auto& legends = store.getExistingPlayers().at(std::string(SportsTeam::FREE_AGENTS_NAME));
    // An empty list would leave best with no legend to point to, and the comparison below would
    // dereference it.
    ASSERT_FALSE(legends.empty());
    const auto best = ListExtensions::MaxByOrDefault(legends, &FootballPlayer::GetPlayerRating);
    // A snapshot of the shared store, compared at the end to prove that making the star 38 did not
    // touch the shipped legend.
    const std::string shipped = JsonConverter::ToJson(store.getExistingPlayers());

    profile.StartNewChapter(THREE_CUPS_CHAPTER);
    story.onSeasonDayPassed(profile, *coachTeam, rival.get(), GameConsts::VOSKAR_DAY, false, mailbox);

    EXPECT_TRUE(story.hasStartedVoskarChapter(profile));
    EXPECT_EQ(rival->coachName, "Zirudid Voskar");
    const auto star = rival->getPlayerByName("Ruvu Zavevur");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->age, 38);
    EXPECT_EQ(star->GetPlayerRating(), best->GetPlayerRating());
    EXPECT_EQ(JsonConverter::ToJson(store.getExistingPlayers()), shipped);
}

// The antagonist arrives late in the short football season: her chapter's mails must still find a day to go out.
TEST_F(FootballStory, RunsThroughAllSevenChaptersAndSendsEveryMailOnce) {
    std::vector<int> chapters;
    for (const bool hasWonCup : {false, true, false, true, true, false, false})
        chapters.push_back(PlaySeason(hasWonCup));
    // The first season leads to chapter 2 even without a cup. After that a season without one can
    // stand still, as the third does at 3, while cups one, two and three lead to 3, 4 and 5. The
    // sixth goes from 5 to 7 because the antagonist's chapter starts and ends within it, and 7
    // then stays.
    EXPECT_THAT(chapters, testing::ElementsAre(2, 3, 3, 4, 5, 7, 7));

    const auto texts = JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE);
    std::vector<std::string> expected;
    for (const auto* mails : {&texts.listHiddenPlotMessages, &texts.listRivalMessages})
        for (const auto& mail : *mails) expected.push_back(mail.subject);
    expected.push_back(texts.listVoskarArrivalMessages.front().subject);
    expected.push_back(texts.listVoskarFirstYearMessages.front().subject);
    // The order is free but the number of copies is not, so a mail sent twice fails just like one
    // left out.
    EXPECT_THAT(mailbox.subjects, testing::UnorderedElementsAreArray(expected));
}

TEST_F(FootballStory, ShipsTextsThatUseOnlyTheirOwnTokens) {
    test::ExpectStoryTokensFit(JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE));
}

}  // namespace
}  // namespace torvek
