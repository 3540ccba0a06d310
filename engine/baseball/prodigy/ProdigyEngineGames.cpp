// The prodigy's school games: his own line, the score, and what the game earns him.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/baseball/prodigy/ProdigyEngine.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek {
namespace {

constexpr double SCORE_SCALE = 10;
constexpr int MOST_GAMES_TOWARDS_EVENT = 4;
constexpr int MOST_PRODIGY_POINTS = 32;
constexpr int MOST_SKILL_POINTS = 20;

// What his equipment adds to each of his four skills.
using Bonuses = std::array<int, 4>;

// A game's line, its runs for the prodigy's side or against it, and its game score.
struct ScoringLine {
    std::string line;
    int runs = 0;
    int gameScore = 0;
};

ScoringLine GeneratePitcherScoringLine(ProdigyCharacter& character, const Bonuses& bonus) {
    const int difficulty = character.Level;
    // The step by which skills are divided grows with the school year: 5 at level 0 and 20 at
    // level 3. A skill of 40 therefore takes 8 runs off the draw in the first year and 2 in the
    // fourth.
    const int skillStep = 5 * difficulty + 5;
    const int runs0 = std::max(0, RandomExtension::NextInt(0, 9) - (character.Skill1 + bonus[0]) / skillStep);
    int defense = character.Skill4 + bonus[3];
    // The test keeps level 0 from dividing by zero. There a defense of 50 is compared with the
    // roll as it is.
    if (difficulty > 0) defense /= 25 * difficulty;
    const int runs = RandomExtension::RollD100() < defense ? std::max(0, runs0 - 1) : runs0;
    // Hits are drawn from at least one run, so even a game without runs has some.
    const int hits = std::max(0, ToInt(RandomExtension::NextDouble(1.0, 2.5) * std::max(1, runs)));
    // Each run allowed costs him an inning, down to one: a draw of 8 with 3 runs leaves 5.
    const int innings = std::max(1, RandomExtension::NextInt(3, 9) - runs);
    const int walks = std::max(0, RandomExtension::NextInt(0, 5) - (character.Skill2 + bonus[1]) / skillStep);
    // The inner division is between integers, so a skill below one step brings no strikeouts at
    // all.
    const int strikeouts = ToInt(RandomExtension::NextDouble(0.0, 2.0) * ((character.Skill3 + bonus[2]) / skillStep));

    // These are his season totals. The bullpen's runs are drawn afterwards and stay out of them
    // and out of his game score; they count for the opponent's score alone.
    character.Runs += runs;
    character.Innings += innings;
    character.Hits += hits;
    character.Strikeouts += strikeouts;
    character.Walks += walks;

    // The bullpen gives up a few more once he has left.
    constexpr int COMPLETE_GAME = 9;
    const int bullpenRuns = innings < COMPLETE_GAME ? RandomExtension::NextInt(0, 3) : 0;
    return {.line = StringExtensions::format("{0}IP {1}H {2}R {3}BB {4}K", innings, hits, runs, walks, strikeouts),
            .runs = runs + bullpenRuns,
            .gameScore = 3 * innings + strikeouts + 2 * std::max(0, innings - 4) - 4 * runs - 2 * hits - walks + 50};
}

ScoringLine GenerateBatterScoringLine(ProdigyCharacter& character, const Bonuses& bonus) {
    const int step = character.Level + 1;
    const int hitting = character.Skill1 + bonus[0];
    const int atBats0 = RandomExtension::NextInt(3, 5);
    // Hitting 50 gives 0.2 + 0.2 = 0.4 at level 0. At level 1 it is halved to 25, and the chance
    // is 0.3.
    const double chanceOfHit = (hitting / step) / 25.0 / 10.0 + 0.2;
    int hits0 = 0;
    for (int atBat = 0; atBat < atBats0; ++atBat) hits0 += RandomExtension::NextDouble() < chanceOfHit;

    // One roll settles home runs, walks and steals together, so a low roll is good for all three.
    const int roll = RandomExtension::RollD100();
    const int power = (character.Skill2 + bonus[1]) / step;
    // The rarest result is tested first. With power 60, a roll of 5 gives three home runs (6 > 5),
    // 10 gives two (12 > 10), 40 gives one and 60 none.
    const int homeruns = power / 10 > roll ? 3 : power / 5 > roll ? 2 : roll < power ? 1 : 0;
    const int walks = hitting / 5 > roll ? 2 : roll < hitting / 3 ? 1 : 0;
    // The parts are drawn apart and have to be made to agree: a home run is also a hit, and there
    // are never fewer at-bats than hits. Four at-bats with 2 walks and 3 home runs become 3 hits
    // in 3 at-bats.
    const int hits = std::max(hits0, homeruns);
    const int atBats = std::max(atBats0 - walks, hits);
    const int speed = character.Skill3 + bonus[2];
    const int steals = speed / 10 > roll ? 3 : (speed / step) / 5 > roll ? 2 : roll < speed / step ? 1 : 0;

    character.AtBat += atBats;
    character.Hits += hits;
    character.Walks += walks;
    character.Steals += steals;
    character.Homeruns += homeruns;
    return {.line = StringExtensions::format("{0}AB {1}H {2}HR {3}BB {4}SB", atBats, hits, homeruns, walks, steals),
            .runs = homeruns,
            .gameScore = 3 * hits + 6 * homeruns + 2 * (walks + steals) - 2 * (atBats - walks - hits) + 40};
}
}  // namespace

