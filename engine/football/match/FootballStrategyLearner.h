#pragma once

#include <string>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

// A situation on the field and, when it is a result, the call that was made in it and how that went.
class FootballStrategyContext final : public serial::Record {
public:
    static constexpr int DEFENSE_ID_OFFSET = 100;

    FootballStrategyContext() = default;
    FootballStrategyContext(int distanceToGoal, int currentDriveNumber, int distanceToTenYards)
        : FootballStrategyContext(0, false, distanceToGoal, currentDriveNumber, distanceToTenYards) {}
    FootballStrategyContext(int strategyId, bool isSuccess, int distanceToGoal, int currentDriveNumber,
                            int distanceToTenYards)
        : StrategyId(strategyId),
          IsSuccess(isSuccess),
          DistanceToGoal(distanceToGoal),
          CurrentDriveNumber(currentDriveNumber),
          DistanceToTenYards(distanceToTenYards) {}

    SERIAL_RECORD();

    int StrategyId = 0;  // plus DEFENSE_ID_OFFSET for a defense call
    bool IsSuccess = false;
    int DistanceToGoal = 0;
    int CurrentDriveNumber = 0;  // the down, from 0
    int DistanceToTenYards = 0;  // to a first down
};

using FootballPlayResults = std::vector<FootballStrategyContext>;

// How often one play has worked: overall, and by how much was at stake.
class FootballStrategyNode final : public serial::Record {
public:
    static constexpr int LOW_LEVERAGE = 0;
    static constexpr int MEDIUM_LEVERAGE = 1;
    static constexpr int HIGH_LEVERAGE = 2;

    FootballStrategyNode() = default;
    explicit FootballStrategyNode(int strategyId) : StrategyId(strategyId) {}

    static int getLeverageType(const FootballStrategyContext& context);

    void OnPlay(const FootballStrategyContext& context);
    double GetSuccessRate() const;
    double GetNodeRating(const FootballStrategyContext& context) const;
    std::string GetDebugKnowledge() const;

    SERIAL_RECORD();

    int StrategyId = 0;
    int count = 0;
    int successesCount = 0;
    int failuresCount = 0;
    int highLeveragesSuccess = 0;
    int highLeveragesFailures = 0;
    int mediumLeveragesSuccess = 0;
    int mediumLeveragesFailures = 0;
    int lowLeveragesSuccess = 0;
    int lowLeveragesFailures = 0;
};

// What a team has learned from its own offense calls and from the defense calls made against them.
class FootballStrategyLearner final : public serial::Record {
public:
    using Nodes = OrderedMap<int, FootballStrategyNode>;  // by play id, oldest first

    static constexpr int NO_STRATEGY = -1;

    // The id of the play that is rated best in that situation, the oldest of equals.
    int GetBestStrategy(const FootballStrategyContext& context, bool isOffense) const;
    void OnGameFinished(const FootballPlayResults& results);
    void Reset();

    const Nodes& MapOffenseStrategyIdAndNode() const { return mapOffenseStrategyIdAndNode; }
    const Nodes& MapDefenseStrategyIdAndNode() const { return mapDefenseStrategyIdAndNode; }
    std::vector<FootballStrategyNode> GetListOffenseNodes() const;
    std::vector<FootballStrategyNode> GetListDefenseNodes() const;
    std::string GetDebugKnowledge() const;

    SERIAL_RECORD();

    Nodes mapOffenseStrategyIdAndNode;
    Nodes mapDefenseStrategyIdAndNode;
};

}  // namespace torvek
