/*
 * Learns from finished games which plays work in which situation. OnGameFinished sorts each result
 * to the offense or defense map by its id, creates the node of a play on first sight, and lets
 * OnPlay count it. GetBestStrategy later asks the nodes of one side for a rating in the current
 * situation and returns the highest. Both paths classify the situation with getLeverageType, so a
 * change there also changes what the counts already stored mean.
 */
#include "engine/football/match/FootballStrategyLearner.h"

#include "engine/core/util/Numbers.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

using Node = FootballStrategyNode;

constexpr int MAX_COUNTED_PLAYS = 10'000;
constexpr int RED_ZONE = 15;
constexpr int SECOND_DOWN = 1;
constexpr int THIRD_DOWN = 2;

// Pairs the two counters of one leverage as member pointers. The table below is indexed by
// getLeverageType, so its rows must stay in the order low, medium, high.
struct Tally {
    int Node::*successes;
    int Node::*failures;
};

// By leverage.
constexpr Tally TALLIES[] = {
    {&Node::lowLeveragesSuccess, &Node::lowLeveragesFailures},
    {&Node::mediumLeveragesSuccess, &Node::mediumLeveragesFailures},
    {&Node::highLeveragesSuccess, &Node::highLeveragesFailures},
};

double SuccessRate(int successes, int failures) {
    return Ratio(successes, successes + failures);
}

// Copies the nodes in map order, so changes to the list do not reach the learner.
std::vector<Node> ListOf(const FootballStrategyLearner::Nodes& nodes) {
    std::vector<Node> list;
    for (const auto& [id, node] : nodes) list.push_back(node);
    return list;
}

}  // namespace

const serial::RecordType FootballStrategyContext::RECORD_TYPE =
    serial::RecordType::Of<FootballStrategyContext>("TorvekEngine20.Models.FootballStrategyContext");
const serial::RecordType FootballStrategyNode::RECORD_TYPE =
    serial::RecordType::Of<FootballStrategyNode>("TorvekEngine20.Models.FootballStrategyNode");
const serial::RecordType FootballStrategyLearner::RECORD_TYPE =
    serial::RecordType::Of<FootballStrategyLearner>("TorvekEngine20.Models.FootballStrategyLearner");

// StrategyId is passed on with its defense offset still in it, which OnGameFinished needs to find
// the side.
void FootballStrategyContext::Fields(serial::Visitor& field) {
    field.Property("StrategyId", StrategyId);
    field.Property("IsSuccess", IsSuccess);
    field.Property("DistanceToGoal", DistanceToGoal);
    field.Property("CurrentDriveNumber", CurrentDriveNumber);
    field.Property("DistanceToTenYards", DistanceToTenYards);
}

// Adds one point for being near the goal and one for a telling down, which gives 0 to 2, the
// leverage constants. With 10 yards to the goal, down 2 and 3 yards to go, both hold and the
// result is 2; with 40 yards to the goal, down 0 and 1 to go, neither does and it is 0. Exactly 15
// yards to the goal earns no point.
int FootballStrategyNode::getLeverageType(const FootballStrategyContext& context) {
    const int toGo = context.DistanceToTenYards;
    const bool isSecondAndLong = context.CurrentDriveNumber == SECOND_DOWN && (toGo == 9 || toGo == 10);
    const bool isThirdAndShort = context.CurrentDriveNumber == THIRD_DOWN && toGo < 4;
    return (context.DistanceToGoal < RED_ZONE) + (isSecondAndLong || isThirdAndShort);
}

void FootballStrategyNode::OnPlay(const FootballStrategyContext& context) {
    // At the limit all counters freeze together, so successes plus failures still equal count, in
    // total and summed over the leverages.
    if (count >= MAX_COUNTED_PLAYS) return;
    const Tally& tally = TALLIES[getLeverageType(context)];
    ++count;
    ++(context.IsSuccess ? successesCount : failuresCount);
    ++(this->*(context.IsSuccess ? tally.successes : tally.failures));
}

