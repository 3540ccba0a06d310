/*
 * Draws challenges from templates, moves them forward as the game reports events, and pays and
 * removes them when the coach claims. Live() gives access to the one list in memory, loading it on
 * first use, and hasUnsavedChanges records that it differs from the store. Reports from a match
 * only change memory; SaveNow or SaveChallenges writes the list later. The times of the last draws
 * are kept on the coach, so a draw has to save both him and the list. InitData comes first, since
 * draws read the templates it keeps.
 */
#include "engine/franchise/challenges/ChallengesEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/core/util/TimeUtils.h"
#include "engine/franchise/ICareer.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

using State = Challenge::ChallengeState;

constexpr bool IN_SLOT = true;
constexpr bool DAILY = true;
constexpr bool NOT_DAILY = false;
constexpr double WEEK_DURATION_TS = 7 * ChallengesEngine::DAY_DURATION_TS;

// Compared with >, so day 7 is the first that completes PLAY_A_WEEK.
constexpr int LAST_DAY_OF_FIRST_WEEK = 6;
constexpr int MIDSEASON_DAY = 40;

// A last draw of 0 means that none was made yet, so the set is due at once. Otherwise more than a
// full period must have passed; exactly one period is not enough.
bool IsDrawDue(double lastDraw, double period, double now) {
    return lastDraw == 0 || now > lastDraw + period;
}

}  // namespace

ChallengesEngine& ChallengesEngine::GetInstance() {
    return ProcessWide<ChallengesEngine>();
}

double ChallengesEngine::GetCurrentTimestamp() {
    return TimeUtils::GetCurrentTimestamp();
}

void ChallengesEngine::InitData(torvek::ChallengeModels models, torvek::ChallengeModels starterModels) {
    ChallengeModels = std::move(models);
    StarterChallengeModels = std::move(starterModels);
    RestartGame();
    Logger::Guarded([this] { UpdateChallenges(); });
}

// The first template in the asset opens the chain. An empty asset makes at() throw, which Guarded
// logs.
void ChallengesEngine::InitFirstStarterChallenge() {
    Logger::Guarded([this] {
        GenerateChallengeFromModel(StarterChallengeModels.ListChallengeModels.at(0), NOT_DAILY);
        SaveNow();
    });
}

// Tasks are cancelled before the list goes. The flag is cleared too, so that no later save takes
// the dropped list for unsaved work, and the next Live() loads the slot again.
void ChallengesEngine::RestartGame() {
    CancelTasks();
    ListChallenges.reset();
    hasUnsavedChanges = false;
}

bool ChallengesEngine::UpdateChallenges() {
    DataContainer& data = DataContainer::Instance();
    const auto coach = data.GetPlayer();
    // Without a coach there are no draw times to compare, so nothing is loaded, dropped or drawn.
    if (!coach) return false;

    // A reward that was not claimed in time is lost, on purpose.
    const double now = GetCurrentTimestamp();
    const auto expiredCount = std::erase_if(Live(), [now](const auto& challenge) { return challenge->IsExpired(now); });
    const bool isDailyDue = IsDrawDue(coach->LastDailyChallengesGen, DAY_DURATION_TS, now);
    const bool isWeeklyDue = IsDrawDue(coach->LastWeeklyChallengesGen, WEEK_DURATION_TS, now);
    if (expiredCount == 0 && !isDailyDue && !isWeeklyDue) return false;

    // Set here because an expiry can be the only change, and SaveNow skips the write while the
    // flag is down.
    hasUnsavedChanges = true;
    if (isDailyDue) GenerateDailyChallenges();
    if (isWeeklyDue) GenerateWeeklyChallenges();
    // Without this write, the stored coach would keep the old draw times and the sets would be due
    // again after a reload.
    data.SavePlayer();
    SaveNow();
    return true;
}

void ChallengesEngine::ResetChallenges() {
    // An empty list, not an unset one: with reset(), Live() would bring the stored challenges
    // back. Starter steps are dropped as well.
    ListChallenges.emplace();
    hasUnsavedChanges = true;
    GenerateDailyChallenges();
    GenerateWeeklyChallenges();
    DataContainer::Instance().SavePlayer();
    SaveNow();
}

void ChallengesEngine::GenerateDailyChallenges() {
    DrawSet(DAILY);
    Require(DataContainer::Instance().GetPlayer(), "coach").OnDailyChallengesGenerated(GetCurrentTimestamp());
}

