#pragma once

#include <string>

#include "platform/SecureRandom.h"
#include "platform/serial/Record.h"

namespace torvek {

// A multiplayer account as the server sends it: the user's own, an opponent, a friend or a leaderboard entry.
// Another user's texts are not to be trusted: see online/remote.
class DovrinUser : public serial::Record {
public:
    static constexpr int NO_FRANCHISE = -1;

    std::string GetTeamName() const { return "The " + TeamCity + " " + TeamName; }
    double GetWinningPercentage() const;

    SERIAL_RECORD();

    std::string Id = SecureRandom::GenerateId();
    std::string gamerTag;
    std::string Name;
    bool HasTeam = false;
    std::string TeamCity;
    std::string TeamName;
    std::string TeamColor;  // with or without its "#"
    std::string TeamLogo;
    std::string TeamAsJson;
    int Energy = 0;
    int Elo = 0;
    int LeagueIndex = 0;
    int DivisionIndex = 0;
    int ContestEnergy = 0;
    int ContestPoints = 0;
    int FranchiseId = NO_FRANCHISE;
    int Rank = -1;  // from 1, in the leaderboard that carried this entry
    int Score = 0;  // in that leaderboard
    int Wins = 0;
    int Loses = 0;
    int MpTotalGamesPlayed = 0;
    int ContestTitles = 0;
    int WorldwideRank = -1;  // 0 or less is unranked
    int PlayerLevel = 1;
    bool IsKing = false;
    bool CanWatchRankedAd = false;
    bool CanWatchTournamentAd = false;
    bool isRegisteredForTournament = false;
    int BattlePassXp = 0;
    int SagaEnergy = 0;
};

}  // namespace torvek
