/*
 * Creates batters with an invented past record, and adjusts that record for prodigies and
 * university specialties. One coefficient drives generation: it scales at-bats and hits, and most
 * other figures are then derived from those, with random variation on top. The order matters,
 * because games come from at-bats, extra-base hits from hits, and BaseCareerOps from the finished
 * record.
 */
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/ProdigyTalent.h"
#include "engine/core/model/UniversityData.h"
#include "engine/core/util/RandomExtension.h"

namespace torvek {
namespace {

using namespace BaseballGameConsts;

constexpr double ROOKIE_DISCOUNT = 0.95;
constexpr double HITS_PER_RUN = 2.5;
constexpr int HITS_PER_RBI = 2;
constexpr int LAST_DESIGNATED_HITTER_ROLL = 6;
constexpr int SWITCH_HITTER_BELOW_ROLL = 2;
constexpr double PRODIGY_BASE_AVERAGE = 0.22;

}  // namespace

std::shared_ptr<BaseballBatter> BaseballBatter::generateBatter(std::string name, std::string_view position, int level,
                                                               double initialCoeff) {
    auto batter = std::make_shared<BaseballBatter>();
    batter->name = std::move(name);
    batter->playerLevel = level;
    batter->preferedPosition = position;

    // A positive coefficient from the caller is taken as it is, without the rookie discount. Zero
    // or less means that it is derived from the level.
    const double coeff =
        initialCoeff > 0 ? initialCoeff : batter->GetCoeffByLevel() * (batter->IsRookie() ? ROOKIE_DISCOUNT : 1);
    batter->MakeUpRecord(coeff);
    batter->DrawHand();
    batter->DrawRookiePotential(coeff);
    // Overrides the requested position after the record is made up, which does not depend on the
    // position.
    if (RandomExtension::NextInt(0, 100) <= LAST_DESIGNATED_HITTER_ROLL) batter->preferedPosition = DH_POSITION;
    // Comes after MakeUpRecord because it stores CareerOps() as the batter's baseline; earlier,
    // that would be the OPS of an empty record.
    batter->OnPlayerGenerated(false);
    return batter;
}

void BaseballBatter::MakeUpRecord(double coeff) {
    initialAtBat = ToInt(coeff * AVG_AT_BAT * DrawVariation());
    // The draw starts at 2, so the division below cannot be by zero. With 400 at-bats at 3 per
    // game, he gets 133 games.
    const int atBatsPerGame = RandomExtension::NextInt(2, 4);
    const int games = initialAtBat / atBatsPerGame;
    initialGames = games;

    initialHits = ToInt(coeff * AVG_AVG * DrawVariation() * initialAtBat);
    initialDoubleHits = ToInt(initialHits * LEAGUE_DOUBLE);
    initialTripleHits = ToInt(initialHits * LEAGUE_TRIPLE);
    initialRuns = ToInt(DrawVariation() * initialHits / HITS_PER_RUN);
    initialHomeruns = ToInt(initialHits * LEAGUE_HR * DrawVariation());
    // Integer division drops the half: 101 hits give a usual 50 before variation.
    const int usualRbi = initialHits / HITS_PER_RBI;
    initialRbi = ToInt(DrawVariation() * usualRbi);
    initialBaseOnBall = ToInt(games * AVERAGE_BB_PER_GAME * DrawVariation());

    // The coefficient counts in the attempts and again in the steals, so steals grow roughly with
    // its square.
    initialStealsAttempts = ToInt(coeff * games * LEAGUE_STEALS_ATTEMPTS * DrawVariation());
    const float usualSteals = static_cast<float>(initialStealsAttempts) * LEAGUE_STEALS_SUCCESS;
    initialSteals = ToInt(coeff * DrawVariation() * usualSteals);

    // Extra-base hits come off twice, on purpose: a slugger strikes out a little less.
    const int outs = initialAtBat - initialHits - initialDoubleHits - initialTripleHits - initialHomeruns;
    // Turns the coefficient around, so that better batters strike out less: 1.2 gives a factor of
    // 0.8, while 0.8 gives 1.2.
    initialStrikeouts = ToInt((2 - coeff) * DrawVariation() * LEAGUE_STRIKEOUTS * outs);
}

// A real player keeps the switch-hitter flag he came with, and no roll is made for him.
void BaseballBatter::OnPlayerGenerated(bool isRealPlayer) {
    if (!isRealPlayer && RandomExtension::RollD100() < SWITCH_HITTER_BELOW_ROLL) IsSwitchHitter = true;
    BaseCareerOps = CareerOps();
}

void BaseballBatter::SetStatsFromProdigy(const ProdigyTalent& character) {
    BaseballPlayer::SetStatsFromProdigy(character);
    // Needs initialAtBat to be filled in already. A Skill1 of 80 makes a .300 average, about 150
    // hits in 500 at-bats. It precedes the lines below, which take their shares from the new hits.
    initialHits = ToInt((character.Skill1 / 1000.0 + PRODIGY_BASE_AVERAGE) * initialAtBat);

    const double power = character.Skill2 / 1000.0;
    initialDoubleHits = ToInt((power + LEAGUE_DOUBLE) * initialHits);
    initialTripleHits = ToInt((power + LEAGUE_TRIPLE) * initialHits);
    initialHomeruns = ToInt((power + LEAGUE_HR) * initialHits);
    // Dividing by 101 keeps a skill of 100 just short of stealing on every attempt.
    initialSteals = ToInt(character.Skill3 / 101.0 * initialStealsAttempts);
}

// Switches on the UniversityData constants, not the batter's own STRATEGY_ ones. The first three
// cases add a share of the current figure, and an unknown strategy changes nothing.
void BaseballBatter::ApplyUniversitySpecialty(int strategy) {
    switch (strategy) {
        case UniversityData::STRATEGY_CONTACT: increaseInitialHitsForRookie(SpecialtyShare(initialHits)); break;
        case UniversityData::STRATEGY_POWER: increaseInitialHrForRookie(SpecialtyShare(initialHomeruns)); break;
        case UniversityData::STRATEGY_SPEED: IncreaseInitialStealsForRookie(SpecialtyShare(initialSteals)); break;
        case UniversityData::STRATEGY_DEFENSE: ApplyDefenseSpecialty(); break;
        default: break;
    }
}

}  // namespace torvek
