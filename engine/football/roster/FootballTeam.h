#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/SportsTeam.h"
#include "engine/football/match/FootballGameStrategies.h"
#include "engine/football/match/FootballStrategyLearner.h"
#include "engine/football/roster/FootballPlayer.h"
#include "platform/OrderedMap.h"

namespace torvek {

class IPostmanEngine;

// "Data/players": ready-made players by city. The legends are under SportsTeam::FREE_AGENTS_NAME.
using FootballRostersByCity = OrderedMap<std::string, FootballPlayerList>;

// A football club: its roster in squad order, the plays that it likes and has learned, and how a computer manages it.
class FootballTeam final : public SportsTeam {
public:
    static constexpr int PLAYERS_PER_SQUAD = 11;
    static constexpr int DEFAULT_FIELD_POSITION = 100;  // the length of the field, in yards

    // A preference is the type of play that the team likes to call, or to counter.
    static constexpr int COACHING_OFFENSE_RUNNING = 0;
    static constexpr int COACHING_OFFENSE_PASSING_SHORT = 1;
    static constexpr int COACHING_OFFENSE_PASSING_MEDIUM = 2;
    static constexpr int COACHING_DEFENSE_RUNNING = 0;
    static constexpr int COACHING_DEFENSE_PASSING_SHORT = 1;
    static constexpr int COACHING_DEFENSE_PASSING_MEDIUM = 2;

    FootballTeam() = default;
    FootballTeam(std::string city, std::string teamName, std::string color);

    // The roster. Players are recognised by their id, and a look-up that finds nobody gives null.
    PlayerList Roster() const override { return ToPlayerList(listPlayers); }
    const FootballPlayerList& getListPlayers() const { return listPlayers; }
    void setListPlayers(FootballPlayerList players) { listPlayers = std::move(players); }
    FootballPlayerList getListPlayersOnOffense(bool onField) const;
    FootballPlayerList getListPlayersOnDefense(bool onField) const;
    FootballPlayerList getListPlayersOnSpecialTeam() const;
    std::shared_ptr<FootballPlayer> getPlayerById(std::string_view playerId) const;
    std::shared_ptr<FootballPlayer> getFootballPlayerById(std::string_view playerId) const {
        return getPlayerById(playerId);
    }
    std::shared_ptr<FootballPlayer> getPlayerByName(std::string_view playerName) const;  // in any letter case
    std::shared_ptr<FootballPlayer> getBestPlayer() const;
    std::shared_ptr<FootballPlayer> getBatterForTrade() const;  // a good player from the far end of the roster
    FootballPlayerList getPotentialReplacementPlayers(const FootballPlayer& player, int position) const;
    static int getRequireNumberOfPlayersAtPosition(int position);
    bool doesItHaveEnoughPlayersAtPosition(int position) const;

    // He joins at the end with a free jersey, whatever the flag says, and his lastTeamId becomes this team.
    void addNewPlayer(std::shared_ptr<SportsPlayer> newPlayer, bool reorganizePitchingStaff) override;
    void removePlayerById(std::string_view playerId);
    void releasePlayer(const FootballPlayer& player) { removePlayerById(player.id); }
    void removeGivenPlayers(const PlayerList& listFreeAgentPlayers) override;
    void removeGivenPlayers(const FootballPlayerList& players);

    // The order of the roster.
    void organizePositions();
    void onTeamOrganized(FootballPlayerList players) { setListPlayers(std::move(players)); }
    void swapPlayers(const FootballPlayer& first, const FootballPlayer& second);  // a stranger is logged

    // The calls, which point into the given list. Null when it has no play of the kind that the team wants.
    const FootballGameStrategy* GetOffensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                                     const FootballPlayList& listOffenseStrategies,
                                                     bool isOvertime) const;
    const FootballGameStrategy* GetDefensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                                     const FootballPlayList& listDefenseStrategies) const;
    void UpdateTeamStrategy(const FootballPlayResults& results);

    // Money and needs.
    double getMoneyForFreeAgents() const { return moneyForFreeAgents(); }
    double getMoneyForExtension() const { return moneyForExtension(); }
    std::vector<TeamNeed> listTeamNeeds() const override;  // only for the positions that somebody plays
    bool isPlayerWorthyOfExtension(const FootballPlayer& player) const;

    // New players.
    void generateTeam(const std::vector<std::string>& listLastNames, const FootballRostersByCity& listExistingPlayers,
                      bool useRandomRosters);
    static void addContractToPlayerAtTeamGen(SportsPlayer& player);
    // He comes without a contract.
    std::shared_ptr<FootballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames, int positionIndex);
    std::shared_ptr<FootballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames, int positionIndex,
                                                    int level, double coeff);
    std::shared_ptr<FootballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames, int level,
                                                    double coeff);  // on offense or defense
    // Adds weak players, paid as at team generation, until every position has its minimum.
    void fillEmptyPlayerSpots(const std::vector<std::string>& listLastNames);

    // The season.
    void AddPointsScored(int points) { PointsScored += points; }
    void AddPointsAllowed(int points) { PointsAllowed += points; }
    void ApplyCoachingTeamBuildingBonus();
    void sendMessagesForExpiringContract(IPostmanEngine& postmanEngine);
    void upgradeTeamAfterSeason(bool shouldChangeStrategy, bool isPreseason);
    void offersExtensionToBestPlayers();
    FootballPlayerList RetireOldPlayers(bool isPlayerTeam);  // returns those who left

    SERIAL_RECORD();

    FootballPlayerList listPlayers;                        // offense, defense, special team; in each, starters first
    std::optional<FootballPlayList> ListCustomStrategies;  // only part of the save format
    int PointsScored = 0;
    int PointsAllowed = 0;
    int CoachingOffenseStrategy = COACHING_OFFENSE_RUNNING;
    int CoachingDefenseStrategy = COACHING_DEFENSE_RUNNING;
    std::shared_ptr<FootballStrategyLearner> StrategyLearner = std::make_shared<FootballStrategyLearner>();

private:
    std::shared_ptr<SportsPlayer> FindPlayerByName(std::string_view playerName) const override;
    void AddExistingPlayers(const FootballRostersByCity& listExistingPlayers);
    void DrawCoachingPreferences();
};

using FootballTeamList = std::vector<std::shared_ptr<FootballTeam>>;

}  // namespace torvek
