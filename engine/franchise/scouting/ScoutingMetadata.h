/*
 * Holds the numbers and texts that the scouting code looks up, as plain data without behaviour
 * beyond Fields. Scout and DraftScout receive it as a const reference and read their level tables
 * from it. The numbers have defaults where a default makes sense, while the lists start empty.
 */
#pragma once

#include <string>
#include <vector>

namespace torvek {

namespace serial {
// Declared but not included: the visitor is only passed by reference here, so its full type is not
// needed.
class Visitor;
}

// A part of the world where a scout travels. Its id is its place in the asset's list.
struct Continent {
    void Fields(serial::Visitor& field);

    int Id = 0;
    std::string Name;
    std::string Image;
    std::vector<std::string> ListCities;
    std::vector<std::string> ListNames;
};

// The scouts' tuning and their words: the draft staff's biographies, and the reports from abroad.
struct ScoutingMetadata {
    static constexpr char RESOURCE[] = "Data/ScoutingMetadata";

    void Fields(serial::Visitor& field);

    // The draft staff.
    int ProbabilityForRetiredToScout = 0;
    // Entry 0 is for leaving level 1. As level 5 is the highest, four entries cover every step,
    // and a step without an entry is refused.
    std::vector<int> ListDraftScoutLevelUpRequiredProspects;
    std::vector<std::string> ListNicknames;
    std::vector<std::string> ListScoutBios;
    std::vector<std::string> ListRetiredPlayerScoutBios;
    std::vector<std::string> ListJobs;
    std::vector<std::string> ListTeamSizes;
    std::vector<std::string> ListCompanies;
    std::vector<std::string> ListFirstNewspapers;
    std::vector<std::string> ListSecondNewspapers;
    std::vector<std::string> ListFirstBooks;
    std::vector<std::string> ListSecondBooks;
    std::vector<std::string> ListFirstFakeTeams;
    std::vector<std::string> ListSecondFakeTeams;
    std::vector<std::string> ListEpithets;

    // Scouting abroad.
    double ProspectProbability = 10;
    // The three defaults shrink as the accuracy grows: 50, 25, 10.
    int ScoutRatingLowAccuracy = 50;
    int ScoutRatingMediumAccuracy = 25;
    int ScoutRatingHighAccuracy = 10;
    int ScoutSkillMediumThreshold = 40;
    int ScoutSkillHighThreshold = 80;
    // Read by level in the same way, with level 1 at entry 0; a missing entry counts as the
    // largest int, which blocks the promotion.
    std::vector<int> ListScoutLevelUpRequiredProspects;
    // Must be kept as long as the list above, or the last levels get a price of the largest int.
    std::vector<int> ListScoutLevelUpTrainingPrices;
    std::vector<Continent> ListContinents;
    std::vector<std::string> ListReportIntroductions;
    std::vector<std::string> ListRatingContactReports;
    std::vector<std::string> ListRatingPowerReports;
    std::vector<std::string> ListRatingSpeedReports;
    std::vector<std::string> ListRatingPitchingReports;
    std::vector<std::string> ListRatingCommandReports;
    std::vector<std::string> ListRatingStrikeoutsReports;
    std::vector<std::string> ListRatingDefenseReports;
    std::vector<std::string> ListRatingBadAdjectives;
    std::vector<std::string> ListRatingBelowAverageAdjectives;
    std::vector<std::string> ListRatingGreatAdjectives;
    std::vector<std::string> ListRatingReportLabel;
};

}  // namespace torvek
