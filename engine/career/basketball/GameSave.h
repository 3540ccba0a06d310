#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

class BasketballDraftClass;
class BasketballGame;
class BasketballGameDay;
class BasketballMinorTeam;
class BasketballPlayer;
class BasketballSeason;
class GlobalPlayerProfile;
class PlayerGoalData;
class PlayerProfile;
class PostmanMessage;
class Stadium;
class UniversityData;

// A whole career in one object, which a bug report carries as JSON. Nothing reads it back.
struct GameSave {
    GameSave(std::shared_ptr<torvek::PlayerProfile> playerProfile,
             std::shared_ptr<torvek::GlobalPlayerProfile> globalPlayerProfile, const BasketballSeason& season);

    std::string ToJson() const;
    void Fields(serial::Visitor& field);

    std::shared_ptr<torvek::PlayerProfile> PlayerProfile;
    std::shared_ptr<torvek::GlobalPlayerProfile> GlobalPlayerProfile;
    std::shared_ptr<BasketballSeason> Season;  // a copy, whose hall of fame is in `mapHallOfFame`
    std::vector<std::shared_ptr<BasketballGameDay>> listGameDays;
    std::shared_ptr<BasketballMinorTeam> minorTeam;
    std::shared_ptr<BasketballDraftClass> draftClass;
    std::vector<std::shared_ptr<Stadium>> listStadiums;
    std::vector<std::shared_ptr<UniversityData>> listUniversities;
    std::shared_ptr<BasketballGame> currentGame;
    std::shared_ptr<torvek::PlayerGoalData> PlayerGoalData;
    std::vector<std::shared_ptr<PostmanMessage>> ListPersonaMessages;  // the inbox, despite the name
    OrderedMap<std::string, std::vector<std::shared_ptr<BasketballPlayer>>> mapHallOfFame;
};

}  // namespace torvek
