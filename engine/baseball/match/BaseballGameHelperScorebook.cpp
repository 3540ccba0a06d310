/*
 * Turns a game's hit records back into scores, stat lines and notable players. Records are grouped
 * by inning and read in their stored order, which decides whose play an entry is. A batter is
 * found by the id on each record of his own team. A pitcher is found through the PITCHING records
 * in the other team's book, which carry his id in the hitter's place, and the plays that follow
 * count against him. The starter's score, the no-hitter check and the notable pitcher all rest on
 * the record that opens the first inning.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/match/BaseballGameHelper.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/core/util/Strings.h"
#include "platform/Log.h"

namespace torvek::BaseballGameHelper {
namespace {

constexpr int BATTER_BASE_SCORE = 40;
constexpr int STARTER_BASE_SCORE = 50;
constexpr int EARLY_INNINGS_COUNT = 4;
constexpr int SCORE_PER_EARLY_INNING = 3;
constexpr int SCORE_PER_LATE_INNING = 5;

// Results that aren't listed, a strikeout among them, leave the score alone.
int BatterScoreFor(int result) {
    switch (result) {
        case GameHit::OUT: return -2;
        case GameHit::WALK:
        case GameHit::SINGLE:
        case GameHit::DOUBLE:
        case GameHit::TRIPLE:
        case GameHit::STEAL: return 2;
        case GameHit::HOMERUN: return 6;
        case GameHit::RUN: return 3;
        default: return 0;
    }
}

// A point for each base of a hit, and one for a run.
int NotabilityOf(const GameHit& record) {
    // This relies on the codes running without a gap from SINGLE to HOMERUN, so that a double
    // gives 2 and a home run 4.
    if (record.IsHit()) return record.result - GameHit::SINGLE + 1;
    return record.result == GameHit::RUN ? 1 : 0;
}

// Null when there is no first inning.
const GameHit* FindOpeningRecord(const HitResults& records) {
    // Innings are keyed from 1. The pointer leads into the caller's records and holds only as long
    // as they do.
    const auto first = records.find(1);
    return first == records.end() || first->second.empty() ? nullptr : &first->second.front();
}

// The line of whoever opened the first inning. Without one there is nothing to read, which is an error.
std::optional<PitchingLine> ReadStarterLine(const HitResults& records) {
    if (const GameHit* opening = FindOpeningRecord(records)) return GetPitchingLine(opening->hitterId, records);
    Logger::LogException(std::runtime_error("The game has no first inning"));
    return std::nullopt;
}

}  // namespace

// A single, a steal, a run and an out give 40 + 2 + 2 + 3 - 2 = 45.
int getGameScoreForBatter(std::string_view batterId, const HitResults& hitResults) {
    int score = BATTER_BASE_SCORE;
    for (const auto& [inning, records] : hitResults) {
        for (const GameHit& record : records) {
            if (record.hitterId == batterId) score += BatterScoreFor(record.result);
        }
    }
    return score;
}

BattingLine GetBattingLine(std::string_view batterId, const HitResults& hitResults) {
    BattingLine line;
    for (const auto& [inning, records] : hitResults) {
        bool isOnBase = false;  // an OUT is then a runner's, and no at-bat
        for (const GameHit& record : records) {
            if (record.hitterId != batterId) continue;
            const int result = record.result;
            const bool hasReached = record.IsHit() || result == GameHit::ERROR;
            // A single followed by an OUT in the same inning is one at-bat, since the batter was
            // put out as a runner. An OUT followed by a single is two. Walks and sacrifices count
            // as none.
            line.atBats += hasReached || result == GameHit::STRIKEOUT || (result == GameHit::OUT && !isOnBase);
            line.hits += record.IsHit();
            line.runs += result == GameHit::RUN;
            line.homeruns += result == GameHit::HOMERUN;
            line.walks += result == GameHit::WALK;
            // A RUN or an OUT clears the flag, so a second turn in the same inning is counted
            // afresh.
            isOnBase = hasReached || result == GameHit::WALK || result == GameHit::STEAL;
        }
    }
    return line;
}

std::string getNotableBatter(const HitResults& hitResults) {
    // The keys are views of ids inside hitResults, so the chosen one is copied into a string on
    // return.
    OrderedMap<std::string_view, int> points;
    for (const auto& [inning, records] : hitResults) {
        for (const GameHit& record : records) {
            if (NotabilityOf(record) > 0) points[record.hitterId] += NotabilityOf(record);
        }
    }
    return std::string(ListExtensions::MaxByOrDefault(points, [](const auto& entry) { return entry.second; }).first);
}

std::pair<std::shared_ptr<BaseballBatter>, BattingLine> findNotableBatter(const BaseballTeam& winnerTeam,
                                                                          const HitResults& hitResults) {
    const std::string batterId = getNotableBatter(hitResults);
    // The records must be those of the winner's own batting, because the id found in them is
    // looked up in that team.
    return {winnerTeam.getBatterById(batterId), GetBattingLine(batterId, hitResults)};
}

std::string getGameStatsForBatter(std::string_view format, const BaseballBatter& batter, const HitResults& hitResults) {
    const BattingLine line = GetBattingLine(batter.id, hitResults);
    return StringExtensions::format(format, line.atBats, line.hits, line.runs, line.homeruns, line.walks);
}

PitchingLine GetPitchingLine(std::string_view pitcherId, const HitResults& hitResults) {
    PitchingLine line;
    for (const auto& [inning, records] : hitResults) {
        int outs = 0;
        for (const GameHit& record : records) {
            // Another pitcher's marker ends the inning for this count. Someone who comes in after
            // it gets nothing from that inning, even if his own marker follows.
            if (record.result == GameHit::PITCHING && record.hitterId != pitcherId) break;
            outs += record.isOut();
            line.inningsStarted += record.result == GameHit::PITCHING;
            line.hits += record.IsHit();
            line.runs += record.result == GameHit::RUN;
            line.walks += record.result == GameHit::WALK;
            line.strikeouts += record.result == GameHit::STRIKEOUT;
        }
        // One play may put out more runners than the inning needed.
        line.outs += std::min(outs, BaseballGameConsts::OUTS_PER_INNING);
    }
    return line;
}

int getGameScoreForStarter(const HitResults& records) {
    const auto line = ReadStarterLine(records);
    if (!line) return 0;
    // Seven innings started split into 4 early and 3 late ones. With 6 strikeouts, 5 hits, 2 runs
    // and 1 walk the score is 50 + 12 + 15 + 6 - 10 - 8 - 1 = 64.
    const int earlyInnings = std::min(line->inningsStarted, EARLY_INNINGS_COUNT);
    const int lateInnings = line->inningsStarted - earlyInnings;
    return STARTER_BASE_SCORE + SCORE_PER_EARLY_INNING * earlyInnings + SCORE_PER_LATE_INNING * lateInnings +
           line->strikeouts - 2 * line->hits - 4 * line->runs - line->walks;
}

std::pair<bool, bool> isNoHitterOrPerfectGame(const HitResults& records, BaseballPitcher& pitcher, bool addStats) {
    const auto line = ReadStarterLine(records);
    // The count must match exactly, so a starter who also began an extra inning gets neither the
    // answers nor the credits.
    if (!line || line->inningsStarted != BaseballGameConsts::INNINGS_PER_MATCH) return {false, false};
    if (addStats) {
        pitcher.increaseSeasonCompleteGames();
        if (line->runs == 0) pitcher.increaseSeasonShutouts();
    }
    // An error does not spoil a perfect game, on purpose: it is not the pitcher's.
    return {line->hits == 0, line->hits == 0 && line->walks == 0};
}

std::pair<std::shared_ptr<BaseballPitcher>, PitchingLine> findNotablePitcher(const BaseballTeam& winnerTeam,
                                                                             const HitResults& hitResults) {
    const GameHit* opening = FindOpeningRecord(hitResults);
    // The result is then a null pitcher with an all-zero line.
    if (!opening) return {};
    // The pitcher who opened the game is chosen however he did, and hitResults must be the losing
    // side's batting for his id to belong to winnerTeam.
    return {winnerTeam.getPitcherById(opening->hitterId), GetPitchingLine(opening->hitterId, hitResults)};
}

std::string getGameStatsForPitcher(std::string_view format, const BaseballPitcher& pitcher,
                                   const HitResults& hitResults) {
    const PitchingLine line = GetPitchingLine(pitcher.id, hitResults);
    return StringExtensions::format(format, Strings::formatInningsPitcher(line.Innings()), line.hits, line.runs,
                                    line.walks, line.strikeouts);
}

}  // namespace torvek::BaseballGameHelper