// Plays one game from start to end: his line, the score, the rewards, then the time of the next
// game. The save comes last, so that it stores all of it.
void ProdigyEngine::SimulateGame(ProdigyCharacter& character) {
    const Bonuses bonus = {GetItemsBonus(character, 0), GetItemsBonus(character, 1), GetItemsBonus(character, 2),
                           GetItemsBonus(character, 3)};
    const ProdigyCurve& scoring = Metadata().SimulationScoringCurve;
    // A uniform draw goes through the tuning curve and is scaled by ten, so a curve value of 0.4
    // means 4 runs.
    const auto scoringDraw = [&] { return ToInt(scoring.Evaluate(RandomExtension::NextDouble()) * SCORE_SCALE); };

    auto result = std::make_shared<ProdigyGameResult>();
    result->WasProdigyHome = RandomExtension::GetRandomBool();
    const ScoringLine line = character.IsPitcher() ? GeneratePitcherScoringLine(character, bonus)
                                                   : GenerateBatterScoringLine(character, bonus);
    result->ProdigyScoringLine = line.line;
    result->GameScore = line.gameScore;

    int ownRuns = 0;
    int opponentRuns = 0;
    // A pitcher's line settles what the opponent scores, and the curve draws his own side's runs.
    // A batter's home runs count one run each on top of his side's draw, and the opponent has a
    // draw of its own.
    if (character.IsPitcher()) {
        ownRuns = scoringDraw();
        opponentRuns = line.runs;
    } else {
        ownRuns = line.runs + scoringDraw();
        opponentRuns = scoringDraw();
        // Skill and bonus of 100 give 4 at level 0 and 2 at level 1, compared with the roll for
        // one run saved.
        const int defense = (character.Skill4 + bonus[3]) / (25 * character.Level + 25);
        if (RandomExtension::RollD100() < defense) opponentRuns = std::max(0, opponentRuns - 1);
    }
    // The extra run goes to the prodigy's side, so 3 to 3 becomes a win by 4 to 3. It has to be
    // added before the runs are handed out as home and visitor scores.
    if (ownRuns == opponentRuns) ++ownRuns;  // school games are never drawn
    result->HomeScore = result->WasProdigyHome ? ownRuns : opponentRuns;
    result->VisitorScore = result->WasProdigyHome ? opponentRuns : ownRuns;
    result->OpponentTeamName = textEngine.ProceduralTextMetadata.value().ListSportsTeamNames.GenerateText();

    // The reward asks the result whether he won, so both scores have to be in it by now.
    GiveRewardAfterGame(character, *result, result->GameScore);
    character.LastGameResult = result;

    // The wait counts from this moment, not from the time at which the game was due.
    character.NextGameTime = HoursFromNow(Metadata().TimeBetweenGames);
    // GenerateEventIfNeeded multiplies this count by a probability, so the cap also limits how
    // likely an event can become.
    character.GamesSinceLastPotentialEvent =
        std::min(MOST_GAMES_TOWARDS_EVENT, character.GamesSinceLastPotentialEvent + 1);
    ++character.GamesPlayedThisSeason;
    SaveProdigy();
}

// Rewards grow with the school year, up to a ceiling.
void ProdigyEngine::GiveRewardAfterGame(ProdigyCharacter& character, ProdigyGameResult& result, int gamescore) const {
    // A curve value of 0.1 is worth 10 points at level 0 and 12 at level 2.
    const int scale = 10 * character.Level + 100;
    const double share = gamescore / 100.0;
    const int win = result.HasPlayerWon() ? 1 : 0;
    // The point for a win is added after the ceiling, so a win can bring 33 prodigy points, and 21
    // skill points below.
    result.ProdigyPointsReward =
        std::min(MOST_PRODIGY_POINTS, ToInt(Metadata().RewardProdigyPointsCurve.Evaluate(share) * scale)) + win;
    result.ProdigySkillsReward =
        std::min(MOST_SKILL_POINTS, ToInt(Metadata().RewardSkillsPointsCurve.Evaluate(share) * scale)) + win;
    character.AddProdigyPoints(result.ProdigyPointsReward);
    character.AddSkillPoints(result.ProdigySkillsReward);
}

}  // namespace torvek