double FootballStrategyNode::GetSuccessRate() const {
    return SuccessRate(successesCount, failuresCount);
}

// The mean of the rate at this leverage and the overall rate. A play that worked 3 of 4 times at
// this leverage and 6 of 12 times overall gets (0.75 + 0.5) / 2 = 0.625.
double FootballStrategyNode::GetNodeRating(const FootballStrategyContext& context) const {
    const Tally& tally = TALLIES[getLeverageType(context)];
    return (SuccessRate(this->*tally.successes, this->*tally.failures) + GetSuccessRate()) / 2;
}

std::string FootballStrategyNode::GetDebugKnowledge() const {
    return StringExtensions::format("High leverage: {0}\nMedium leverage: {1}\nLow leverage: {2}\n",
                                    GetNodeRating({10, 3, 3}), GetNodeRating({10, 0, 1}), GetNodeRating({40, 0, 1}));
}

// Only counts are passed on; the rates are worked out from them whenever they are asked for.
void FootballStrategyNode::Fields(serial::Visitor& field) {
    field.Property("StrategyId", StrategyId);
    field("count", count);
    field("successesCount", successesCount);
    field("failuresCount", failuresCount);
    field("highLeveragesSuccess", highLeveragesSuccess);
    field("highLeveragesFailures", highLeveragesFailures);
    field("mediumLeveragesSuccess", mediumLeveragesSuccess);
    field("mediumLeveragesFailures", mediumLeveragesFailures);
    field("lowLeveragesSuccess", lowLeveragesSuccess);
    field("lowLeveragesFailures", lowLeveragesFailures);
}

int FootballStrategyLearner::GetBestStrategy(const FootballStrategyContext& context, bool isOffense) const {
    int bestId = NO_STRATEGY;
    // Below any rate, so even a play that has never worked can be chosen. NO_STRATEGY comes back
    // only when that side has no nodes.
    double bestRating = -1;
    for (const auto& [id, node] : isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode) {
        const double rating = node.GetNodeRating(context);
        // Skipping equal ratings too is what lets the oldest node win a tie.
        if (rating <= bestRating) continue;
        bestId = id;
        bestRating = rating;
    }
    return bestId;
}

// Nodes are stored under the playbook's own id, without the offset: 7 goes to offense play 7, 107
// to defense play 7. GetBestStrategy therefore returns ids that fit the playbook lists for both
// sides.
void FootballStrategyLearner::OnGameFinished(const FootballPlayResults& results) {
    constexpr int OFFSET = FootballStrategyContext::DEFENSE_ID_OFFSET;
    for (const FootballStrategyContext& result : results) {
        const bool isOffense = result.StrategyId < OFFSET;
        const int id = isOffense ? result.StrategyId : result.StrategyId - OFFSET;
        Nodes& nodes = isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode;
        // The second id is the argument for a new node. A node that exists already is kept with
        // its counts.
        nodes.try_emplace(id, id).first.value().OnPlay(result);
    }
}

void FootballStrategyLearner::Reset() {
    mapOffenseStrategyIdAndNode.clear();
    mapDefenseStrategyIdAndNode.clear();
}

std::vector<FootballStrategyNode> FootballStrategyLearner::GetListOffenseNodes() const {
    return ListOf(MapOffenseStrategyIdAndNode());
}

std::vector<FootballStrategyNode> FootballStrategyLearner::GetListDefenseNodes() const {
    return ListOf(MapDefenseStrategyIdAndNode());
}

std::string FootballStrategyLearner::GetDebugKnowledge() const {
    std::string text = "Offense\n";
    for (const auto& [id, node] : mapOffenseStrategyIdAndNode) {
        text += "Node for " + std::to_string(id) + ": " + node.GetDebugKnowledge() + "\n";
    }
    return text;
}

void FootballStrategyLearner::Fields(serial::Visitor& field) {
    field("mapOffenseStrategyIdAndNode", mapOffenseStrategyIdAndNode);
    field("mapDefenseStrategyIdAndNode", mapDefenseStrategyIdAndNode);
}

}  // namespace torvek
