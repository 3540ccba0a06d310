// The scouts abroad: their days, their prospects and their reports.
#include <algorithm>

#include "engine/baseball/roster/BaseballRatingHelper.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/text/Tokens.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr bool IN_SLOT = true;
constexpr int BATTER_BELOW_ROLL = 66;
constexpr int STARTER_BELOW_ROLL = 66;
constexpr int YOUNGEST_PROSPECT = 20;
constexpr int OLDEST_PROSPECT = 26;
constexpr int SPREAD_LOST_A_LEVEL = 5;
constexpr int MAX_RATING = 80;
constexpr double BAD_UP_TO = 20;
constexpr double BELOW_AVERAGE_UP_TO = 40;
constexpr int DAYS_FOR_MEDIUM = 2;
constexpr int DAYS_FOR_HIGH = 3;

IDataSaver& Saver() {
    return DataContainer::Instance().GetDataSaver();
}

std::string Draw(const std::vector<std::string>& words) {
    return ListExtensions::Sample(words);
}

// A report speaks of a prospect as of the league that he would join.
int LeagueGender() {
    const auto season = BaseballDataContainer::Instance().GetSeason();
    return season ? season->LeagueGender() : SportsPlayer::GENDER_MALE;
}

ScoutingReport::ScoutingReportAccuracy AccuracyForDays(int daysSpent) {
    if (daysSpent >= DAYS_FOR_HIGH) return ScoutingReport::ScoutingReportAccuracy::HIGH;
    if (daysSpent == DAYS_FOR_MEDIUM) return ScoutingReport::ScoutingReportAccuracy::MEDIUM;
    return ScoutingReport::ScoutingReportAccuracy::LOW;
}

}  // namespace

std::optional<ScoutingEngine::ScoutList>& ScoutingEngine::GetListScouts() {
    if (!listScouts) {
        if (auto stored = Saver().Load<ScoutList>(PREFS_SCOUTS, IN_SLOT)) {
            std::erase(*stored, nullptr);
            listScouts = std::move(stored);
        }
    }
    return listScouts;
}

void ScoutingEngine::GenerateListScouts() {
    ScoutList scouts;
    for (const Continent& continent : ScoutingMetadata.ListContinents) {
        auto scout = Scout::GenerateNewScout(Draw(continent.ListNames), continent.Id, Draw(continent.ListCities));
        GenerateGenericScout(*scout);
        scouts.push_back(std::move(scout));
    }
    listScouts = std::move(scouts);
    SaveListScouts();
}

void ScoutingEngine::SaveListScouts() {
    if (listScouts) Saver().Save(PREFS_SCOUTS, *listScouts, IN_SLOT);
}

bool ScoutingEngine::IsAnyScoutBusy() {
    const auto& scouts = GetListScouts();
    return scouts && std::ranges::any_of(*scouts, &Scout::IsBusy);
}

bool ScoutingEngine::IsAnyScoutWaiting() {
    const auto& scouts = GetListScouts();
    return scouts && std::ranges::any_of(*scouts, [](const auto& scout) { return scout->IsWaitingADecision; });
}

void ScoutingEngine::LoadProspects() {
    if (ListScoutedBatters && ListScoutedPitchers) return;
    auto batters = Saver().Load<BaseballBatterList>(PREFS_SCOUTING_BATTERS, IN_SLOT);
    auto pitchers = Saver().Load<BaseballPitcherList>(PREFS_SCOUTING_PITCHERS, IN_SLOT);
    if (!batters) {
        ListScoutedBatters.emplace();
        ListScoutedPitchers.emplace();
        return;
    }
    std::erase(*batters, nullptr);
    ListScoutedBatters = std::move(batters);
    ListScoutedPitchers = pitchers ? std::move(pitchers) : BaseballPitcherList();
    std::erase(*ListScoutedPitchers, nullptr);
}

ScoutingEngine::ProspectList ScoutingEngine::GetListAllProspects() {
    LoadProspects();
    ProspectList prospects(ListScoutedBatters->begin(), ListScoutedBatters->end());
    prospects.insert(prospects.end(), ListScoutedPitchers->begin(), ListScoutedPitchers->end());
    return prospects;
}

