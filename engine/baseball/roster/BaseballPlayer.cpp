/*
 * Holds what batters and pitchers share: counters, titles, defence, training and ageing. Each
 * count is kept as a career part and a season part, and the end of a season moves the second into
 * the first. Unused potential then becomes PotentialBonus, and after it runs out age takes some
 * back. Several rules here call GetPlayerRating() or GetPlayerPrice(), which the derived classes
 * answer in their own way.
 */
#include "engine/baseball/roster/BaseballPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/baseball/BaseballGameConsts.h"
#include "engine/baseball/roster/ProdigyTalent.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MIN_NATURAL_DEFENSE = 20;
constexpr int MAX_NATURAL_DEFENSE = 99;
constexpr int PERSONALITY_COUNT = 6;
constexpr double SPECIALTY_SHARE = 0.05;

constexpr int TOP_INTERNATIONAL_RATING = 90;
constexpr int RATING_PER_INTERNATIONAL_PRICE = 3;
constexpr int MIN_INTERNATIONAL_PRICE = 2;
constexpr int RETIRES_BELOW_PRICE = 2;
constexpr int POPULARITY_FOR_MVP_RACE = 2;

constexpr int DEFENSE_DECLINE = 5;
constexpr int CHANCE_OF_EARLY_DEFENSE_DECLINE = 50;
constexpr int SURE_DEFENSE_DECLINE_ABOVE_AGE = 33;
constexpr int STEEP_DECLINE_ABOVE_AGE = 34;
constexpr int STEEP_DECLINE = 2;

constexpr int DEFENSE_TRAINING_GAIN = 10;
constexpr int HITS_PRICE_STEP = 75;
constexpr int ALL_STAR_HITS_PRICE_STEP = 50;
constexpr int MIN_DEFENSE_PRICE = 300;
constexpr int MAX_DEFENSE_PRICE = 7000;

}  // namespace

const serial::RecordType BaseballPlayer::RECORD_TYPE =
    serial::RecordType::Of<BaseballPlayer>("TorvekEngine20.Models.BaseballPlayer");

BaseballPlayer::BaseballPlayer() : DefenseRating(RandomExtension::NextInt(MIN_NATURAL_DEFENSE, MAX_NATURAL_DEFENSE)) {
    personality = RandomExtension::NextInt(1, PERSONALITY_COUNT);
}

double BaseballPlayer::DrawVariation() {
    return RandomExtension::NextDouble(GENERATE_MIN_AMPLITUDE, GENERATE_MAX_AMPLITUDE);
}

int BaseballPlayer::SpecialtyShare(int total) {
    return ToInt(total * SPECIALTY_SHARE);
}

void BaseballPlayer::DrawHand() {
    // Otherwise the hand keeps the value it already had.
    if (RandomExtension::NextInt(0, 10) <= 3) hand = HAND_LEFT;
}

void BaseballPlayer::DrawRookiePotential(double coeff) {
    if (!IsRookie()) return;
    GeneratePotential();
    // Exactly 1 adds one point, up to one below the maximum; more than 1 adds two, up to the
    // maximum; less leaves the draw as it is. Pitchers pass their hits coefficient here.
    if (coeff == 1) potential = std::min(MAX_POTENTIAL - 1, potential + 1);
    if (coeff > 1) potential = std::min(MAX_POTENTIAL, potential + 2);
}

void BaseballPlayer::SetStatsFromProdigy(const ProdigyTalent& character) {
    IsProdigy = true;
    DefenseRating = character.Skill4;
}

void BaseballPlayer::ApplyDefenseSpecialty() {
    DefenseRating += DEFENSE_TRAINING_GAIN;
}

int BaseballPlayer::getInternationalPrice() const {
    // Every full three points below 90 take one off the price: a rating of 80 falls short by 10
    // and costs 3 less. Ratings above 90 earn nothing extra, and the price never drops below 2.
    const int shortfall = std::max(0, TOP_INTERNATIONAL_RATING - GetPlayerRating());
    return std::max(MIN_INTERNATIONAL_PRICE,
                    BaseballGameConsts::INTERNATIONAL_PLAYER_PRICE - shortfall / RATING_PER_INTERNATIONAL_PRICE);
}

// The last three seasons, the latest counting most, drawn a little towards nothing and corrected for his age.
double BaseballPlayer::GetProjectedWar() const {
    // The indexes below need three entries. Seasons worth 2, 3 and then 4 weigh 0.2 + 0.9 + 2.4 =
    // 3.5, which shrinks to 2.8; a player three years short of AGE_OLD_PLAYER gets 0.3 more, and
    // one beyond it loses by the same rule.
    if (ListSeasonWars.size() < 3) return 0;
    const auto latest = ListSeasonWars.rbegin();
    const double weighted = 0.1 * latest[2] + 0.3 * latest[1] + 0.6 * latest[0];
    return 0.8 * weighted + 0.1 * (BaseballGameConsts::AGE_OLD_PLAYER - age);
}

bool BaseballPlayer::ShouldRetireBecauseOfPerformance() const {
    return GetPlayerPrice() < RETIRES_BELOW_PRICE;
}

bool BaseballPlayer::HasTitle(int title) const {
    return ListExtensions::Contains(listTitles, title);
}

bool BaseballPlayer::HasAnyTitle(std::initializer_list<int> titles) const {
    return std::ranges::find_first_of(listTitles, titles) != listTitles.end();
}

void BaseballPlayer::addTitle(int title) {
    SportsPlayer::addTitle(title);
    // The level is set on the spot, and the popularity is granted again with every such title.
    if (title == TITLE_MVP_CANDIDATE || title == TITLE_MVP) {
        playerLevel = PLAYER_LEVEL_ALL_STAR;
        AddPopularity(POPULARITY_FOR_MVP_RACE);
    }
}

