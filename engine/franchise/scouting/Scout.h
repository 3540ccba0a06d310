#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/serial/Record.h"

namespace torvek {

struct ScoutingMetadata;

// A member of the scouting staff. A plain scout works abroad, one prospect at a time: he finds one, waits for the
// coach to say how closely to look, spends the days that this takes and writes his report.
class Scout : public serial::Record {
public:
    enum class MinPlayerLevel : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    static constexpr int GENDER_FEMALE = 0;
    static constexpr int GENDER_MALE = 1;
    static constexpr int MAX_LEVEL = 5;

    // The accuracies of a report, as ScoutingReport counts them.
    static constexpr int ACCURACY_LOW = 0;
    static constexpr int ACCURACY_MEDIUM = 1;
    static constexpr int ACCURACY_HIGH = 2;

    // A new scout abroad, at level 1, who was born where he works.
    static std::shared_ptr<Scout> GenerateNewScout(std::string name, int continentId, std::string city);

    std::string GetGenderArticle() const { return Gender == GENDER_MALE ? "he" : "she"; }
    std::string GetGenderOwning() const { return Gender == GENDER_MALE ? "his" : "her"; }
    std::string GetGenderQualifier() const { return Gender == GENDER_MALE ? "him" : "her"; }

    // Scouting a prospect.
    bool IsBusy() const { return !ScoutedPlayerId.empty(); }
    void StartScouting(const std::string& prospectId);
    bool GetsDecisionOnProspect(int accuracyLevel);  // true when the report is due at once
    bool ContinueScouting();                         // true once the days asked for are spent
    void HasFinishedScoutingReport();                // idle again, one prospect more on his record
    void CloseScoutingSeason();                      // idle again, with nothing counted
    void OnProspectDrafted() { ++DraftedPlayers; }

    // Levels.
    virtual int GetTrainingPointsToLevelUp() const;
    virtual bool CanLevelUp(const ScoutingMetadata& metadata) const;
    int GetNextTrainingLevelPrice(const ScoutingMetadata& metadata) const;
    void LevelUp() { ++Level; }
    bool HasReachedMaxLevel() const { return Level >= MAX_LEVEL; }

    SERIAL_RECORD();

    std::string Id;
    int Gender = GENDER_FEMALE;
    std::string Name;
    std::string Nickname;
    std::string Bio;
    int Age = 0;
    int CurrentContinentId = -1;  // a draft scout works on none
    int OriginContinent = 0;
    std::string OriginCity;
    int UniversityId = 0;
    std::string ScoutedPlayerId;  // empty when idle
    int ScoutedPlayerDaysSpent = 0;
    int ScoutedPlayerBaseRating = 0;
    bool IsWaitingADecision = false;
    int DaysRemainingToScout = 0;
    int Level = 1;
    int ScoutedPlayers = 0;
    int DraftedPlayers = 0;
    bool IsFormerPlayer = false;
    MinPlayerLevel MinPlayerSkillLevel = MinPlayerLevel::LOW;

protected:
    void ClearScouting();
};

SERIAL_ENUM(Scout::MinPlayerLevel, "TorvekEngine20.Models.Scout+MinPlayerLevel");

}  // namespace torvek