ScoutingEngine::ProspectList ScoutingEngine::GetListAvailableProspects() {
    const ProspectList prospects = GetListAllProspects();
    const auto& scouts = GetListScouts();
    if (!scouts) return prospects;
    return ListExtensions::Where(prospects, [&](const auto& prospect) {
        return std::ranges::none_of(*scouts, [&](const auto& scout) { return scout->ScoutedPlayerId == prospect->id; });
    });
}

std::shared_ptr<BaseballPlayer> ScoutingEngine::GetScoutProspect(const Scout& scout) {
    return ListExtensions::FirstOrDefault(GetListAllProspects(),
                                          [&](const auto& prospect) { return prospect->id == scout.ScoutedPlayerId; });
}

void ScoutingEngine::SaveListProspects() {
    LoadProspects();
    Saver().Save(PREFS_SCOUTING_BATTERS, *ListScoutedBatters, IN_SLOT);
    Saver().Save(PREFS_SCOUTING_PITCHERS, *ListScoutedPitchers, IN_SLOT);
}

std::shared_ptr<BaseballPlayer> ScoutingEngine::GenerateNewProspect(const Continent& continent) const {
    const int roll = RandomExtension::RollD100();
    std::string name = Draw(continent.ListNames);
    std::shared_ptr<BaseballPlayer> prospect;
    if (roll < BATTER_BELOW_ROLL) {
        prospect = BaseballBatter::generateBatter(std::move(name), ListExtensions::Sample(BaseballBatter::POSITIONS),
                                                  SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
    } else {
        const bool isStarter = RandomExtension::RollD100() < STARTER_BELOW_ROLL;
        prospect = BaseballPitcher::generatePitcher(std::move(name), SportsPlayer::PLAYER_LEVEL_ROOKIE, isStarter, 0);
    }
    prospect->Gender = LeagueGender();
    prospect->age = RandomExtension::NextInt(YOUNGEST_PROSPECT, OLDEST_PROSPECT);
    prospect->ContinentId = continent.Id;
    prospect->OriginCity = Draw(continent.ListCities);
    return prospect;
}

ScoutingEngine::ReportList& ScoutingEngine::GetListScoutingReports() {
    if (!listScoutingReports) {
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
    spread = std::max(0, spread - SPREAD_LOST_A_LEVEL * scout.Level + SPREAD_LOST_A_LEVEL);

    const double multiplier = RandomExtension::NextInt(100 - spread, 100 + spread) / 100.0;
    int rating = static_cast<int>(multiplier * base);
    if (accuracy == Scout::ACCURACY_LOW && scout.ScoutedPlayerBaseRating >= 1) rating = scout.ScoutedPlayerBaseRating;
    return {rating, multiplier};
}

void ScoutingEngine::GenerateScoutingReport(const Scout& scout, const BaseballPlayer& prospect) {
    ReportList& reports = GetListScoutingReports();
    auto report = std::make_shared<ScoutingReport>();
    report->ScoutId = scout.Id;
    report->PlayerId = prospect.id;
    report->AccuracyLevel = AccuracyForDays(scout.ScoutedPlayerDaysSpent);
    const auto [rating, multiplier] = GetProspectRating(scout, prospect, static_cast<int>(report->AccuracyLevel));
    report->Rating = std::min(MAX_RATING, rating);
    report->ReportText = GenerateReportText(prospect, *report, multiplier);
    Logger::Log(report->ReportText);
    reports.push_back(std::move(report));
}

std::string ScoutingEngine::GenerateReportText(const BaseballPlayer& prospect, const ScoutingReport& report,
                                               double multiplier) const {
    const auto& words = ScoutingMetadata;
    const auto sentence = [&](const std::vector<std::string>& templates, int rating) {
        return StringExtensions::format(Draw(templates), GetRatingQualifier(rating * multiplier));
    };

    std::string text = Draw(words.ListReportIntroductions);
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
    return Tokens().AddGenderWords(prospect).Expand(text);
}

std::string ScoutingEngine::GetRatingQualifier(double ratingOver80) const {
    if (ratingOver80 <= BAD_UP_TO) return Draw(ScoutingMetadata.ListRatingBadAdjectives);
    if (ratingOver80 <= BELOW_AVERAGE_UP_TO) return Draw(ScoutingMetadata.ListRatingBelowAverageAdjectives);
    return Draw(ScoutingMetadata.ListRatingGreatAdjectives);
}

const Continent* ScoutingEngine::FindContinent(int continentId) const {
    const auto& continents = ScoutingMetadata.ListContinents;
    if (continentId < 0 || continentId >= std::ssize(continents)) return nullptr;
    return &continents[static_cast<std::size_t>(continentId)];
}

bool ScoutingEngine::KeepsProspect(const Scout& scout, int rating) const {
    switch (scout.MinPlayerSkillLevel) {
        case Scout::MinPlayerLevel::LOW: return true;
        case Scout::MinPlayerLevel::MEDIUM: return rating >= ScoutingMetadata.ScoutSkillMediumThreshold;
        case Scout::MinPlayerLevel::HIGH: return rating >= ScoutingMetadata.ScoutSkillHighThreshold;
    }
    return false;
}

void ScoutingEngine::GenerateScoutingDay() {
    const ProspectList prospects = GetListAllProspects();
    if (!GetListScouts() || listScouts->empty()) GenerateListScouts();

    bool prospectsChanged = false;
    bool reportsChanged = false;
    for (const auto& scout : *listScouts) {
        if (scout->IsBusy()) {
            if (scout->IsWaitingADecision || !scout->ContinueScouting()) continue;
            const auto prospect = ListExtensions::FirstOrDefault(
                prospects, [&](const auto& candidate) { return candidate->id == scout->ScoutedPlayerId; });
            if (prospect) GenerateScoutingReport(*scout, *prospect);
            scout->HasFinishedScoutingReport();
            reportsChanged = true;
            continue;
        }

        const Continent* continent = FindContinent(scout->CurrentContinentId);
        if (!continent || RandomExtension::RollD100() >= ScoutingMetadata.ProspectProbability) continue;
        const auto prospect = GenerateNewProspect(*continent);
        const int rating = GetProspectRating(*scout, *prospect, Scout::ACCURACY_LOW).first;
        if (!KeepsProspect(*scout, rating)) continue;

        if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(prospect)) {
            ListScoutedBatters->push_back(batter);
        } else {
            ListScoutedPitchers->push_back(std::dynamic_pointer_cast<BaseballPitcher>(prospect));
        }
        scout->StartScouting(prospect->id);
        scout->ScoutedPlayerBaseRating = rating;
        prospectsChanged = true;
        Logger::Log(StringExtensions::format("{0} has found a prospect {1} with a rating of {2}", scout->Name,
                                             prospect->name, rating));
    }

    if (prospectsChanged) {
        SaveListProspects();
        Logger::Log("We have saved our prospect!");
    }
    if (reportsChanged) SaveListScoutingReports();
    SaveListScouts();
}

void ScoutingEngine::SetScoutingDecision(Scout& scout, int accuracy) {
    if (scout.GetsDecisionOnProspect(accuracy)) {
        if (const auto prospect = GetScoutProspect(scout)) GenerateScoutingReport(scout, *prospect);
        scout.HasFinishedScoutingReport();
        GetListScoutingReports();
        SaveListScoutingReports();
    }
    SaveListScouts();
}

void ScoutingEngine::SetMinSkillLevel(Scout::MinPlayerLevel minPlayerLevel) {
    if (auto& scouts = GetListScouts()) {
        for (const auto& scout : *scouts) scout->MinPlayerSkillLevel = minPlayerLevel;
    }
    SaveListScouts();
}

void ScoutingEngine::CloseScoutingSeason(Scout* scoutWithPick) {
    if (scoutWithPick) scoutWithPick->OnProspectDrafted();
    if (auto& scouts = GetListScouts()) {
        for (const auto& scout : *scouts) scout->CloseScoutingSeason();
    }
    SaveListScouts();

    ListScoutedBatters.emplace();
    ListScoutedPitchers.emplace();
    SaveListProspects();

    GetListScoutingReports().clear();
    SaveListScoutingReports();
}

void ScoutingEngine::ImportGameSave(ScoutList listScouts_, ReportList listScoutingReports_,
                                    BaseballBatterList listScoutedBatters, BaseballPitcherList listScoutedPitchers) {
    listScouts = std::move(listScouts_);
    SaveListScouts();
    listScoutingReports = std::move(listScoutingReports_);
    SaveListScoutingReports();
    ListScoutedBatters = std::move(listScoutedBatters);
    ListScoutedPitchers = std::move(listScoutedPitchers);
    SaveListProspects();
}

}  // namespace torvek
