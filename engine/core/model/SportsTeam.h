#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/ITeam.h"
#include "engine/core/model/Lists.h"
#include "platform/serial/Record.h"

namespace torvek {

// How much a team wants a player at one position. A weight of 0 or less is no need; 2 is a position with nobody.
struct TeamNeed {
    std::string position;
    double weight = 0;
};

// What a club is in every sport: identity, money, fans, form and rivalry. A sport adds the roster, and may declare
// the look-ups that return a player again with its own player type.
class SportsTeam : public serial::Record, public ITeam, public std::enable_shared_from_this<SportsTeam> {
public:
    static constexpr int CONFERENCE_WEST = 0;
    static constexpr int CONFERENCE_EAST = 1;
    static constexpr int CONFERENCE_CENTRAL = 2;
    static constexpr char FREE_AGENTS_NAME[] = "Free Agents";
    static constexpr char SPECIAL_TEAM_NAME[] = "Special";
    static constexpr char TEAM_NAME_FORMATTER[] = "The {0} {1}";
    static constexpr char TEAM_NAME_LOWER_FORMATTER[] = "the {0} {1}";
    static constexpr char SHARP[] = "#";
    static constexpr int COACHING_TEAM_BUILDING = 0;
    static constexpr int AWARD_COACH_YEAR = 5;
    static constexpr int AWARD_CONFERENCE_CHAMPION = 8;
    static constexpr int AWARD_BASEBALL_CUP_CHAMPION = 10;  // the league cup of every sport
    static constexpr int AWARD_ULVIK_AWARD = 11;
    static constexpr int AWARD_OSTRAND_AWARD = 12;
    static constexpr int ECONOMY_STRATEGY_REGULAR = 0;
    static constexpr int ECONOMY_STRATEGY_RESTRICTIVE = 1;
    static constexpr int ECONOMY_STRATEGY_VERY_RESTRICTIVE = 2;
    static constexpr int ECONOMY_STRATEGY_NO_LONG_CONTRACT = 3;
    static constexpr int ELO_START = 1200;

    // What each sport supplies, beside removeGivenPlayers.
    virtual PlayerList Roster() const = 0;  // a new list, which is safe to walk while players come and go
    virtual std::vector<TeamNeed> listTeamNeeds() const = 0;
    virtual void addNewPlayer(std::shared_ptr<SportsPlayer> newPlayer, bool reorganizePitchingStaff) = 0;

    // Names.
    const std::string& GetId() const override { return id; }
    std::string ToString() const { return city + " " + name; }
    std::string teamCompleteName() const { return getTeamCompleteName(false); }
    std::string getTeamCompleteName(bool startsWithLowerCase) const;
    std::string trigram() const;

    // Players. A look-up that finds nobody gives null.
    std::shared_ptr<SportsPlayer> getPlayerById(std::string_view playerId) const;
    std::shared_ptr<SportsPlayer> getPlayerByName(std::string_view playerName) const {
        return FindPlayerByName(playerName);
    }
    std::shared_ptr<SportsPlayer> getBestPlayer() const { return FindBestPlayer(); }
    std::vector<TeamNeed> NeedsByUrgency() const;  // equal needs keep their order
    void ApplyMoraleBonus(int bonus);
    void ApplyEnergyBonus(int bonus);
    void ApplyStadiumBonus(int bonus);  // to both

    // Money. The payrolls of the coach's team include those of his farm team.
    virtual double currentPayroll() const;
    virtual double nextYearPayroll() const;
    double moneyForFreeAgents() const { return teamMoney - currentPayroll(); }
    double moneyForExtension() const { return teamMoney - nextYearPayroll(); }
    double TeamMoney() const { return teamMoney; }
    void SetTeamMoney(double money);                                    // not below 0
    void addMoneyBonus(double bonusMoney) { teamMoney += bonusMoney; }  // may go below 0
    void AddTrainingPoints(int points);

    // Fans, form and honours.
    int Popularity() const { return popularity; }
    void SetPopularity(int newPopularity);
    void addPopularity(int bonus);
    void addElo(double bonus);
    void reinitElo() { elo = ELO_START; }
    void updateStreak(bool win);
    void addAwardTitle(int award) { listTeamTitles.push_back(award); }
    bool hasAward(int award) const;
    void createNewRival(std::string_view teamId) { rivalTeamId = teamId; }
    void hasPlayedAgainstRival(bool hasPlayed, bool hasWon);

    // A computer team starts over under a new coach.
    virtual void ChangeCoach(const std::string& newCoachName);
    void StopRebuilding() { EconomyIsRebuilding = false; }

    SERIAL_RECORD();

    std::string id;
    std::string city;
    std::string name;
    std::string color;
    std::string logo;
    int conference = CONFERENCE_WEST;
    int TrainingPoints = 500;
    std::string coachName = "coach";
    int coachingStyle = COACHING_TEAM_BUILDING;
    double teamMoney = 180;  // the yearly budget
    double OriginalTeamMoney = 0;
    std::string streak = "/";  // then "W3" or "L1"
    std::string l10;           // the last ten results, oldest first: "W#L#"
    std::vector<int> listTeamTitles;
    int popularity = 50;
    int elo = ELO_START;
    std::string rivalTeamId;
    int RivalryWins = 0;
    int RivalryLosses = 0;
    std::optional<bool> HasRecentlyWonAgainstRival;  // no value when the last game was against someone else
    int overallWins = 0;
    int overallLosses = 0;
    int draftOrder = -1;  // from 0, once the order is set
    int EconomyStrategy = ECONOMY_STRATEGY_REGULAR;
    bool EconomyIsRebuilding = false;

protected:
    SportsTeam();

    virtual std::shared_ptr<SportsPlayer> FindPlayerByName(std::string_view playerName) const;  // the exact name
    virtual std::shared_ptr<SportsPlayer> FindBestPlayer() const;                               // the highest rating
};

}  // namespace torvek
