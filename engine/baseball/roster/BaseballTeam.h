#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/baseball/roster/TeamStrategyLearner.h"
#include "engine/core/model/SportsTeam.h"
#include "platform/OrderedMap.h"

namespace torvek {

class IPostmanEngine;

// "Data/batters" and "Data/pitchers": ready-made players by city. The legends are under SportsTeam::FREE_AGENTS_NAME,
// and the story's rewards under SportsTeam::SPECIAL_TEAM_NAME.
using BaseballBattersByCity = OrderedMap<std::string, BaseballBatterList>;
using BaseballPitchersByCity = OrderedMap<std::string, BaseballPitcherList>;

// A baseball club. The order of its two lists is its depth chart: the first nine batters play, and the first pitcher
// starts the next game.
class BaseballTeam final : public SportsTeam {
public:
    static constexpr int PITCHING_STRATEGY_REGULAR = 0;
    static constexpr int PITCHING_STRATEGY_QUICK_REPLACE = 1;
    static constexpr int PITCHING_STRATEGY_KEEP_LONGER = 2;
    static constexpr int PITCHING_STRATEGY_GO_COMPLETE_GAMES = 3;

    // Values of coachingStyle, beside COACHING_TEAM_BUILDING.
    static constexpr int COACHING_FOCUS_BATTERS = 1;
    static constexpr int COACHING_FOCUS_PITCHERS = 2;
    static constexpr int COACHING_FOCUS_DEFENSE = 3;
    static constexpr int COACHING_FOCUS_HR = 4;

    // Both draw the draft strategies.
    BaseballTeam();
    BaseballTeam(std::string city, std::string teamName, std::string color);

    // Look-ups. One that finds nobody gives null; the lists are new ones.
    PlayerList Roster() const override { return ToPlayerList(listBatters, listPitchers); }
    BaseballPlayerList Players() const;  // the same, by their own type
    BaseballBatterList BattingLineup() const;
    BaseballPitcherList ListStarters() const;
    BaseballPitcherList ListRelievers() const;
    int StartersCount() const;
    int RelieversCount() const;
    std::shared_ptr<BaseballPitcher> FirstStarter() const;
    std::shared_ptr<BaseballBatter> getBatterById(std::string_view playerId) const;
    std::shared_ptr<BaseballPitcher> getPitcherById(std::string_view playerId) const;
    std::shared_ptr<BaseballPlayer> getPlayerById(std::string_view playerId) const;
    std::shared_ptr<BaseballBatter> getBatterByName(std::string_view playerName) const;
    std::shared_ptr<BaseballPitcher> getPitcherByName(std::string_view playerName) const;
    std::shared_ptr<BaseballPlayer> getPlayerByName(std::string_view playerName) const;
    std::shared_ptr<BaseballBatter> getBatterByPosition(std::string_view position) const;  // in any case
    std::shared_ptr<BaseballBatter> getBestPlayer() const;                                 // never a pitcher
    bool IsFreeAgentPool() const { return name == FREE_AGENTS_NAME; }

    // Roster changes. Players are recognised by their id. addNewPlayer also hands out a free jersey, if there is one.
    void addNewPlayer(std::shared_ptr<SportsPlayer> newPlayer, bool reorganizePitchingStaff) override;
    void addNewPitcher(std::shared_ptr<BaseballPitcher> pitcher, bool reorganize = true);
    void releasePlayer(const SportsPlayer& player) { removePlayerById(player.id); }
    void removePlayerById(std::string_view playerId);
    void removeGivenPlayers(const PlayerList& listFreeAgentPlayers) override;
    void UpdatePlayers(BaseballBatterList batters, BaseballPitcherList pitchers);
    void SetGender(int gender);  // of every player

    // The depth chart, as a computer keeps it.
    void rotateLineup(bool optimized, bool forPlayoffs);
    void rotateBattersLineup();
    void rotatePitchersLineup(bool forPlayoffs);
    bool organizePositions();  // whether anybody had to move
    void organizeBullpen();
    void reorganizePitchers();
    void updateStealsStrategy();

