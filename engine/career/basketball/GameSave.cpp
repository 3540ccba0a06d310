/*
 * Gathers the parts of a career, which are spread over several singletons, into one object and
 * writes it as JSON. The constructor does all the collecting, so the career's data has to be
 * loaded before it runs; Fields then names each part for the converter that ToJson calls. The two
 * profiles are shared with the caller, so ToJson writes them as they are when it is called.
 */
#include "engine/career/basketball/GameSave.h"

#include <utility>

#include "engine/basketball/market/BasketballDraftClass.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "engine/franchise/stadium/StadiumEngine.h"

namespace torvek {

// The types are written with torvek:: because members of this struct bear the same names and would
// hide them.
GameSave::GameSave(std::shared_ptr<torvek::PlayerProfile> playerProfile,
                   std::shared_ptr<torvek::GlobalPlayerProfile> globalPlayerProfile, const BasketballSeason& season)
    : PlayerProfile(std::move(playerProfile)),
      GlobalPlayerProfile(std::move(globalPlayerProfile)),
      Season(std::make_shared<BasketballSeason>(season)) {
    DataContainer& data = DataContainer::Instance();
    minorTeam = data.getMinorTeam<BasketballMinorTeam>();
    // One entry is added per id, in the season's order, so position i in listGameDays belongs to
    // listGamedaysIds[i].
    for (const std::string& dayId : season.listGamedaysIds) {
        listGameDays.push_back(data.getGameDay<BasketballGameDay>(dayId));
    }
    draftClass = data.GetDraftClass<BasketballDraftClass>();
    listStadiums = StadiumEngine::GetInstance().StadiumContainer->GetListStadiums();
    listUniversities = UniversityEngine::GetInstance().GetListUniversities();
    for (PostmanMessage& message : data.GetPostmanEngine().GetListAllMessages()) {
        ListPersonaMessages.push_back(std::make_shared<PostmanMessage>(std::move(message)));
    }
    currentGame = BasketballDataContainer::Instance().GetCurrentGame();
    PlayerGoalData = PlayerGoalsEngine::GetInstance().ExportGoalData();

    // The exchange empties the hall of fame in the copied season, so the players are written once,
    // under mapHallOfFame, and the caller's season keeps its own map. A team with an empty hall
    // still gets an entry. A player who is not a BasketballPlayer would become a null in the list,
    // not be left out.
    for (const auto& [teamId, players] : std::exchange(Season->mapHallOfFame, {})) {
        auto& hall = mapHallOfFame[teamId];
        for (const auto& player : players) hall.push_back(std::dynamic_pointer_cast<BasketballPlayer>(player));
    }
}

std::string GameSave::ToJson() const {
    return JsonConverter::ToJson(*this);
}

void GameSave::Fields(serial::Visitor& field) {
    // These strings are the keys in the JSON, so renaming one changes the output even if the
    // member keeps its name.
    field("PlayerProfile", PlayerProfile);
    field("GlobalPlayerProfile", GlobalPlayerProfile);
    field("Season", Season);
    field("listGameDays", listGameDays);
    field("minorTeam", minorTeam);
    field("draftClass", draftClass);
    field("listStadiums", listStadiums);
    field("listUniversities", listUniversities);
    field("currentGame", currentGame);
    field("PlayerGoalData", PlayerGoalData);
    field("ListPersonaMessages", ListPersonaMessages);
    field("mapHallOfFame", mapHallOfFame);
}

}  // namespace torvek