void BaseballPlayer::becomesAllStar() {
    SportsPlayer::becomesAllStar();
    addTitle(TITLE_ALL_STAR);
}

void BaseballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int /*gameScore*/) {
    if (wasPlaying) {
        // The game is counted before titles are checked, so the check already sees it.
        ++seasonGames;
        addOrRemoveMorale(hasTeamWon ? GameConsts::MORAL_WIN_BONUS : GameConsts::MORAL_LOSS_MALUS);
        checkForTitles();
    } else {
        addOrRemoveEnergy(GameConsts::ENERGY_REST_BONUS);
    }
    // Injuries are handled whether he played or rested, and the flag passes on which it was.
    RestForInjury(wasPlaying);
}

void BaseballPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    initialRuns += std::exchange(seasonRuns, 0);
    initialHits += std::exchange(seasonHits, 0);
    initialBaseOnBall += std::exchange(seasonWalks, 0);
    initialHomeruns += std::exchange(seasonHomeruns, 0);
    initialStrikeouts += std::exchange(seasonStrikeouts, 0);
    SeasonErrors = 0;
    // Counters are folded in either way, but a pre-season update leaves growth and ageing out.
    if (!fromPreSeason) GrowOrDecline();
    // It stands last, so nothing earlier in the update can leave a holder of the title at a lower
    // level.
    if (HasTitle(TITLE_ALL_STAR)) playerLevel = PLAYER_LEVEL_ALL_STAR;
}

// Age takes its toll only once his potential is used up.
void BaseballPlayer::GrowOrDecline() {
    // A potential of 3 lasts three seasons, each adding one to PotentialBonus, and even an old
    // player doesn't decline in those years.
    if (potential > 0) {
        --potential;
        ++PotentialBonus;
        return;
    }
    if (age <= BaseballGameConsts::AGE_OLD_PLAYER) return;

    potential = 0;
    --PotentialBonus;
    // Past 33 the loss is certain, for legends too. Before that a legend is spared, and anyone
    // else loses the points about half the time.
    if (age > SURE_DEFENSE_DECLINE_ABOVE_AGE ||
        (!IsLegendary() && RandomExtension::RollD100() < CHANCE_OF_EARLY_DEFENSE_DECLINE)) {
        DefenseRating -= DEFENSE_DECLINE;
    }
    DefenseRating = std::max(MIN_DEFENSE_RATING, DefenseRating);
    // From 35 on a season costs three points of PotentialBonus in all: the one above and these
    // two.
    if (age > STEEP_DECLINE_ABOVE_AGE) PotentialBonus -= STEEP_DECLINE;
}

bool BaseballPlayer::CanBeTrained() const {
    return !IsLegendary() && TrainingBonus < GameConsts::TRAINING_MAX_LEVEL;
}

void BaseballPlayer::AddOrRemoveHitsBonus(double bonus) {
    constexpr double LIMIT = BaseballGameConsts::MAX_BONUS_HITS;
    BonusHits = std::clamp(BonusHits + bonus, -LIMIT, LIMIT);
}

int BaseballPlayer::getNextTrainingLevelPrice() const {
    // Only the size of the bonus counts, so -2 costs as much as 2. Either gives 225 plus 75 for
    // each level, and an all-star pays another 101.
    const double bonus = std::abs(BonusHits);
    const int price = ToInt((bonus + 1) * HITS_PRICE_STEP) + HITS_PRICE_STEP * playerLevel;
    return playerLevel == PLAYER_LEVEL_ALL_STAR ? price + ToInt(bonus * ALL_STAR_HITS_PRICE_STEP) + 1 : price;
}

void BaseballPlayer::TrainDefense(bool forceTraining) {
    // The exchange reads the flag and sets it in one step, so a second ordinary session does
    // nothing. A forced one skips the exchange and leaves the flag as it was.
    if (!forceTraining && std::exchange(HasTrainedDefense, true)) return;
    DefenseRating += DEFENSE_TRAINING_GAIN;
}

// It triples with every ten points that he already has.
int BaseballPlayer::GetDefenseTrainingPrice() const {
    // Division drops the last digit, so 80 to 89 cost the same: 3^8 + 100 = 6661. Below 50 the
    // minimum of 300 applies, and from 90 the maximum of 7000. The limit of 10 keeps the power
    // small enough for an int.
    const int tens = std::clamp(DefenseRating / 10, 0, 10);
    return std::clamp(ToInt(std::pow(3.0, tens)) + 100, MIN_DEFENSE_PRICE, MAX_DEFENSE_PRICE);
}

void BaseballPlayer::Fields(serial::Visitor& field) {
    // The names below are plain text, so renaming a member doesn't change them. A new member
    // reaches the visitor only if it is listed here.
    SportsPlayer::Fields(field);
    field("hand", hand);
    field("initialRuns", initialRuns);
    field("seasonRuns", seasonRuns);
    field("initialHits", initialHits);
    field("seasonHits", seasonHits);
    field("initialHomeruns", initialHomeruns);
    field("seasonHomeruns", seasonHomeruns);
    field("initialBaseOnBall", initialBaseOnBall);
    field("seasonWalks", seasonWalks);
    field("initialStrikeouts", initialStrikeouts);
    field("seasonStrikeouts", seasonStrikeouts);
    field("SeasonErrors", SeasonErrors);
    field("BonusHits", BonusHits);
    field("DefenseRating", DefenseRating);
    field("HasTrainedDefense", HasTrainedDefense);
    field("PotentialBonus", PotentialBonus);
    field("ListSeasonWars", ListSeasonWars);
    field("IsProdigy", IsProdigy);
}

}  // namespace torvek