    // The depth chart of the coach's team.
    void rotateStarters();
    void rotateBullpen();
    // `from` takes the place of `to`. Nothing happens unless both are on the same list.
    void InsertAtPlayerPosition(const BaseballPlayer& from, const BaseballPlayer& to);
    void ChangeBatterPosition(BaseballBatter& batter, std::string_view newPosition);  // for training points
    void applyCoachingTeamBuildingBonus();

    // Strength and needs.
    int TeamDefenseRating() const;
    int GetProjectedWins() const;
    std::vector<TeamNeed> listTeamNeeds() const override;  // POSITIONS_LIST, then "SP" and "RP"
    double calculateTeamNeedsForPlayersAtPosition(const PlayerList& players, double needTotal,
                                                  std::string_view position) const;

    // New players. `positionIndex` counts in BaseballBatter::POSITIONS.
    void generateTeam(const std::vector<std::string>& listLastNames, const BaseballBattersByCity& listExistingBatters,
                      const BaseballPitchersByCity& listExistingPitchers, bool useRandomRoster);
    void AddExistingPlayersToTeam(const BaseballBattersByCity& listExistingBatters,
                                  const BaseballPitchersByCity& listExistingPitchers);
    std::shared_ptr<BaseballBatter> AddRandombatter(const std::vector<std::string>& listLastNames, int positionIndex);
    std::shared_ptr<BaseballBatter> AddRandombatter(const std::vector<std::string>& listLastNames, int positionIndex,
                                                    int level, double coeff);
    std::shared_ptr<BaseballPitcher> AddRandomPitcher(const std::vector<std::string>& listLastNames, bool isStarter);
    std::shared_ptr<BaseballPitcher> AddRandomPitcher(const std::vector<std::string>& listLastNames, bool isStarter,
                                                      int level, double coeff);
    static void addContractToPlayerAtTeamGen(SportsPlayer& player);
    static void addContractToPlayerAtTeamGen(SportsPlayer& player, double contractPrice);
    // Adds weak rookies until the roster has its minimums.
    void fillEmptyPlayerSpots(const std::vector<std::string>& listLastNames);
    // Does so only for a team that lacks nine batters or a starter. Every new game calls it.
    void PrepareForGame();

    // Contracts and careers.
    bool isPlayerWorthyOfExtension(const SportsPlayer& player) const;
    void offersExtensionToBestPlayers();
    void sendMessagesForExpiringContract(IPostmanEngine& postmanEngine);
    BaseballPlayerList retireOldPlayers(bool isPlayerTeam);  // returns those who left
    static double getMoneyEngagedInContractsForTeam(const SportsTeam& team, const SportsTeam& coachTeam);
    // What is left of `baseMoney` after the team's open offers to its own players and to the season's free agents.
    double getRemainingMoney(const SportsTeam& freeAgents, double baseMoney) const;

    // The end of a season.
    void SaveSeasonWar(double averageRunsPerOut, double leagueAverageRa9);
    void upgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeCoach, bool fromPreSeason);

    SERIAL_RECORD();

    BaseballBatterList listBatters;    // in batting order
    BaseballPitcherList listPitchers;  // the rotation, then the bullpen
    int stealStrategy = 2;             // from 1, the most careful, to 5
    int pitchingStrategy = PITCHING_STRATEGY_REGULAR;
    int draftBattersStrategy = 0;  // 0 to 5
    int draftPitchersStrategy = 0;
    TeamStrategyLearner teamStrategyLearner;
    int MvpBattersCount = 0;
    int MvpPitchersCount = 0;
    int CloserYearCount = 0;
    int RookieYearCount = 0;

private:
    std::shared_ptr<SportsPlayer> FindBestPlayer() const override { return getBestPlayer(); }
    void DrawDraftStrategies();
};

using BaseballTeamList = std::vector<std::shared_ptr<BaseballTeam>>;

}  // namespace torvek
