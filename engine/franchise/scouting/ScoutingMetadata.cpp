/*
 * Hands each field of the scouting tuning, with its name, to a visitor. The fields go by
 * reference, so the same list can serve a visitor that reads them and one that fills them in.
 */
#include "engine/franchise/scouting/ScoutingMetadata.h"

#include "platform/serial/Visitor.h"

namespace torvek {

// The strings are names in their own right: renaming a member does not change them, and a new
// member stays unknown to visitors until it gets a line here.
void Continent::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("Image", Image);
    field("ListCities", ListCities);
    field("ListNames", ListNames);
}

// Follows the order of the declarations, the draft staff first and the scouts abroad after, which
// makes a forgotten field easy to spot. A field that the visitor leaves alone keeps the default
// from its declaration.
void ScoutingMetadata::Fields(serial::Visitor& field) {
    field("ProbabilityForRetiredToScout", ProbabilityForRetiredToScout);
    // Read by DraftScout::CanLevelUp; the list of nearly the same name further down serves the
    // plain scouts, so the two must not be swapped.
    field("ListDraftScoutLevelUpRequiredProspects", ListDraftScoutLevelUpRequiredProspects);
    field("ListNicknames", ListNicknames);
    field("ListScoutBios", ListScoutBios);
    field("ListRetiredPlayerScoutBios", ListRetiredPlayerScoutBios);
    field("ListJobs", ListJobs);
    field("ListTeamSizes", ListTeamSizes);
    field("ListCompanies", ListCompanies);
    field("ListFirstNewspapers", ListFirstNewspapers);
    field("ListSecondNewspapers", ListSecondNewspapers);
    field("ListFirstBooks", ListFirstBooks);
    field("ListSecondBooks", ListSecondBooks);
    field("ListFirstFakeTeams", ListFirstFakeTeams);
    field("ListSecondFakeTeams", ListSecondFakeTeams);
    field("ListEpithets", ListEpithets);
    field("ProspectProbability", ProspectProbability);
    field("ScoutRatingLowAccuracy", ScoutRatingLowAccuracy);
    field("ScoutRatingMediumAccuracy", ScoutRatingMediumAccuracy);
    field("ScoutRatingHighAccuracy", ScoutRatingHighAccuracy);
    field("ScoutSkillMediumThreshold", ScoutSkillMediumThreshold);
    field("ScoutSkillHighThreshold", ScoutSkillHighThreshold);
    field("ListScoutLevelUpRequiredProspects", ListScoutLevelUpRequiredProspects);
    field("ListScoutLevelUpTrainingPrices", ListScoutLevelUpTrainingPrices);
    // Each element is a Continent, which has a Fields method of its own.
    field("ListContinents", ListContinents);
    field("ListReportIntroductions", ListReportIntroductions);
    field("ListRatingContactReports", ListRatingContactReports);
    field("ListRatingPowerReports", ListRatingPowerReports);
    field("ListRatingSpeedReports", ListRatingSpeedReports);
    field("ListRatingPitchingReports", ListRatingPitchingReports);
    field("ListRatingCommandReports", ListRatingCommandReports);
    field("ListRatingStrikeoutsReports", ListRatingStrikeoutsReports);
    field("ListRatingDefenseReports", ListRatingDefenseReports);
    field("ListRatingBadAdjectives", ListRatingBadAdjectives);
    field("ListRatingBelowAverageAdjectives", ListRatingBelowAverageAdjectives);
    field("ListRatingGreatAdjectives", ListRatingGreatAdjectives);
    field("ListRatingReportLabel", ListRatingReportLabel);
}

}  // namespace torvek
