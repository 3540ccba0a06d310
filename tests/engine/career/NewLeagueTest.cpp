#include <gmock/gmock.h>

#include "engine/career/SportWiring.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/TeamData.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek {
namespace {

class NewLeague : public testing::TestWithParam<GameType> {
protected:
    // A club of the coach's own in the first city, as the wizard founds it, and the league around it.
    static std::vector<std::shared_ptr<SportsTeam>> Found(const std::string& name, const std::string& logo) {
        auto pilot = Autopilot::Start(GetParam(), std::make_shared<MemoryDataSaver>());
        pilot->choices.teamName = name;
        pilot->choices.logo = logo;
        pilot->Step();
        return SportWiring::Current().RequireSeason()->Teams();
    }
};

// The league that the coach's club joins has none that looks like it: no computer team wears its logo or answers to its
// name. The catalogue's names each have a logo of their own, so every logo is tried.
TEST_P(NewLeague, NoComputerTeamWearsTheCoachsLogoOrTakesHisName) {
    Autopilot::Start(GetParam(), std::make_shared<MemoryDataSaver>());  // which loads the sport's catalogue
    const std::vector<TeamName> catalogue = DataContainer::Instance().getTeamData().listTeamNames;
    ASSERT_GT(catalogue.size(), 40u);
    struct Club {
        std::string name;
        std::string logo;
    };
    std::vector<Club> clubs;
    for (const TeamName& entry : catalogue) clubs.push_back({"Jackrabbits", entry.logo});
    clubs.push_back({StringExtensions::ToLower(catalogue.at(0).name), catalogue.at(1).logo});

    for (const auto& [name, logo] : clubs) {
        SCOPED_TRACE(name + " with the logo " + logo);
        const auto teams = Found(name, logo);
        ASSERT_EQ(teams.size(), 30u);
        const std::string coachTeamId = DataContainer::Instance().getPlayerTeamId();
        int wearers = 0;
        for (const auto& team : teams) {
            if (team->logo == logo) {
                ++wearers;
                EXPECT_EQ(team->id, coachTeamId) << team->teamCompleteName() << " wears the coach's logo";
            }
            if (team->id != coachTeamId) {
                EXPECT_FALSE(StringExtensions::EqualsIgnoreCase(team->name, name)) << team->teamCompleteName();
            }
        }
        EXPECT_EQ(wearers, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySport, NewLeague,
                         testing::Values(GameType::Basketball, GameType::Baseball, GameType::Football));

}  // namespace
}  // namespace torvek
