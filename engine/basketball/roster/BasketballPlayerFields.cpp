/*
 * Pairs each field that BasketballPlayer adds to its record with the name it is stored under.
 * Fields hands the visitor the base class's fields first and then these, and the visitor decides
 * what to do with each pair. A new member has to be added here too, or the record will not carry
 * it.
 */
#include "engine/basketball/roster/BasketballPlayer.h"
#include "platform/serial/JsonDefault.h"
#include "platform/serial/Visitor.h"

namespace torvek {

// The quoted name is plain text that does not follow the C++ class, so renaming the class leaves
// it unchanged.
const serial::RecordType BasketballPlayer::RECORD_TYPE =
    serial::RecordType::Of<BasketballPlayer>("TorvekEngine20.Models.BasketballPlayer");

// Nothing here reads this constant: it is built for the link it makes between SportsPlayer and
// BasketballPlayer in JSON.
const auto PLAYERS_IN_JSON = serial::JsonDefault::Of<SportsPlayer, BasketballPlayer>();

void BasketballPlayer::Fields(serial::Visitor& field) {
    SportsPlayer::Fields(field);
    // The names are stored text: a member can be renamed freely, but its string has to stay for
    // existing saves to match.
    field("Position", Position);
    field("SeasonStartedGames", SeasonStartedGames);
    field("BasePointsPerGame", BasePointsPerGame);
    field("BaseFieldGoalPercentage", BaseFieldGoalPercentage);
    field("Base3FieldGoalPercentage", Base3FieldGoalPercentage);
    field("BaseFreeThrowsPercentage", BaseFreeThrowsPercentage);
    field("BaseOffenseReboundsPerGame", BaseOffenseReboundsPerGame);
    field("BaseDefenseReboundsPerGame", BaseDefenseReboundsPerGame);
    field("BaseAssistsPerGame", BaseAssistsPerGame);
    field("BaseFoulsPerGame", BaseFoulsPerGame);
    field("BaseStealsPerGame", BaseStealsPerGame);
    field("BaseBlocksPerGame", BaseBlocksPerGame);
    field("BaseDefensePerGame", BaseDefensePerGame);
    field("Base3DefensePerGame", Base3DefensePerGame);
    field("BaseTurnoversPerGame", BaseTurnoversPerGame);
    field("SeasonFieldGoalsAttempts", SeasonFieldGoalsAttempts);
    field("SeasonFieldGoalsMade", SeasonFieldGoalsMade);
    field("Season3FieldGoalsAttempts", Season3FieldGoalsAttempts);
    field("Season3FieldGoalsMade", Season3FieldGoalsMade);
    field("SeasonOffensiveRebounds", SeasonOffensiveRebounds);
    field("SeasonDefensiveRebounds", SeasonDefensiveRebounds);
    field("SeasonSteals", SeasonSteals);
    field("SeasonTurnovers", SeasonTurnovers);
    field("SeasonFreeThrowsAttempts", SeasonFreeThrowsAttempts);
    field("SeasonFreeThrowsMade", SeasonFreeThrowsMade);
    field("SeasonAssists", SeasonAssists);
    field("SeasonBlocks", SeasonBlocks);
    // Kept apart from the season's counters, so a save made in mid-season still has a season to
    // fold later.
    field("CareerFieldGoalsAttempts", CareerFieldGoalsAttempts);
    field("CareerFieldGoalsMade", CareerFieldGoalsMade);
    field("Career3FieldGoalsAttempts", Career3FieldGoalsAttempts);
    field("Career3FieldGoalsMade", Career3FieldGoalsMade);
    field("careerOffensiveRebounds", careerOffensiveRebounds);
    field("careerDefensiveRebounds", careerDefensiveRebounds);
    field("careerSteals", careerSteals);
    field("careerTurnovers", careerTurnovers);
    field("careerFreeThrowsAttempts", careerFreeThrowsAttempts);
    field("careerFreeThrowsMade", careerFreeThrowsMade);
    field("careerAssists", careerAssists);
    field("careerBlocks", careerBlocks);
    field("DefenseRating", DefenseRating);
    field("LastGameScore", LastGameScore);
    field("GameEnergy", GameEnergy);
    field("PotentialBonus", PotentialBonus);
    // Defense is trained once in a career, so this has to outlive the session.
    field("HasTrainedDefense", HasTrainedDefense);
    field("TrainingReboundsLevel", TrainingReboundsLevel);
    field("TrainingAssistsLevel", TrainingAssistsLevel);
    field("TrainingDefenseLevel", TrainingDefenseLevel);
}

}  // namespace torvek
