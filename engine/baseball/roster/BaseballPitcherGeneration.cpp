/*
 * Invents a believable past for a new pitcher and adjusts it for prodigies, university training
 * and deliberately weak players. A coefficient sets his quality: it raises strikeouts and lowers
 * hits, and runs and home runs follow from the hits. Level and role have to be set first, then
 * innings, then the record, because each step builds on the one before. The ERA is noted last,
 * once the figures are in place.
 */
#include <algorithm>
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/baseball/roster/ProdigyTalent.h"
#include "engine/core/model/UniversityData.h"

namespace torvek {
namespace {

constexpr double HITS_PLUS_COEFF = 1.9;  // hits an inning and the level coefficient add up to this
constexpr double FILLER_EXTRA_HITS = 0.25;
constexpr double INNINGS_PER_START = 7;
constexpr double RUNS_PER_HIT = 0.39;
constexpr double HOMERUNS_PER_HIT = 0.09;
constexpr double REALLY_BAD_RUNS_FACTOR = 1.5;
constexpr double PRODIGY_HITS_PER_INNING = 1.2;

double UsualCareerInnings(int level) {
    switch (level) {
        case SportsPlayer::PLAYER_LEVEL_ROOKIE: return 110;
        case SportsPlayer::PLAYER_LEVEL_ELITE: return 660;
        case SportsPlayer::PLAYER_LEVEL_ALL_STAR: return 770;
        default: return BaseballGameConsts::AVG_PLAYED_INNINGS_PITCHERS;
    }
}

}  // namespace

std::shared_ptr<BaseballPitcher> BaseballPitcher::generatePitcher(std::string name, int level, bool isStarter,
                                                                  double coeffArg) {
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->name = std::move(name);
    pitcher->playerLevel = level;
    pitcher->isStarter = isStarter;

    const double coeff = coeffArg > 0 ? coeffArg : pitcher->GetCoeffByLevel();
    // A coefficient of 0.9 means 1.0 hits an inning. The comparison is exact, so the extra 0.25
    // applies only when the caller passes ROOKIE_LEVEL_COEFF itself; a value taken from the level
    // never triggers it.
    const double hitsCoeff = HITS_PLUS_COEFF - coeff + (coeffArg == ROOKIE_LEVEL_COEFF ? FILLER_EXTRA_HITS : 0);
    pitcher->MakeUpWorkload(hitsCoeff);
    pitcher->MakeUpRecord(coeff, hitsCoeff);
    // By the hits that he allows, on purpose: the rawer a rookie, the more he can grow.
    pitcher->DrawRookiePotential(hitsCoeff);
    pitcher->DrawHand();
    pitcher->OnPlayerGenerated(false);
    return pitcher;
}

void BaseballPitcher::MakeUpWorkload(double hitsCoeff) {
    const double innings = UsualCareerInnings(playerLevel) * DrawVariation();
    if (isStarter) {
        initialInningsPlayed = innings;
        initialGames = innings / INNINGS_PER_START * DrawVariation();
        initialWins = ToInt(DrawVariation() * hitsCoeff * (initialGames * 0.5));
        // Every start ends in a decision: whatever isn't a win is a loss.
        initialLoses = ToInt(initialGames - initialWins);
    } else {
        // Half the innings spread over a quarter as many games makes two innings an appearance. A
        // rookie has about 55 innings in 27 games before variation.
        initialInningsPlayed = innings * 0.5;
        initialGames = innings * 0.25;
        initialSavesAttempts = ToInt(initialGames * 0.5 * DrawVariation());
        const int usualSaves = initialSavesAttempts / 2;
        initialSaves = ToInt(DrawVariation() * hitsCoeff * usualSaves);
    }
}

void BaseballPitcher::MakeUpRecord(double coeff, double hitsCoeff) {
    using namespace BaseballGameConsts;
    // With every draw at 1, an elite starter with 660 innings and 1.0 hits an inning allows 660
    // hits, 257 runs and 59 home runs, an ERA of about 3.5. Each call to DrawVariation() is a
    // fresh draw, so the figures stray independently.
    initialHits = ToInt(hitsCoeff * initialInningsPlayed * DrawVariation());
    initialBaseOnBall = ToInt(DrawVariation() * initialInningsPlayed * OUTS_PER_INNING * LEAGUE_BB);
    // Runs and home runs use the hits already drawn, so a pitcher who is hit hard also concedes
    // more.
    initialRuns = ToInt(DrawVariation() * initialHits * RUNS_PER_HIT);
    initialHomeruns = ToInt(DrawVariation() * initialHits * HOMERUNS_PER_HIT);
    initialStrikeouts = ToInt(coeff * initialInningsPlayed * DrawVariation());
}

void BaseballPitcher::OnPlayerGenerated(bool /*isRealPlayer*/) {
    // Era() isn't finite without innings, and that must not end up in the field.
    BaseCareerEra = inningsPlayed() > 0 ? Era() : 0;
}

void BaseballPitcher::SetStatsFromProdigy(const ProdigyTalent& character) {
    BaseballPlayer::SetStatsFromProdigy(character);
    // Hits are replaced while walks and strikeouts are adjusted, so he needs a generated record
    // first. With 110 innings and a Skill1 of 5000 he gets 132 - 10 = 122 hits.
    initialHits = ToInt(PRODIGY_HITS_PER_INNING * initialInningsPlayed - character.Skill1 / 500.0);
    initialBaseOnBall = std::max(0, ToInt(initialBaseOnBall - character.Skill2 / 5.0));
    initialStrikeouts += character.Skill3;
}

void BaseballPitcher::ApplyUniversitySpecialty(int strategy) {
    switch (strategy) {
        case UniversityData::STRATEGY_DEFENSE: ApplyDefenseSpecialty(); break;
        // Fewer hits and home runs are better for a pitcher, hence the minus signs; 120 hits lose
        // 6.
        case UniversityData::STRATEGY_PITCHING: increaseInitialHitsForRookie(-SpecialtyShare(initialHits)); break;
        case UniversityData::STRATEGY_COMMAND: increaseInitialHrForRookie(-SpecialtyShare(initialHomeruns)); break;
        case UniversityData::STRATEGY_STRIKEOUTS:
            increaseInitialStrikeoutsForRookie(SpecialtyShare(initialStrikeouts));
            break;
        default: break;
    }
}

void BaseballPitcher::MakeReallyBad() {
    initialRuns = ToInt(initialRuns * REALLY_BAD_RUNS_FACTOR);
}

}  // namespace torvek
