/*
 * Hires, ages, prices and promotes draft scouts, and keeps the three jobs they can hold. At a
 * season's end the staff passes its job holders one by one to the scout's own yearly step, which
 * may set WantsToRetire; the staff then reads that flag, sends the message and empties the job.
 * Skill changes go through the Improve methods, which hold the result between 0 and 100. A job is
 * a shared pointer that may be null, so code that reaches a holder tests for null first.
 */
#include "engine/franchise/scouting/DraftScout.h"

#include <algorithm>
#include <array>

#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/franchise/scouting/ScoutingMetadata.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MAX_SKILL = 100;
constexpr int MAX_SKILL_LOSS_AT_HIRING = 20;
constexpr int AGE_OF_RETIREMENT_THOUGHTS = 62;
constexpr int AGING_SKILL_LOSS = 2;
constexpr int LEADERSHIP_DRIFT_UP_TO = 32;  // a d100 roll
constexpr int BATTING_DRIFT_FROM = 66;
constexpr int PITCHING_SCOUT_YEAR_UP_TO = 32;
constexpr int BATTING_SCOUT_YEAR_UP_TO = 65;

// Out-of-range results stop at the nearest end: 99 + 5 gives 100, and 1 - 2 gives 0.
int Clamped(int skill) {
    return std::clamp(skill, 0, MAX_SKILL);
}

// 2 in 100 at 62, 18 in 100 at 70.
int RetirementChance(int age) {
    // The line crosses zero at 61, the year before the first age at which it is asked, and rises
    // by 2 for each year.
    return 2 * age - 122;
}

}  // namespace

const serial::RecordType DraftScout::RECORD_TYPE =
    serial::RecordType::Of<DraftScout>("TorvekEngine20.Models.DraftScout");
const serial::RecordType DraftScouts::RECORD_TYPE =
    serial::RecordType::Of<DraftScouts>("TorvekEngine20.Models.DraftScouts");

DraftScout::DraftScout(std::string name, int universityId, int age, std::string originCity) {
    Id = RandomExtension::GenerateId();
    Gender = RandomExtension::GetRandomBool() ? GENDER_MALE : GENDER_FEMALE;
    Level = 1;
    CurrentContinentId = -1;
    Name = std::move(name);
    UniversityId = universityId;
    Age = age;
    OriginCity = std::move(originCity);

    LeaderSkill = RandomExtension::RollGaussianD100();
    PitchingSkill = RandomExtension::RollGaussianD100();
    BattingSkill = RandomExtension::RollGaussianD100();
    // A negative bonus is a loss. These calls also bring the raw rolls into 0 to 100, even when
    // the loss drawn is 0, so they must come after the three rolls.
    ImproveLeadership(-RandomExtension::NextInt(0, MAX_SKILL_LOSS_AT_HIRING));
    ImproveBatting(-RandomExtension::NextInt(0, MAX_SKILL_LOSS_AT_HIRING));
    ImprovePitching(-RandomExtension::NextInt(0, MAX_SKILL_LOSS_AT_HIRING));
}

void DraftScout::ImproveLeadership(int bonus) {
    LeaderSkill = Clamped(LeaderSkill + bonus);
}

void DraftScout::ImprovePitching(int bonus) {
    PitchingSkill = Clamped(PitchingSkill + bonus);
}

void DraftScout::ImproveBatting(int bonus) {
    BattingSkill = Clamped(BattingSkill + bonus);
}

// Before 62 a scout gains one point in one skill each year; from 62 on he gains nothing, loses
// points instead and may ask to retire. The birthday comes first, so a scout who was 61 is already
// treated as 62.
void DraftScout::OnSeasonEnds() {
    ++Age;
    if (Age >= AGE_OF_RETIREMENT_THOUGHTS) {
        if (RandomExtension::RollD100() < RetirementChance(Age)) WantsToRetire = true;
        // A second, separate roll picks the skill that fades. Leadership is never the one that
        // suffers from age.
        if (RandomExtension::RollD100() < 50) {
            ImprovePitching(-AGING_SKILL_LOSS);
        } else {
            ImproveBatting(-AGING_SKILL_LOSS);
        }
        // Leaving here keeps an aging scout out of the yearly gain below.
        return;
    }
    const int roll = RandomExtension::RollD100();
    // Up to 32 goes to leadership, 66 and above to batting, and the middle, 33 to 65, to pitching.
    if (roll <= LEADERSHIP_DRIFT_UP_TO) {
        ImproveLeadership(1);
    } else if (roll >= BATTING_DRIFT_FROM) {
        ImproveBatting(1);
    } else {
        ImprovePitching(1);
    }
}