void ChallengesEngine::GenerateWeeklyChallenges() {
    DrawSet(NOT_DAILY);
    Require(DataContainer::Instance().GetPlayer(), "coach").OnWeeklyChallengesGenerated(GetCurrentTimestamp());
}

// Shuffles the matching templates and takes the first five, so a template entry is drawn at most
// once per set. One marked both daily and weekly can still appear in both sets.
void ChallengesEngine::DrawSet(bool isDaily) {
    auto models = ListExtensions::Where(ChallengeModels.ListChallengeModels,
                                        isDaily ? &ChallengeModel::IsDaily : &ChallengeModel::IsWeekly);
    ListExtensions::Shuffle(models);
    for (const auto& model : ListExtensions::Take(models, CHALLENGES_TO_GENERATE)) {
        GenerateChallengeFromModel(model, isDaily);
    }
}

void ChallengesEngine::GenerateChallengeFromModel(const ChallengeModel& model, bool isDaily) {
    // Computed once, so that the text, the value to reach and the reward agree on the same number.
    const int target = ToInt(RandomExtension::NextDouble(model.XMinValue, model.XMaxValue));

    auto challenge = std::make_shared<Challenge>();
    challenge->Id = RandomExtension::GenerateId();
    challenge->StarterId = model.StarterId;
    challenge->Title = model.Title;
    // The spaces belong to the pattern: with a target of 3, "Win X games" becomes "Win 3 games",
    // but an X at the end of the text or before a comma stays as it is.
    challenge->Description = StringExtensions::ReplaceAll(model.Description, " X ", ' ' + std::to_string(target) + ' ');
    challenge->Type = model.Type;
    challenge->IsStarter = model.Type == ChallengeType::STARTER;
    challenge->IsDaily = isDaily;
    // A starter step is generated as not daily, so it must be excluded here or it would be listed
    // in the weekly set. It still gets a week to run.
    challenge->IsWeekly = !isDaily && !challenge->IsStarter;
    challenge->ValueToAchieve = static_cast<float>(target);
    challenge->RewardValue = model.GetReward(target);
    challenge->EndChallengeTs = GetCurrentTimestamp() + (isDaily ? DAY_DURATION_TS : WEEK_DURATION_TS);

    Live().push_back(std::move(challenge));
    hasUnsavedChanges = true;
}

// The vector is the caller's own, but its pointers share the live challenges, so later progress
// shows through it while later additions and removals do not.
ChallengesEngine::ChallengeList ChallengesEngine::Select(bool Challenge::*isInSet) {
    const OwnList selected = ListExtensions::Where(Live(), isInSet);
    return {selected.begin(), selected.end()};
}

bool ChallengesEngine::HasWaitingChallenges() {
    return std::ranges::find(Live(), State::WAITING, &Challenge::State) != Live().end();
}

void ChallengesEngine::AddProgressToChallengesOfType(ChallengeType type, float amount, bool shouldSave) {
    Report(type, &Challenge::AddProgress, amount, shouldSave);
}

void ChallengesEngine::SetProgressToChallengesOfType(ChallengeType type, float value, bool shouldSave) {
    Report(type, &Challenge::SetProgress, value, shouldSave);
}

// Both kinds of report pass through here; `apply` decides whether the value is added to the
// progress or replaces it.
void ChallengesEngine::Report(ChallengeType type, void (Challenge::*apply)(float), float value, bool shouldSave) {
    for (const auto& challenge : Live()) {
        // A challenge that has reached WAITING is left alone, so a later, lower value cannot take
        // its reward back.
        if (challenge->Type != type || challenge->State != State::IN_PROGRESS) continue;
        // Expired challenges stay in the list until UpdateChallenges drops them, so they have to
        // be passed over here.
        if (challenge->IsExpired(GetCurrentTimestamp())) continue;
        (*challenge.*apply)(value);
        hasUnsavedChanges = true;
    }
    if (shouldSave) SaveOrLog();
}

// Moves the step straight to WAITING, whatever its Progress, and adds the steps that its template
// unlocks. Ids without a template are skipped.
void ChallengesEngine::AccomplishStarterChallenge(int id) {
    const auto step = std::ranges::find(Live(), id, &Challenge::StarterId);
    if (step == Live().end() || (*step)->State != State::IN_PROGRESS) return;

    (*step)->State = State::WAITING;
    hasUnsavedChanges = true;
    // `step` must not be used from here on: generating a follower appends to the list and can
    // invalidate the iterator.
    if (const ChallengeModel* model = FindStarterModel(id)) {
        for (const int nextId : model->UnlockedChallengeId) {
            if (const ChallengeModel* next = FindStarterModel(nextId)) GenerateChallengeFromModel(*next, NOT_DAILY);
        }
    }
    SaveOrLog();
}

