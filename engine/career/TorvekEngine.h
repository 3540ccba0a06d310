#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameType.h"
#include "platform/Task.h"

namespace torvek {

class IAnalyticsSender;
class IDataSaver;
class PlayerProfile;
class Season;
class SportsPlayer;
class SportsTeam;
class TradeOffer;
struct RandomEvent;
struct TeamName;

// The career driver. An instance wires the engine for one sport when a scene starts; the static operations then move
// the career on, whatever the sport (see SportWiring for what differs). All are called on the main thread, and `season`
// is always the one that the sport's store holds.
class TorvekEngine {
public:
    enum class LevelUpResult { Done, NotAvailable, NotEnoughPoints };

    // Set DataSaver first, and the current slot afterwards: nothing here touches a slot. May run many times.
    void Init(GameType type);

    // Once the slot is current: loads its challenges, and mends what a killed process left half saved.
    void OnGameSaveLoaded();

    static constexpr bool IsDesktop() { return false; }

    // Plays the rest of the day on a worker: leave the career alone until the task is done. The task fails when the day
    // or its save did; finishing the day again then counts nothing twice.
    static Task<> FinishGameDay(std::shared_ptr<Season> season, std::shared_ptr<IAnalyticsSender> analyticsSender,
                                bool shouldSave);

    // The stadium business of the current day, which FinishGameDay begins with. A failure is only logged.
    static void manageStadiums(Season& season, IAnalyticsSender& analyticsSender);

    // The season, the coach's profile and the slot's summary. The second form has its bytes when it returns.
    static void SaveSeasonAndPlayer(const Season& season, bool saveGameDays);
    static Task<> SaveSeasonAndPlayerAsync(const Season& season, bool saveGameDays);

    // Puts the slot back as its backup has it, and forgets the loaded career. Throws, changing nothing, without one.
    static void RestoreBackup();

    // Archives a complete season and opens the next one's offseason. SeasonEnd::Close does this after the titles.
    static Task<> StartNextSeason(std::shared_ptr<Season> season, std::shared_ptr<SportsTeam> coachTeam);
    static Task<> StartStadiumNewSeason(std::shared_ptr<PlayerProfile> player);

    // All that follows from the coach's decision: the rewards, the record of it, the save and the event's achievement.
    // Call it once for an event.
    static Task<> AnswerRandomEvent(RandomEvent randomEvent, int choiceIndex);

    // The same without the achievement. A reward that fails is logged, and the others are still given.
    static Task<> ApplyRandomEventRewards(const Season& season, SportsTeam& coachTeam, RandomEvent& randomEvent,
                                          int choiceIndex);

    // Buys the next level with the training that it brings, and saves. A refusal changes nothing.
    static Task<LevelUpResult> LevelUpFavoritePlayer(const Season& season, SportsTeam& coachTeam,
                                                     SportsPlayer& favoritePlayer);

    // A random legend; null, changing nothing, when there is none. The wishes count in baseball only. Neither saves.
    static std::shared_ptr<SportsPlayer> AddLegendaryPlayerToTeam(SportsTeam& team, bool mustBePitcher = false,
                                                                  const std::string& position = {});
    static std::shared_ptr<SportsPlayer> AddLegendaryPlayerToTeam(SportsTeam& team,
                                                                  std::shared_ptr<SportsPlayer> player);

    // Does nothing when the logo is unlocked already or costs more training points than the team has.
    static Task<> UnlockLogo(const Season& season, PlayerProfile& player, SportsTeam& team,
                             const TeamName& logoToUnlock);

    // Drops the offers that no longer hold, from the list and from the slot.
    static void CleanTradeOffers(Season& season, std::vector<TradeOffer>& listOffers);

    std::shared_ptr<IDataSaver> DataSaver;
};

}  // namespace torvek
