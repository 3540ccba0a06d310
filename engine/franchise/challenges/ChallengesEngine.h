#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engine/franchise/challenges/Challenge.h"
#include "engine/franchise/challenges/ChallengeModel.h"
#include "platform/Task.h"

namespace torvek {

class SportsTeam;

// The career's live challenges: a daily set, a weekly set, and the starter chain that shows a new coach around.
// The list is loaded on first use and has no lock: the screens and the day's worker never run at the same time.
class ChallengesEngine : public TaskOwner {
public:
    using ChallengeList = std::vector<std::shared_ptr<const Challenge>>;
    enum class ClaimResult { Paid, NotWaiting, GameInProgress };

    static constexpr int CHALLENGES_TO_GENERATE = 5;
    static constexpr double DAY_DURATION_TS = 86'400'000;
    static constexpr char PREFS_CHALLENGES[] = "PREFS_CHALLENGES";

    static ChallengesEngine& GetInstance();
    static double GetCurrentTimestamp();

    // Keeps the templates, then loads and refreshes the slot's challenges. A failure of that is only logged.
    void InitData(torvek::ChallengeModels models, torvek::ChallengeModels starterModels);
    void InitFirstStarterChallenge();
    void RestartGame();

    // Drops what has expired and draws the sets that are due. True when that changed the list, which is then saved.
    bool UpdateChallenges();
    void ResetChallenges();

    // The draws do not save.
    void GenerateDailyChallenges();
    void GenerateWeeklyChallenges();
    void GenerateChallengeFromModel(const ChallengeModel& model, bool isDaily);

    ChallengeList GetDailyChallenges() { return Select(&Challenge::IsDaily); }
    ChallengeList GetWeeklyChallenges() { return Select(&Challenge::IsWeekly); }
    ChallengeList GetStarterChallenges() { return Select(&Challenge::IsStarter); }
    bool HasWaitingChallenges();

    // Reports. A save that fails is logged, and does not stop the game or the day that reported.
    void AddProgressToChallengesOfType(ChallengeType type, float amount, bool shouldSave);
    void SetProgressToChallengesOfType(ChallengeType type, float value, bool shouldSave);
    void AccomplishStarterChallenge(int id);  // a StarterStep; ignored unless that step is live

    // Everything that the end of one of the coach's league games counts for, saved.
    void OnCoachGameEnded(bool hasWon, int currentDay);

    // For the match engines: these neither save nor allocate.
    void AddPointsScore(int score) { Count(ChallengeType::SCORE_POINTS, score); }
    void AddThreePointer() { Count(ChallengeType::THREE_POINTS, 1); }
    void AddRebounds() { Count(ChallengeType::REBOUNDS, 1); }
    void AddAssists() { Count(ChallengeType::ASSISTS, 1); }
    void AddHrs(int count) { Count(ChallengeType::HR, count); }
    void AddStrikeouts(int count) { Count(ChallengeType::STRIKEOUTS, count); }
    void AddCompleteGame() { Count(ChallengeType::COMPLETE_GAME, 1); }
    void AddPassingYards(int yards) { Count(ChallengeType::PASSING_YARDS, yards); }
    void AddRushingYards(int yards) { Count(ChallengeType::RUSHING_YARDS, yards); }

    // The coach asks for a reward: FinishChallenge, if the rules allow it now.
    ClaimResult ClaimChallenge(const Challenge& challenge);

    // Pays and removes a challenge of the list, whatever its state, and saves both the season and the list.
    void FinishChallenge(const Challenge& challenge, SportsTeam& coachTeam);

    // Main thread only. Costs nothing while the list is unchanged, so the live game may ask after every action.
    Task<> SaveChallenges();

private:
    using OwnList = std::vector<std::shared_ptr<Challenge>>;

    OwnList& Live();
    ChallengeList Select(bool Challenge::*isInSet);
    void DrawSet(bool isDaily);
    void Count(ChallengeType type, int amount) {
        AddProgressToChallengesOfType(type, static_cast<float>(amount), false);
    }
    void Report(ChallengeType type, void (Challenge::*apply)(float), float value, bool shouldSave);
    const ChallengeModel* FindStarterModel(int id) const;
    void SaveNow();
    void SaveOrLog();

    torvek::ChallengeModels ChallengeModels;
    torvek::ChallengeModels StarterChallengeModels;
    std::optional<OwnList> ListChallenges;
    std::atomic<bool> hasUnsavedChanges = false;  // a write may be reported failed while the day is being finished
};

}  // namespace torvek
