#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/Lists.h"
#include "engine/core/model/SportsPlayer.h"
#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

class IPostmanEngine;

// What a league year is in every sport: its phase, its windows, the career's options and the hall of fame.
// A sport adds the teams and the schedule, and may declare the look-ups again with its own types.
class Season : public serial::Record {
public:
    static constexpr int SEASON_TYPE_LEAGUE = 0;
    static constexpr int SEASON_TYPE_PLAYOFFS = 1;

    // What each sport supplies.
    virtual TeamList Teams() const = 0;  // in league order, without the free agents
    virtual const TeamStatsList& TeamsStats() const = 0;
    virtual std::shared_ptr<SportsTeam> FreeAgentPool() const = 0;  // null while there is none
    virtual int draftDay() const = 0;
    virtual int daysInSeason() const = 0;
    virtual int DraftRoundsNumber() const = 0;
    virtual void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) = 0;
    virtual void generateGameDayForDay(int day) = 0;
    virtual void saveGamedays() = 0;
    virtual bool isSeasonComplete() const = 0;
    virtual bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const = 0;

    // Look-ups among the league's teams; one that finds nothing gives null.
    std::shared_ptr<SportsTeam> getTeamById(std::string_view teamId) const;
    std::shared_ptr<SportsTeamStats> getTeamStatsById(std::string_view teamId) const;
    std::shared_ptr<SportsTeam> GetPlayerTeamById(std::string_view playerId) const;
    PlayerList GetAllListPlayers() const;

    void startSeason();
    virtual void restartSeason();
    void prepareToFinishDay() { hasToFinishDay = true; }
    void setHasDraftedPlayers(bool hasDrafted) { hasDraftedPlayers = hasDrafted; }

    bool isInPlayoffs() const { return seasonType == SEASON_TYPE_PLAYOFFS; }
    bool isDraftOpen() const;
    virtual bool areTradesOpen() const;

    // 1 for the champion, 2 for the beaten finalist, 3 for the other playoff teams, -1 for the rest.
    int getTeamPlayoffsRanking(std::string_view teamId) const;

    // Callers check first that the team can afford it.
    virtual void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam);

    void AddPlayerToHallOfFame(const std::string& teamId, std::shared_ptr<SportsPlayer> player);
    void AddPlayerToHallOfFame(SportsTeam& team, std::shared_ptr<SportsPlayer> player, IPostmanEngine& postmanEngine,
                               bool sendMessage);

    SERIAL_RECORD();

    std::string id;
    int currentDay = 0;
    int seasonType = SEASON_TYPE_LEAGUE;
    bool hasToFinishDay = false;  // the coach's game is over, the rest of the day is not
    int playoffsDay = 1;
    int currentPlayoffsStep = 1;
    bool arePlayoffsFinished = false;
    std::string playoffsChampionTeamId;
    std::vector<std::string> listPlayoffsTeamIds;
    std::vector<std::string> listPlayoffsFinaleTeamIds;
    OrderedMap<std::string, std::vector<std::string>> tradeBlock;  // player ids by team id
    bool IsWomenLeague = false;
    bool IsUsingRandomRoster = false;
    bool IsChallengeMode = false;
    std::vector<std::string> listGamedaysIds;  // each day is saved under a key of its own
    bool hasDraftedPlayers = false;
    bool isOffseason = false;
    int offseasonDay = 0;
    bool isPreseason = false;
    bool isHardMode = false;
    bool isExtremeMode = false;
    bool AreInjuriesEnabled = false;
    std::string LegendsContestCity = "New York";
    OrderedMap<std::string, PlayerList> mapHallOfFame;  // by team id
    std::vector<std::string> listMadeTradeOffers;       // keys from TradeOffer::GetOfferHash
};

}  // namespace torvek
