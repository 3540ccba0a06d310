/*
 * Builds a draft class of batters and pitchers, ranks it by a slightly randomised rating, and
 * scores prospects for graders and for the computer's picks. GeneratePlayers replaces both lists
 * and the ranking, so AddProspectsFromHallOfFame, which appends to them, has to run after it.
 * Removing a drafted player shortens a list but leaves the ranked ids alone, so the others keep
 * their places. The strategy sorters give BaseballDraftEngine the scores by which it compares
 * prospects of one kind.
 */
#include "engine/baseball/market/BaseballDraftClass.h"

#include <algorithm>

#include "engine/baseball/roster/BaseballRatingHelper.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballGenerator.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/model/Season.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

using namespace BaseballRatingHelper;

constexpr double MIN_RANKING_BLUR = 0.95;
constexpr double MAX_RANKING_BLUR = 1.05;
constexpr int JUNIOR_CHANCE = 10;
constexpr int SKILL_WITHOUT_SCOUT = 40;
constexpr int LEADERSHIP_DIVISOR = 10;
constexpr int BATTING_SCOUT_FROM_ROLL = 50;
constexpr int QUALITY_PER_ROUND = 20;

int GradeOfBat(double promise) {
    // The first three limits belong to the grade above them, the last two to the grade below: 0.75
    // and 0.8 both give 40, and 0.85 gives 60.
    if (promise < 0.6) return -20;
    if (promise < 0.7) return 0;
    if (promise < 0.75) return 20;
    if (promise <= 0.8) return 40;
    return promise <= 0.85 ? 60 : 70;
}

// How far a rating stands out of the ordinary, upwards or downwards.
int BeyondOrdinary(int rating) {
    // Ratings from 20 to 60 give 0, while 75 gives 15 and 10 gives -10.
    return rating - std::clamp(rating, 20, 60);
}

}  // namespace

const serial::RecordType BaseballDraftClass::RECORD_TYPE =
    serial::RecordType::Of<BaseballDraftClass>("TorvekEngine20.Models.BaseballDraftClass");

PlayerList BaseballDraftClass::GeneratePlayers() {
    listBatters = BaseballGenerator::generateListBatters(BATTERS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    listPitchers = BaseballGenerator::generateListPitchers(PITCHERS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE);

    const auto staffOpinion = [](const auto& prospect) {
        // The factor shifts a rating by up to five percent, enough to swap near equals: a 60 may
        // drop to 57 while a 57 rises to almost 60.
        return GetDraftRating(*prospect) * RandomExtension::NextDouble(MIN_RANKING_BLUR, MAX_RANKING_BLUR);
    };
    listRankedPlayers.clear();
    for (const auto& prospect : ListExtensions::OrderByDescending(AllAs<BaseballPlayer>(Prospects()), staffOpinion))
        listRankedPlayers.push_back(prospect->id);
    return Prospects();
}

void BaseballDraftClass::RemovePlayerFromList(const SportsPlayer& player) {
    if (!Rosters::RemoveById(listBatters, player.id)) Rosters::RemoveById(listPitchers, player.id);
}

void BaseballDraftClass::AddProspectsFromHallOfFame(const Season& season) {
    const auto parent = ListExtensions::Sample(ListExtensions::Sample(season.mapHallOfFame).second);
    // The roll comes second, so without a parent no random number is drawn for it.
    if (!parent || RandomExtension::RollD100() >= JUNIOR_CHANCE) return;

    const std::string name = parent->name + " Jr";
    constexpr int LEVEL = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    constexpr double COEFF = BaseballPlayer::COEFF_BY_LEVEL;
    std::shared_ptr<BaseballPlayer> junior;
    if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(parent)) {
        // emplace_back returns the entry in the list, so junior shares that object and the gender
        // set below reaches the prospect in the class.
        junior = listBatters.emplace_back(BaseballBatter::generateBatter(name, batter->preferedPosition, LEVEL, COEFF));
    } else {
        junior = listPitchers.emplace_back(BaseballPitcher::generatePitcher(name, LEVEL, true, COEFF));
    }
    junior->Gender = parent->Gender;
    // He goes to the end of the ranking whatever his rating, as the staff's order is not drawn
    // again.
    listRankedPlayers.push_back(junior->id);
}

// The leader helps with every prospect; the pitching or the batting scout with his half of the class.
int BaseballDraftClass::ChanceToRevealProspect() const {
    const DraftScouts& staff = ScoutingEngine::GetInstance().GetDraftScouts();
    // A skill of 65 adds 6, the fraction being dropped. With no scout for the half that is rolled,
    // the chance is then 46.
    const int lead = staff.LeaderScout ? staff.LeaderScout->LeaderSkill / LEADERSHIP_DIVISOR : 0;
    if (RandomExtension::RollD100() < BATTING_SCOUT_FROM_ROLL) {
        return lead + (staff.PitchingScout ? staff.PitchingScout->PitchingSkill : SKILL_WITHOUT_SCOUT);
    }
    return lead + (staff.BattingScout ? staff.BattingScout->BattingSkill : SKILL_WITHOUT_SCOUT);
}

int BaseballDraftClass::GetDraftRating(const BaseballPlayer& player) {
    return BaseballRatingHelper::GetDraftRating(player);
}

int BaseballDraftClass::getDraftRankingByQvlStaff(const SportsPlayer& player) const {
    return ListExtensions::IndexOf(listRankedPlayers, player.id);
}

int BaseballDraftClass::getDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    const int forRound = QUALITY_PER_ROUND * draftRound;
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player))
        return GetEraRating(*pitcher) + forRound + pitcher->potential;

    // The reference cast throws std::bad_cast for a player who is neither pitcher nor batter.
    const auto& batter = dynamic_cast<const BaseballBatter&>(player);
    // An OPS of 0.65 with potential 12 promises 0.77, worth 40. Defense of 75 adds 15 and speed of
    // 10 takes off 5, which makes 50, and round 2 lifts it to 90.
    const int grade = GradeOfBat(batter.CareerOps() + batter.potential / 100.0) + BeyondOrdinary(batter.DefenseRating) +
                      BeyondOrdinary(GetSpeedRating(batter)) / 2;
    return std::max(grade + forRound, 0);
}

int BaseballDraftClass::getBattersStrategySorter(const BaseballBatter& batter, int strategy) {
    // Each strategy has its own scale, so scores compare only under the same strategy.
    switch (strategy) {
        case 0: return ToInt(GetHittingRating(batter) * 2.5 + GetPowerRating(batter));
        case 1: return GetPowerRating(batter);
        case 2: return ToInt(batter.CareerOps() * 100 + GetDefenseRating(batter));
        case 3: return GetDefenseRating(batter);
        default: return ToInt(batter.CareerOps() + 2 * batter.potential / 100);  // so coarse that most tie, on purpose
    }
}

int BaseballDraftClass::getPitchersStrategySorter(const BaseballPitcher& pitcher, int strategy) {
    switch (strategy) {
        case 0: return GetEraRating(pitcher);
        case 1: return GetEraRating(pitcher) + GetCommandRating(pitcher) + GetStrikeoutsRating(pitcher);
        case 2: return GetEraRating(pitcher) + GetDefenseRating(pitcher);
        case 3: return GetDraftRating(pitcher);
        default: return GetEraRating(pitcher) + 2 * pitcher.potential;
    }
}

void BaseballDraftClass::Fields(serial::Visitor& field) {
    DraftClass::Fields(field);
    field("listBatters", listBatters);
    field("listPitchers", listPitchers);
    field("listRankedPlayers", listRankedPlayers);
}

}  // namespace torvek
