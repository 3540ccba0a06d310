#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "platform/OrderedMap.h"

namespace torvek {

class IPostmanEngine;

// "Data/players": ready-made players by city. The legends are under SportsTeam::FREE_AGENTS_NAME.
using BasketballRostersByCity = OrderedMap<std::string, BasketballPlayerList>;

// A basketball club: its roster in lineup order, how it plays, and how a computer manages it over the years.
class BasketballTeam final : public SportsTeam {
public:
    static constexpr int STARTERS_COUNT = 5;
    static constexpr int MIN_PLAYERS_COUNT = 10;
    static constexpr int MAX_PLAYERS_COUNT = 15;

    // The catalogue holds every id from 1 up to these.
    static constexpr int OFFENSE_STRATEGY_COUNT = 7;
    static constexpr int DEFENSE_STRATEGY_COUNT = 4;

    enum class RotationStrategy { Classic, MakeBenchPlay, MakeRookiesPlay, KeepStarters, ForceKeepStarters };

    // Both draw the four strategies.
    BasketballTeam();
    BasketballTeam(std::string city, std::string teamName, std::string color);

    // The roster. Players are recognised by their id, and a look-up that finds nobody gives null.
    PlayerList Roster() const override { return ToPlayerList(ListPlayers); }
    PlayerList GetListAllPlayers() const { return Roster(); }
    BasketballPlayerList GetStarters() const;
    std::shared_ptr<BasketballPlayer> getPlayerById(std::string_view playerId) const;
    std::shared_ptr<BasketballPlayer> getBasketballPlayerById(std::string_view playerId) const {
        return getPlayerById(playerId);
    }
    std::shared_ptr<BasketballPlayer> getPlayerByName(std::string_view playerName) const;
    std::shared_ptr<BasketballPlayer> getBestPlayer() const;
    bool IsFreeAgentPool() const { return name == FREE_AGENTS_NAME; }

    // He gets a free jersey if there is one. His lastTeamId becomes this team, unless it is the free-agent pool.
    void addNewPlayer(std::shared_ptr<SportsPlayer> newPlayer, bool reorganizePitchingStaff) override;
    void RemovePlayerById(std::string_view playerId);
    void ReleasePlayer(const BasketballPlayer& player) { RemovePlayerById(player.id); }
    void removeGivenPlayers(const PlayerList& listFreeAgentPlayers) override;
    void SetListPlayers(BasketballPlayerList listPlayers) { ListPlayers = std::move(listPlayers); }
    void SetGender(int gender);  // of every player

    // The lineup and the game plan.
    void OrganizePositions();
    // Throws when either is not on the roster.
    void SwapPlayers(const BasketballPlayer& playerToReplace, const BasketballPlayer& replacementPlayer);
    void ChangeStrategy();
    RotationStrategy GetRotationStrategyForQuarter(int quarter) const;  // overtime uses the first quarter's

    // Money and needs.
    double getMoneyForFreeAgents() const { return moneyForFreeAgents(); }
    double getMoneyForExtension() const { return moneyForExtension(); }
    std::vector<TeamNeed> listTeamNeeds() const override;  // positions "0" to "4", in this order
    double CalculateTeamNeedsForPlayersAtPosition(const BasketballPlayerList& listPlayers, double needTotal) const;
    bool IsPlayerWorthyOfExtension(const BasketballPlayer& player) const;

    // New players.
    void GenerateTeam(const std::vector<std::string>& listNames, const BasketballRostersByCity& listExistingPlayers);
    static void AddContractToPlayerAtTeamGen(SportsPlayer& player);
    // He signs for a year without pay. Mind the types: they tell the last two forms apart.
    std::shared_ptr<BasketballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames, int positionIndex);
    std::shared_ptr<BasketballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames, int positionIndex,
                                                      int level, double coeff);
    std::shared_ptr<BasketballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames, int level,
                                                      double coeff, int position);  // negative: any position
    // Adds weak rookies of the league's gender until the roster has its minimum.
    void FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames, int gender);

    // The season.
    void AddPointsScored(int points) { PointsScored += points; }
    void AddPointsAllowed(int points) { PointsAllowed += points; }
    int GetProjectedWins() const;
    void SendMessagesForExpiringContract(IPostmanEngine& postmanEngine);
    void UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason);
    void OffersExtensionToBestPlayers();
    BasketballPlayerList RetireOldPlayers(bool isPlayerTeam);  // returns those who left

    SERIAL_RECORD();

    BasketballPlayerList ListPlayers;  // the first five start
    int PointsScored = 0;
    int PointsAllowed = 0;
    int MainOffenseStrategy = 0;
    int SecondaryOffenseStrategy = 0;
    int MainDefenseStrategy = 0;
    int SecondaryDefenseStrategy = 0;
    RotationStrategy FirstQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy SecondQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy ThirdQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy FourthQuarterRotationStrategy = RotationStrategy::KeepStarters;
    // The club that holds this team's pick in the next draft; empty while the team holds it itself.
    std::string FirstPickTeamGivenToId;
    std::string SecondPickTeamGivenToId;

private:
    void DrawSupportingStrategies();
    void AddExistingPlayers(const BasketballRostersByCity& listExistingPlayers);
};

SERIAL_ENUM(BasketballTeam::RotationStrategy, "TorvekEngine20.Models.BasketballTeam+RotationStrategy");

using BasketballTeamList = std::vector<std::shared_ptr<BasketballTeam>>;

}  // namespace torvek
