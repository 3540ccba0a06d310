#include <string>

#include <gmock/gmock.h>

#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/core/persistence/IDataSaver.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

using testing::Contains;
using testing::Not;

constexpr bool IN_SLOT = true;

std::string DayKey(const std::string& id) {
    return DataContainer::PREFS_GAMEDAY + id;
}

// A day written for a schedule whose season never reached the disk, as when the process died in between, is named by
// no season: it goes, and every day that the season lists or is about to delete stays.
TEST(StaleGameDays, AreDeletedWhenTheCareerOpensAndTheDaysThatTheSeasonNamesStay) {
    test::Career career;
    career.PlayUntilDay(5);
    const std::vector<std::string> listed = career.League().listGamedaysIds;
    const auto day = career.data.getGameDay<BasketballGameDay>(listed.front());
    career.saver->Save(DayKey("stale"), day, IN_SLOT);

    career.Restart();
    EXPECT_THAT(career.saver->ListSavedKeys(IN_SLOT), Not(Contains(DayKey("stale"))));
    for (const std::string& id : listed) EXPECT_THAT(career.saver->ListSavedKeys(IN_SLOT), Contains(DayKey(id)));
    EXPECT_EQ(career.League().currentDay, 5);

    // A new schedule, as the year turns: the old days are discarded, and deleted only once the season is saved.
    career.League().DeleteAllGameDays();
    career.saver->Save(DayKey("stale"), day, IN_SLOT);
    career.League().DeleteUnlistedGameDays();
    EXPECT_THAT(career.saver->ListSavedKeys(IN_SLOT), Not(Contains(DayKey("stale"))));
    for (const std::string& id : listed) EXPECT_THAT(career.saver->ListSavedKeys(IN_SLOT), Contains(DayKey(id)));
}

}  // namespace
}  // namespace torvek
