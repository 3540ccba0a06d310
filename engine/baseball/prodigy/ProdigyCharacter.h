#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/baseball/roster/ProdigyTalent.h"
#include "platform/serial/Record.h"

namespace torvek {

// One game of the prodigy's school team.
struct ProdigyGameResult final : serial::Record {
    bool HasPlayerWon() const { return WasProdigyHome ? HomeScore > VisitorScore : VisitorScore > HomeScore; }

    SERIAL_RECORD();

    bool WasProdigyHome = false;
    std::string OpponentTeamName;
    int HomeScore = 0;
    int VisitorScore = 0;
    std::string ProdigyScoringLine;
    int GameScore = 0;
    int ProdigyPointsReward = 0;
    int ProdigySkillsReward = 0;
};

// The young player of the prodigy mode, and the people around him, as the save slot keeps them.
struct ProdigyCharacter final : ProdigyTalent, serial::Record {
    static constexpr int MOOD_START = 5;
    static constexpr int MOOD_MAX = 10;
    static constexpr int SKILL_MAX = 100;
    static constexpr int POPULARITY_MAX = 100;
    static constexpr int START_SKILL_POINTS = 25;

    void AddProdigyPoints(int points) { ProdigyPoints += points; }  // a negative value spends, with no floor
    void AddSkillPoints(int points) { SkillPoints += points; }
    void ImproveSkill1() { Improve(Skill1); }
    void ImproveSkill2() { Improve(Skill2); }
    void ImproveSkill3() { Improve(Skill3); }
    void ImproveSkill4() { Improve(Skill4); }
    void ChangeSkillsLevel(int change) { ChangeMood(LevelSkills, change); }
    void ChangeMoraleLevel(int change) { ChangeMood(LevelMorale, change); }
    void ChangeConfidenceLevel(int change) { ChangeMood(LevelConfidence, change); }
    void AddLoveLevel(int change) { ChangeMood(LoveLevel, change); }
    void AddPopularity(int popularity);  // at most 100, with no floor
    void ResetSeasonStats();

    SERIAL_RECORD();

    std::string FirstName;
    std::string Name;
    int Level = 0;  // the school year: 0 in high school
    std::string University;
    int LevelSkills = MOOD_START;
    int LevelMorale = MOOD_START;
    int LevelConfidence = MOOD_START;
    int ProdigyPoints = 0;
    int SkillPoints = START_SKILL_POINTS;
    int EquipmentPoints = 0;  // kept for the save format
    int Skill1Bonus = 0;      // kept for the save format: the equipment gives the bonuses
    int Skill2Bonus = 0;
    int Skill3Bonus = 0;
    int Skill4Bonus = 0;
    int Popularity = 0;
    int LoveLevel = 0;
    std::vector<std::string> ListNicknames;
    std::vector<std::string> ListPersonalityTraits;
    std::vector<std::string> ListOwnedItemsId;
    std::vector<std::string> ListShopItemsId;
    std::vector<std::string> ListEquipedItems;
    std::vector<std::string> ListPreviousEventsId;  // oldest first
    std::shared_ptr<ProdigyGameResult> LastGameResult;
    std::int64_t NextGameTime = 0;  // milliseconds of the clock
    std::int64_t NextShopRefreshTime = 0;
    int GamesSinceLastPotentialEvent = 0;
    int GamesPlayedThisSeason = 0;
    int AtBat = 0;
    int Hits = 0;
    int Homeruns = 0;
    int Rbis = 0;
    int Runs = 0;
    int Innings = 0;
    int Strikeouts = 0;
    int Walks = 0;
    int Steals = 0;
    std::string EntourageCoachName;
    std::string EntourageBestFriend;
    std::string EntourageGirlfriend;
    std::vector<std::string> ListEntourageTeammates;

private:
    static void Improve(int& skill);
    static void ChangeMood(int& level, int change);
};

}  // namespace torvek
