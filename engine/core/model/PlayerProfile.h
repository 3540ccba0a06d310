#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/model/RandomEventSavedData.h"
#include "engine/core/util/Numbers.h"
#include "platform/serial/Record.h"

namespace torvek {

struct TeamName;

// The user as the coach of one career: whatever outlives a season and belongs to no team.
class PlayerProfile : public serial::Record {
public:
    static constexpr int DAILY_BONUS_CYCLE_DAYS = 10;

    void IncreaseSeasonsCount() { SeasonsCount = AddSaturated(SeasonsCount, 1); }

    void OnDailyChallengesGenerated(double ts) { LastDailyChallengesGen = ts; }
    void OnWeeklyChallengesGenerated(double ts) { LastWeeklyChallengesGen = ts; }

    bool HasNewDailyBonus() const;

    // Records that the daily bonus was taken now; true when it was the last of the cycle.
    bool UpdateDailyChallengeTime();

    void StartNewChapter(int chapter) { CurrentChapter = chapter; }

    // True when the rival coach gains a level.
    bool OnVoskarGamePlayed(int reputation, bool hasWon, bool isPlayoffs);

    void OnDraftEnd();
    void UseFriendshipPoints(int cost) { FriendshipPoints -= cost; }

    void HasReceivedProdigy() { HasPlayedProdigy = true; }

    // A legend who joins twice is listed twice.
    void AddCollectedLegend(std::string uniqueId);

    bool HasUnlockedLogo(const TeamName& teamName) const;
    void UnlockLogo(const TeamName& teamName);

    SERIAL_RECORD();

    std::string TeamId;
    int SeasonsCount = 1;

    double LastDailyChallengesGen = 0;  // time stamps, see TimeUtils
    double LastWeeklyChallengesGen = 0;
    double LastDailyBonus = 0;
    int CurrentDailyBonusDay = 0;
    int RemainingRewardedAds = 0;
    int FavoriteStatsDisplay = 0;  // the set of columns last chosen in the player lists

    int CurrentChapter = 1;
    int LastSentPlotMessageId = -1;
    int LastSentRivalMessageId = -1;
    int voskarXp = 0;  // Voskar is the rival coach
    int voskarLevel = 1;
    int voskarReputation = 20;
    std::vector<int> ListUnlockedSecrets;
    std::vector<int> listReceivedVoskarMessages;
    bool isVoskarBeaten = false;
    bool isVoskarDisabled = false;

    int FriendshipPoints = 0;  // spent on college programs
    int PlayersReputation = 0;
    int PressReputation = 0;
    std::vector<std::string> ListUniqueEvents;  // the once-a-career events that have happened
    std::vector<std::shared_ptr<RandomEventSavedData>> ListSavedEventsData;
    bool HasPassedWelcomeMessage = false;
    std::vector<std::string> ListLegendaryPlayersCollected;
    std::vector<std::string> ListUnlockedLogos;
    bool HasPlayedProdigy = false;
};

}  // namespace torvek
