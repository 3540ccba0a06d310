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

class FootballStory : public testing::Test {
protected:
    FootballStory() {
        DataContainer::Instance().DataSaver = std::make_shared<MemoryDataSaver>();
        DataContainer::Instance().DataSaver->SetCurrentGameId("test");
        test::football::UseFootball();
        story.Init();
        story.createNewRival(profile, *coachTeam, *rival, mailbox);
    }

    PlayerProfile profile;
    std::shared_ptr<FootballTeam> coachTeam = test::football::GeneratedTeam("Northgate", "Herons");
    std::shared_ptr<FootballTeam> rival = test::football::GeneratedTeam("Southport", "Otters");
    FootballNeverendingEngine story;
    test::SilentPostman mailbox;
};

TEST_F(FootballStory, TheAntagonistBringsACopyOfTheBestRatedShippedLegend) {
    FootballDataContainer& store = FootballDataContainer::Instance();
    const auto& legends = store.getExistingPlayers().at(std::string(SportsTeam::FREE_AGENTS_NAME));
    ASSERT_FALSE(legends.empty());
    const auto best = ListExtensions::MaxByOrDefault(legends, &FootballPlayer::GetPlayerRating);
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

TEST_F(FootballStory, ShipsTextsThatFitTheSeasonAndUseOnlyTheirOwnTokens) {
    const auto texts = JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE);
    test::ExpectStoryTokensFit(texts);
    for (const auto& mail : texts.listHiddenPlotMessages) EXPECT_LT(mail.day, FootballGameConsts::SEASON_LENGTH);
    for (const auto& mail : texts.listRivalMessages) EXPECT_LT(mail.day, FootballGameConsts::SEASON_LENGTH);
}

}  // namespace
}  // namespace torvek