// Both divisions drop their remainder, so the price climbs in steps of ten skill points and jumps
// at each full hundred. A total of 155 costs 2 * 15 * 10 = 300; 199 costs 2 * 19 * 10 = 380, but
// 200 costs 3 * 20 * 10 = 600. A total below 10 costs 0.
int DraftScout::GetRecruitingPrice() const {
    const int skills = LeaderSkill + PitchingSkill + BattingSkill;
    return (skills / 100 + 1) * (skills / 10) * 10;
}

// Replaces the base rule: draft scouts have their own table, and no drafted player is asked for.
// Level 1 reads entry 0, and a level without an entry cannot be left.
bool DraftScout::CanLevelUp(const ScoutingMetadata& metadata) const {
    if (HasReachedMaxLevel()) return false;
    const auto index = static_cast<std::size_t>(Level - 1);
    const auto& table = metadata.ListDraftScoutLevelUpRequiredProspects;
    return Level >= 1 && index < table.size() && ScoutedPlayers >= table[index];
}

void DraftScout::Fields(serial::Visitor& field) {
    // The inherited fields go first; without this call the level and the scouted count, which
    // CanLevelUp needs, would be missing from the record.
    Scout::Fields(field);
    field("LeaderSkill", LeaderSkill);
    field("PitchingSkill", PitchingSkill);
    field("BattingSkill", BattingSkill);
    field("WantsToRetire", WantsToRetire);
    field("ListTitles", ListTitles);
}

// Returns a reference to the member itself, so that callers can fill or empty the job through it.
std::shared_ptr<DraftScout>& DraftScouts::Job(ScoutType type) {
    switch (type) {
        case ScoutType::LEADER: return LeaderScout;
        case ScoutType::PITCHING: return PitchingScout;
        default: return BattingScout;
    }
}

// Whoever held the job before is replaced and is not put back among the available scouts.
void DraftScouts::SetScoutAtJob(const std::shared_ptr<DraftScout>& scout, ScoutType type) {
    Job(type) = scout;
    std::erase(ListAvailableScouts, scout);
}

void DraftScouts::OnSeasonEnds(IPostmanEngine& postmanEngine) {
    // Pointers to the members are looped over, not copies, so that a reset further down empties
    // the real job. Available scouts do not age here.
    for (auto* job : {&LeaderScout, &PitchingScout, &BattingScout}) {
        if (*job) OnSeasonEndForScout(*job, postmanEngine);
    }
}

// The scout must be one of the job pointers and not null. The message reads his name and age, so
// it has to go out before the reset, which may destroy him.
void DraftScouts::OnSeasonEndForScout(std::shared_ptr<DraftScout>& scout, IPostmanEngine& postmanEngine) {
    scout->OnSeasonEnds();
    if (!scout->WantsToRetire) return;
    postmanEngine.SendScoutRetiringMessage(scout->Name, scout->Age);
    scout.reset();
}

void DraftScouts::RetireDraftScout(const DraftScout& scout) {
    // The reset may destroy the very object that the caller passed by reference, so it must not be
    // used afterwards.
    if (const auto job = GetScoutJob(scout)) Job(*job).reset();
}

// Looks among the job holders only, and the first match in the order leader, pitching, batting
// wins.
std::shared_ptr<DraftScout> DraftScouts::GetScoutByName(const std::string& name) const {
    for (const auto& scout : {LeaderScout, PitchingScout, BattingScout}) {
        if (scout && scout->Name == name) return scout;
    }
    return nullptr;
}

// Compares addresses, not contents: a copy of a scout with equal fields holds no job.
std::optional<DraftScouts::ScoutType> DraftScouts::GetScoutJob(const DraftScout& scout) const {
    if (LeaderScout.get() == &scout) return ScoutType::LEADER;
    if (PitchingScout.get() == &scout) return ScoutType::PITCHING;
    if (BattingScout.get() == &scout) return ScoutType::BATTING;
    return std::nullopt;
}

std::shared_ptr<DraftScout> DraftScouts::AddScoutOfYearTitle() {
    const int roll = RandomExtension::RollD100();
    const ScoutType type = roll <= PITCHING_SCOUT_YEAR_UP_TO  ? ScoutType::PITCHING
                           : roll <= BATTING_SCOUT_YEAR_UP_TO ? ScoutType::BATTING
                                                              : ScoutType::LEADER;
    // A copy of the pointer, null when the job drawn is empty. No second draw follows then, and
    // the title goes to nobody that year.
    const auto scout = Job(type);
    if (scout) scout->AddTitle(DraftScout::TITLE_SCOUT_YEAR);
    return scout;
}

void DraftScouts::Fields(serial::Visitor& field) {
    field("ListAvailableScouts", ListAvailableScouts);
    field("LeaderScout", LeaderScout);
    field("PitchingScout", PitchingScout);
    field("BattingScout", BattingScout);
}

}  // namespace torvek
