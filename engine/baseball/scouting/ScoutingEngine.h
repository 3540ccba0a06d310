#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/baseball/scouting/ScoutingReport.h"
#include "engine/core/model/IScoutingListener.h"
#include "engine/franchise/scouting/DraftScout.h"
#include "engine/franchise/scouting/ScoutingMetadata.h"

namespace torvek {

class IDataSaver;
class IPostmanEngine;
class SportsTeam;

// The career's scouts: the draft staff, who are credited with the college prospects that the season reveals, and one
// scout a continent who finds foreign prospects during the season and reports on them. Each list is read from the slot
// on first use and written back by the operation that changes it.
class ScoutingEngine final : public IScoutingListener {
public:
    using ScoutList = std::vector<std::shared_ptr<Scout>>;
    using ReportList = std::vector<std::shared_ptr<ScoutingReport>>;
    using ProspectList = std::vector<std::shared_ptr<BaseballPlayer>>;

    static constexpr char PREFS_SCOUTS[] = "PREFS_SCOUTS";
    static constexpr char PREFS_SCOUTING_REPORTS[] = "PREFS_SCOUTING_REPORTS";
    static constexpr char PREFS_SCOUTING_DRAFT[] = "PREFS_SCOUTING_DRAFT";
    static constexpr char PREFS_SCOUTING_BATTERS[] = "PREFS_SCOUTING_BATTERS";
    static constexpr char PREFS_SCOUTING_PITCHERS[] = "PREFS_SCOUTING_PITCHERS";
    static constexpr int DRAFT_SCOUTS_AVAILABLE = 7;

    static ScoutingEngine& GetInstance();

    void InitMetadata(torvek::ScoutingMetadata data) { ScoutingMetadata = std::move(data); }
    void RestartGame();  // forgets what it read from the slot

    // The draft staff.
    DraftScouts& GetDraftScouts();
    void SaveDraftScouts();
    std::shared_ptr<DraftScout> GenerateDraftScout(std::string name, int universityId, int age, std::string originCity);
    std::vector<std::shared_ptr<DraftScout>> GenerateListDraftScouts(const std::vector<std::string>& listNames,
                                                                     const std::vector<std::string>& listCities,
                                                                     int maxUniversityId);
    bool OnPlayerRetires(const SportsPlayer& player, const std::vector<std::string>& listCities);
    void OnDraftProspectScouted(const SportsPlayer& player) override;
    // The staff ages, the pool is filled up again, and all of it is saved.
    void OnSeasonEnds(const std::vector<std::string>& listNames, const std::vector<std::string>& listCities,
                      int maxUniversityId, IPostmanEngine& postmanEngine);
    void RetireDraftScout(const DraftScout& scout);
    void AddScoutOfYearTitle(const SportsTeam& coachTeam, IPostmanEngine& postmanEngine);
    void GenerateGenericScout(Scout& scout) const;
    std::string GenerateScoutBio(const Scout& scout, const std::string& bio, const std::string& nickname) const;

    // The scouts abroad. A career that never scouted has no list of them.
    std::optional<ScoutList>& GetListScouts();
    void GenerateListScouts();
    void SaveListScouts();
    bool IsAnyScoutBusy();
    bool IsAnyScoutWaiting();

    // The prospects they found, batters first.
    void LoadProspects();
    ProspectList GetListAllProspects();
    ProspectList GetListAvailableProspects();  // those that nobody is scouting
    std::shared_ptr<BaseballPlayer> GetScoutProspect(const Scout& scout);
    void SaveListProspects();
    std::shared_ptr<BaseballPlayer> GenerateNewProspect(const Continent& continent) const;

    // Their reports.
    ReportList& GetListScoutingReports();
    void SaveListScoutingReports();
    std::shared_ptr<ScoutingReport> GetReportForProspect(const SportsPlayer& prospect);
    // The rating that a scout would give, and the factor by which he sees the prospect better or worse than he is.
    std::pair<int, double> GetProspectRating(const Scout& scout, const BaseballPlayer& prospect, int accuracy) const;
    void GenerateScoutingReport(const Scout& scout, const BaseballPlayer& prospect);
    std::string GenerateReportText(const BaseballPlayer& prospect, const ScoutingReport& report,
                                   double multiplier) const;
    std::string GetRatingQualifier(double ratingOver80) const;

    // A day abroad: each scout goes on with his prospect, or may find one.
    void GenerateScoutingDay();
    // The coach tells a waiting scout how closely to look. A low accuracy has the report at once.
    void SetScoutingDecision(Scout& scout, int accuracy);
    void SetMinSkillLevel(Scout::MinPlayerLevel minPlayerLevel);
    // Every scout is idle again, and the prospects and reports are gone. `scoutWithPick` may be null.
    void CloseScoutingSeason(Scout* scoutWithPick);
    void ImportGameSave(ScoutList listScouts, ReportList listScoutingReports, BaseballBatterList listScoutedBatters,
                        BaseballPitcherList listScoutedPitchers);

    torvek::ScoutingMetadata ScoutingMetadata;
    std::optional<BaseballBatterList> ListScoutedBatters;  // none before loading
    std::optional<BaseballPitcherList> ListScoutedPitchers;

private:
    static IDataSaver& Saver();
    static std::string Draw(const std::vector<std::string>& words);  // one of them, at random

    // The two halves of a day abroad, for a busy scout and for an idle one.
    bool GoOnWithProspect(Scout& scout, const ProspectList& prospects);
    bool LookForProspect(Scout& scout);
    const Continent* FindContinent(int continentId) const;
    bool KeepsProspect(const Scout& scout, int rating) const;

    std::optional<ScoutList> listScouts;
    std::optional<ReportList> listScoutingReports;
    std::shared_ptr<DraftScouts> draftScouts;
};

}  // namespace torvek
