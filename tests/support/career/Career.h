#pragma once

#include <memory>
#include <utility>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/core/util/Require.h"

namespace torvek::test {

// The whole engine, started for basketball on an empty slot, with an autopilot at the controls.
// References into the career do not outlive Restart.
class Career {
public:
    explicit Career(std::shared_ptr<IDataSaver> saver = std::make_shared<MemoryDataSaver>()) : saver(std::move(saver)) {
        Restart();
    }

    // Forgets everything that was not saved.
    void Restart() { pilot = Autopilot::Start(GameType::Basketball, saver); }

    void PlayUntilDay(int day) {
        pilot->PlayUntil([day](const Season& season) { return season.currentDay == day; });
    }
    void PlayUntilNextMoveIs(Autopilot::Move move) {
        pilot->PlayUntil([&](const Season&) { return pilot->NextMove() == move; });
    }

    BasketballSeason& League() const { return Require(store.GetSeason(), "season"); }
    PlayerProfile& Coach() const { return Require(data.GetPlayer(), "coach profile"); }
    BasketballTeam& CoachTeam() const { return Require(League().getTeamById(Coach().TeamId), "coach's team"); }

    DataContainer& data = DataContainer::Instance();
    BasketballDataContainer& store = BasketballDataContainer::Instance();
    std::shared_ptr<IDataSaver> saver;
    std::unique_ptr<Autopilot> pilot;
};

}  // namespace torvek::test
