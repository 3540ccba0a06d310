#pragma once

#include <string>
#include <vector>

#include "engine/core/model/Lists.h"
#include "platform/serial/Record.h"

namespace torvek {

// A college program as it stands in one career: its coach, its rank, its ties to the user, and its prospects.
class UniversityData : public serial::Record {
public:
    // The specialties, whose meaning is the sport's. Football reads 0 to 2 as passing, rushing and receiving.
    static constexpr int STRATEGY_SHOOTING = 0;
    static constexpr int STRATEGY_REBOUNDS = 1;
    static constexpr int STRATEGY_ASSISTS = 2;
    static constexpr int STRATEGY_DEFENSE = 3;
    static constexpr int STRATEGY_CONTACT = 0;
    static constexpr int STRATEGY_POWER = 1;
    static constexpr int STRATEGY_SPEED = 2;
    static constexpr int STRATEGY_PITCHING = 4;
    static constexpr int STRATEGY_COMMAND = 5;
    static constexpr int STRATEGY_STRIKEOUTS = 6;

    static constexpr int MAX_FRIENDSHIP = 5;

    UniversityData() = default;
    UniversityData(int id, std::string coachName, int ranking, bool isFirstLeague);

    int Friendship() const { return friendship; }
    void SetFriendship(int newFriendship);
    void AddFrienship(int bonus) { SetFriendship(friendship + bonus); }

    void AddRankingPoints(int bonus) { RankingPoints += bonus; }
    void ReinitRankingPoints();
    void FireCoach(std::string newCoachName);
    void PromoteToNewLeague();
    void DemoteToSecondLeague(std::string newCoachName);

    // Only a first-league program leaves its mark on a prospect.
    void ApplySpecialtiesOnPlayer(SportsPlayer& player) const;
    // Ranks the program's own prospects among those of a new draft class.
    void OnListPlayersGenerated(const PlayerList& listPlayers);
    // From 0; -1 for anyone who is not among its prospects.
    int GetPlayerUniversityRanking(const SportsPlayer& player) const;

    SERIAL_RECORD();

    int Id = 0;
    std::string CoachName;
    std::string OverrideName;
    std::string OverrideDescription;
    bool IsInFirstLeague = false;
    int CoachYearAtUniversity = 0;
    int RankingPoints = 0;
    int Ranking = 0;         // from 0
    int DraftedPlayers = 0;  // by the coach's team, in this ranking period
    int FirstStrategy = 0;
    int SecondStrategy = 0;

private:
    void DrawStrategies();

    int friendship = 0;
    std::vector<std::string> listUniversityRankedPlayers;
};

}  // namespace torvek
