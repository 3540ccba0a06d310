/*
 * Names the fields of a multiplayer account for both the server's replies and the copy kept on the
 * device, and works out its share of wins.
 */
#include "online/models/DovrinUser.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType DovrinUser::RECORD_TYPE =
    serial::RecordType::Of<DovrinUser>("TorvekEngine20.Models.DovrinUser");

// A fraction from 0 to 1, not a number out of 100: 3 wins and 1 loss give 0.75. The cast keeps the
// sum and the division in floating point, and an account without games gives 0 instead of dividing
// by zero. MpTotalGamesPlayed plays no part.
double DovrinUser::GetWinningPercentage() const {
    const double games = static_cast<double>(Wins) + Loses;
    return games == 0 ? 0 : Wins / games;
}

// The keys are spelled as the data has them, with "gamerTag" and "isRegisteredForTournament"
// starting in lower case.
void DovrinUser::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("gamerTag", gamerTag);
    field("Name", Name);
    field("HasTeam", HasTeam);
    field("TeamCity", TeamCity);
    field("TeamName", TeamName);
    field("TeamColor", TeamColor);
    field("TeamLogo", TeamLogo);
    field("TeamAsJson", TeamAsJson);
    field("Energy", Energy);
    field("Elo", Elo);
    field("LeagueIndex", LeagueIndex);
    field("DivisionIndex", DivisionIndex);
    field("ContestEnergy", ContestEnergy);
    field("ContestPoints", ContestPoints);
    field("FranchiseId", FranchiseId);
    field("Rank", Rank);
    field("Score", Score);
    field("Wins", Wins);
    field("Loses", Loses);
    field("MpTotalGamesPlayed", MpTotalGamesPlayed);
    field("ContestTitles", ContestTitles);
    field("WorldwideRank", WorldwideRank);
    field("PlayerLevel", PlayerLevel);
    field("IsKing", IsKing);
    field("CanWatchRankedAd", CanWatchRankedAd);
    field("CanWatchTournamentAd", CanWatchTournamentAd);
    field("isRegisteredForTournament", isRegisteredForTournament);
    field("BattlePassXp", BattlePassXp);
    field("SagaEnergy", SagaEnergy);
}

}  // namespace torvek
