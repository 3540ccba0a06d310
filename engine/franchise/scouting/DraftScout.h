#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/franchise/scouting/Scout.h"

namespace torvek {

class IPostmanEngine;

// A scout who follows the college prospects. Skills run from 0 to 100.
class DraftScout : public Scout {
public:
    static constexpr int TITLE_SCOUT_YEAR = 0;
    static constexpr int TITLE_ALL_STAR = 1;
    static constexpr int TITLE_MVP = 2;

    DraftScout() = default;
    // Level 1, with skills drawn around the middle of the scale; no nickname or biography yet.
    DraftScout(std::string name, int universityId, int age, std::string originCity);

    void ImproveLeadership(int bonus);
    void ImprovePitching(int bonus);
    void ImproveBatting(int bonus);
    void OnProspectScouted() { ++ScoutedPlayers; }
    void OnSeasonEnds();  // a year older; he may now want to retire
    int GetRecruitingPrice() const;
    void AddTitle(int title) { ListTitles.push_back(title); }
    bool CanLevelUp(const ScoutingMetadata& metadata) const override;

    SERIAL_RECORD();

    int LeaderSkill = 0;
    int PitchingSkill = 0;
    int BattingSkill = 0;
    bool WantsToRetire = false;
    std::vector<int> ListTitles;
};

// The draft staff: three jobs, and the scouts who could fill them.
class DraftScouts : public serial::Record {
public:
    enum class ScoutType { LEADER, PITCHING, BATTING };

    void SetScoutAtJob(const std::shared_ptr<DraftScout>& scout, ScoutType type);
    void SetNewLeader(const std::shared_ptr<DraftScout>& scout) { SetScoutAtJob(scout, ScoutType::LEADER); }
    void SetNewPitchingScout(const std::shared_ptr<DraftScout>& scout) { SetScoutAtJob(scout, ScoutType::PITCHING); }
    void SetNewBattingScout(const std::shared_ptr<DraftScout>& scout) { SetScoutAtJob(scout, ScoutType::BATTING); }

    // Each holder ages; who wants to retire says so and leaves his job empty.
    void OnSeasonEnds(IPostmanEngine& postmanEngine);
    void OnSeasonEndForScout(std::shared_ptr<DraftScout>& scout, IPostmanEngine& postmanEngine);
    void RetireDraftScout(const DraftScout& scout);  // nothing when he holds no job

    std::shared_ptr<DraftScout> GetScoutByName(const std::string& name) const;
    std::optional<ScoutType> GetScoutJob(const DraftScout& scout) const;
    // A job drawn at random; its holder, when there is one, gets the title.
    std::shared_ptr<DraftScout> AddScoutOfYearTitle();

    SERIAL_RECORD();

    std::vector<std::shared_ptr<DraftScout>> ListAvailableScouts;
    std::shared_ptr<DraftScout> LeaderScout;
    std::shared_ptr<DraftScout> PitchingScout;
    std::shared_ptr<DraftScout> BattingScout;

private:
    std::shared_ptr<DraftScout>& Job(ScoutType type);
};

}  // namespace torvek
