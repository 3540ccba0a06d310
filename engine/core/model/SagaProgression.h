#pragma once

#include <string>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

// The way through the saga: a map is a chain of series, and one lost series ends the run. Stars and unlocked maps stay.
class SagaProgression : public serial::Record {
public:
    static constexpr int NONE = -1;
    static constexpr int MAX_STARS = 3;

    void StartMap(int mapId);
    void OnGamePlayed(bool isWin, bool isBestofSeven, bool isLastLevel);
    void ResetSeries();
    std::string ToString() const;

    SERIAL_RECORD();

    int CurrentSagaMapId = NONE;
    int CurrentSagaMapLevelId = NONE;
    int CurrentSeriesWins = 0;
    int CurrentSeriesLoses = 0;
    int CurrentSagaMapProgression = 0;                    // the highest map unlocked
    OrderedMap<int, std::vector<int>> MapSagaIdAndStars;  // the best stars of each level of each map

private:
    void OnSeriesWon(bool isLastLevel);
    void KeepBestStars();
    void EndRun();
};

}  // namespace torvek