const ChallengeModel* ChallengesEngine::FindStarterModel(int id) const {
    const auto& models = StarterChallengeModels.ListChallengeModels;
    const auto model = std::ranges::find(models, id, &ChallengeModel::StarterId);
    return model == models.end() ? nullptr : &*model;
}

// The order matters when the asset chains these steps: one unlocked by an earlier call can be
// completed by a later call in the same game. The last save also stores what the match engines
// counted without saving.
void ChallengesEngine::OnCoachGameEnded(bool hasWon, int currentDay) {
    Count(ChallengeType::PLAY_X_GAMES, 1);
    if (hasWon) AccomplishStarterChallenge(StarterStep::WIN_A_GAME);
    if (currentDay > LAST_DAY_OF_FIRST_WEEK) AccomplishStarterChallenge(StarterStep::PLAY_A_WEEK);
    if (currentDay >= MIDSEASON_DAY) AccomplishStarterChallenge(StarterStep::REACH_MIDSEASON);
    SaveOrLog();
}

// The caller's object may be out of date, so the state is read from the live entry with the same
// id.
ChallengesEngine::ClaimResult ChallengesEngine::ClaimChallenge(const Challenge& challenge) {
    const auto live = std::ranges::find(Live(), challenge.Id, &Challenge::Id);
    if (live == Live().end() || (*live)->State != State::WAITING) return ClaimResult::NotWaiting;

    ICareer& career = ICareer::Current();
    if (career.HasGameInProgress()) return ClaimResult::GameInProgress;

    FinishChallenge(challenge, career.GetCoachTeam());
    return ClaimResult::Paid;
}

void ChallengesEngine::FinishChallenge(const Challenge& challenge, SportsTeam& coachTeam) {
    const auto live = std::ranges::find(Live(), challenge.Id, &Challenge::Id);
    if (live == Live().end()) return;

    // Keeps the challenge alive past the erase, which drops the list's pointer and invalidates
    // `live`; the reward is still to be read from it.
    const std::shared_ptr<Challenge> finished = *live;
    finished->State = State::COMPLETED;
    Live().erase(live);
    hasUnsavedChanges = true;

    if (finished->Reward == Challenge::ChallengeReward::TRAINING_POINTS) {
        coachTeam.AddTrainingPoints(finished->RewardValue);
        DataContainer::Instance().GetAnalyticsSender().OnTrainingPointsEarned(finished->RewardValue, "challenge");
    }

    // The season goes first, so that a kill between the two writes cannot cost the coach his reward.
    Logger::Guarded([this] {
        // If this throws, SaveNow is skipped and the flag stays set, so a later save still writes
        // the list.
        ICareer::Current().SaveSeason();
        SaveNow();
    });
}

// An unset optional means not loaded yet, so an empty list is not read again. Null entries are
// removed because the loops and searches dereference each pointer.
ChallengesEngine::OwnList& ChallengesEngine::Live() {
    if (!ListChallenges) [[unlikely]] {
        IDataSaver& saver = DataContainer::Instance().GetDataSaver();
        ListChallenges = saver.Load<OwnList>(PREFS_CHALLENGES, IN_SLOT).value_or(OwnList());
        std::erase(*ListChallenges, nullptr);
    }
    return *ListChallenges;
}

// The store takes the bytes at once and writes in order, so a save may be asked for while another is on its way.
Task<> ChallengesEngine::SaveChallenges() {
    if (!hasUnsavedChanges) co_return;

    const Task<> write = DataContainer::Instance().GetDataSaver().SaveAsync(PREFS_CHALLENGES, Live(), IN_SLOT);
    // Cleared after the bytes are handed over but before the wait, so a change made during the
    // write sets the flag again. Clearing it after the wait would lose that change.
    hasUnsavedChanges = false;
    try {
        co_await write;
    } catch (...) {
        // The store did not get the list, so it counts as unsaved again for the next attempt.
        hasUnsavedChanges = true;
        throw;
    }
}

void ChallengesEngine::SaveNow() {
    if (!hasUnsavedChanges) return;
    DataContainer::Instance().GetDataSaver().Save(PREFS_CHALLENGES, Live(), IN_SLOT);
    // Reached only if Save did not throw; after a failure the list still counts as unsaved.
    hasUnsavedChanges = false;
}

void ChallengesEngine::SaveOrLog() {
    Logger::Guarded([this] { SaveNow(); });
}

}  // namespace torvek
