// The scouts' reports on their prospects: the rating that each gives, and the words around it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/baseball/roster/BaseballRatingHelper.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/text/Tokens.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Turns what a scout has seen into a stored report. GenerateScoutingReport derives the accuracy
// from the days spent, has GetProspectRating blur the true rating with a random multiplier, and
// passes that same multiplier to GenerateReportText, so that the words lean the same way as the
// number. The reports are read from the slot on first use; adding one does not save it, which is
// left to the caller.
constexpr bool IN_SLOT = true;
constexpr int SPREAD_LOST_A_LEVEL = 5;
constexpr int MAX_RATING = 80;
constexpr double BAD_UP_TO = 20;
constexpr double BELOW_AVERAGE_UP_TO = 40;
constexpr int DAYS_FOR_MEDIUM = 2;
constexpr int DAYS_FOR_HIGH = 3;

// Three days or more give HIGH, exactly two give MEDIUM, and fewer give LOW.
ScoutingReport::ScoutingReportAccuracy AccuracyForDays(int daysSpent) {
    if (daysSpent >= DAYS_FOR_HIGH) return ScoutingReport::ScoutingReportAccuracy::HIGH;
    if (daysSpent == DAYS_FOR_MEDIUM) return ScoutingReport::ScoutingReportAccuracy::MEDIUM;
    return ScoutingReport::ScoutingReportAccuracy::LOW;
}

}  // namespace

ScoutingEngine::ReportList& ScoutingEngine::GetListScoutingReports() {
    if (!listScoutingReports) {
        // Unlike the scouts, missing reports become an empty list, so the slot is not asked again.
        listScoutingReports = Saver().Load<ReportList>(PREFS_SCOUTING_REPORTS, IN_SLOT).value_or(ReportList());
        std::erase(*listScoutingReports, nullptr);
    }
    return *listScoutingReports;
}

void ScoutingEngine::SaveListScoutingReports() {
    if (listScoutingReports) Saver().Save(PREFS_SCOUTING_REPORTS, *listScoutingReports, IN_SLOT);
}

std::shared_ptr<ScoutingReport> ScoutingEngine::GetReportForProspect(const SportsPlayer& prospect) {
    return ListExtensions::FirstOrDefault(GetListScoutingReports(),
                                          [&](const auto& report) { return report->PlayerId == prospect.id; });
}

// A spread that the level would take below nothing is none: the estimate is then exact.
std::pair<int, double> ScoutingEngine::GetProspectRating(const Scout& scout, const BaseballPlayer& prospect,
                                                         int accuracy) const {
    const int base = BaseballRatingHelper::GetDraftRating(prospect);
    int spread = 0;
    if (accuracy == Scout::ACCURACY_HIGH) spread = ScoutingMetadata.ScoutRatingHighAccuracy;
    if (accuracy == Scout::ACCURACY_MEDIUM) spread = ScoutingMetadata.ScoutRatingMediumAccuracy;
    if (accuracy == Scout::ACCURACY_LOW) spread = ScoutingMetadata.ScoutRatingLowAccuracy;
    // Level 1 keeps the whole spread and each further level takes 5 off. A spread of 20 at level 3
    // becomes 20 - 15 + 5 = 10, so the multiplier is drawn from about 0.90 to 1.10.
    spread = std::max(0, spread - SPREAD_LOST_A_LEVEL * scout.Level + SPREAD_LOST_A_LEVEL);

    const double multiplier = RandomExtension::NextInt(100 - spread, 100 + spread) / 100.0;
    // The cast drops the fraction: 1.07 times 45 is 48.15 and gives 48.
    int rating = static_cast<int>(multiplier * base);
    // Once the scout has a first rating, a look of low accuracy returns it unchanged, so the coach
    // does not see two different low estimates.
    if (accuracy == Scout::ACCURACY_LOW && scout.ScoutedPlayerBaseRating >= 1) rating = scout.ScoutedPlayerBaseRating;
    return {rating, multiplier};
}

void ScoutingEngine::GenerateScoutingReport(const Scout& scout, const BaseballPlayer& prospect) {
    ReportList& reports = GetListScoutingReports();
    auto report = std::make_shared<ScoutingReport>();
    report->ScoutId = scout.Id;
    report->PlayerId = prospect.id;
    report->AccuracyLevel = AccuracyForDays(scout.ScoutedPlayerDaysSpent);
    // The enum's number is compared with the Scout::ACCURACY constants, so the two sets of values
    // must stay in step.
    const auto [rating, multiplier] = GetProspectRating(scout, prospect, static_cast<int>(report->AccuracyLevel));
    // A true 75 seen at 1.10 comes to 82 and is reported as 80. The rating must be set before the
    // text is made, because the last sentence quotes it.
    report->Rating = std::min(MAX_RATING, rating);
    report->ReportText = GenerateReportText(prospect, *report, multiplier);
    Logger::Log(report->ReportText);
    reports.push_back(std::move(report));
}

std::string ScoutingEngine::GenerateReportText(const BaseballPlayer& prospect, const ScoutingReport& report,
                                               double multiplier) const {
    const auto& words = ScoutingMetadata;
    const auto sentence = [&](const std::vector<std::string>& templates, int rating) {
        // One multiplier colours every skill: a 36 is below average as it stands, but at 1.20 it
        // counts as 43.2 and gets a great adjective.
        return StringExtensions::format(Draw(templates), GetRatingQualifier(rating * multiplier));
    };

    std::string text = Draw(words.ListReportIntroductions);
    // The type of the player picks three skills to describe. Defense and the overall rating follow
    // for everyone.
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&prospect)) {
        text += sentence(words.ListRatingContactReports, BaseballRatingHelper::GetHittingRating(*batter)) + ", ";
        text += sentence(words.ListRatingPowerReports, BaseballRatingHelper::GetPowerRating(*batter)) + ", ";
        text += sentence(words.ListRatingSpeedReports, BaseballRatingHelper::GetSpeedRating(*batter)) + ", ";
    } else if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&prospect)) {
        text += sentence(words.ListRatingPitchingReports, BaseballRatingHelper::GetEraRating(*pitcher)) + ", ";
        text += sentence(words.ListRatingCommandReports, BaseballRatingHelper::GetCommandRating(*pitcher)) + ", ";
        text += sentence(words.ListRatingStrikeoutsReports, BaseballRatingHelper::GetStrikeoutsRating(*pitcher)) + ", ";
    }
    text += sentence(words.ListRatingDefenseReports, BaseballRatingHelper::GetDefenseRating(prospect)) + ". ";
    text += StringExtensions::format(Draw(words.ListRatingReportLabel), report.Rating);
    // Expanded last, over the joined text, so that tokens from any of the templates are replaced.
    return Tokens().AddGenderWords(prospect).Expand(text);
}

// The upper bounds are inclusive: 20 is still bad, 20.5 and 40 are below average, and anything
// over 40 is great.
std::string ScoutingEngine::GetRatingQualifier(double ratingOver80) const {
    if (ratingOver80 <= BAD_UP_TO) return Draw(ScoutingMetadata.ListRatingBadAdjectives);
    if (ratingOver80 <= BELOW_AVERAGE_UP_TO) return Draw(ScoutingMetadata.ListRatingBelowAverageAdjectives);
    return Draw(ScoutingMetadata.ListRatingGreatAdjectives);
}

}  // namespace torvek
