// Starting the engine.
#include "engine/career/TorvekEngine.h"

#include <optional>
#include <stdexcept>

#include "engine/career/CareerDamage.h"
#include "engine/career/CareerKeys.h"
#include "engine/career/InterruptedSaves.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/services/TranslationService.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/achievements/AchievementsEngine.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "engine/franchise/traits/WillEngine.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"
#include "platform/Resources.h"

namespace torvek {
namespace {

using JsonConverter::FromResFile;

// The sport that is plugged in; empty until the first PlugIn has run to its end.
struct WiredSport {
    std::optional<GameType> type;
};

// An unsupported sport throws here, before PlugIn has changed anything.
std::shared_ptr<SportWiring> MakeWiring(GameType type) {
    switch (type) {
        case GameType::Basketball: return MakeBasketballWiring();
        case GameType::Baseball: return MakeBaseballWiring();
        case GameType::Football: return MakeFootballWiring();
        default: throw std::invalid_argument("The engine has no league for this sport");
    }
}

CareerWiring WireSharedEngines() {
    CareerWiring wiring;
    wiring.universityDirectory = &UniversityEngine::GetInstance();
    // Each step looks up its engine when it runs, not when the list is built, so the last one
    // restarts the store of whichever sport is plugged in at that moment.
    wiring.restartSteps = {
        [] { StadiumEngine::GetInstance().RestartGame(); },    [] { UniversityEngine::GetInstance().RestartGame(); },
        [] { ChallengesEngine::GetInstance().RestartGame(); }, [] { AchievementsEngine::GetInstance().RestartGame(); },
        [] { WillEngine::GetInstance().RestartGame(); },       [] { PlayerGoalsEngine::GetInstance().RestartGame(); },
        [] { SportWiring::Current().Store().RestartGame(); },
    };
    return wiring;
}

// Once for a sport: the engines that stay from one scene to the next hold on to its texts.
void PlugIn(GameType type) {
    // A repeated Init for the same sport stops here and keeps the wiring that is in place.
    if (ProcessWide<WiredSport>().type == type) return;

    const std::shared_ptr<SportWiring> sport = MakeWiring(type);
    // The folder is chosen before the texts are reloaded and before Init loads the assets, so that
    // both are read for this sport.
    Resources::SetSport(sport->ResourceFolder());
    TranslationService::Instance().Reload();
    ICareer::Plug(sport);

    DataContainer& data = DataContainer::Instance();
    data.Type = type;
    // Replaces the whole wiring, and with it whatever an earlier sport had added; the new sport
    // then adds its own part.
    data.Wiring = WireSharedEngines();
    sport->Wire(data.Wiring);
    // Recorded last: if a step above throws, the type keeps its old value and the next Init for
    // this sport goes through all the steps again.
    ProcessWide<WiredSport>().type = type;
}

void LoadSharedAssets(SportWiring& sport) {
    StadiumEngine::GetInstance().InitStadiumData(FromResFile<StadiumData>(StadiumData::RESOURCE));
    UniversityEngine::GetInstance().InitMetadata(FromResFile<UniversityMetadatas>(UniversityEngine::METADATA_RESOURCE));
    AchievementsEngine::GetInstance().Init(FromResFile<Achievements>(Achievements::RESOURCE));
    WillEngine::GetInstance().InitMetadata(FromResFile<WillData>(WillData::RESOURCE));
    // Handed to the sport, not to a shared engine. A sport that does not override InitPlayerGoals
    // ignores the data, though the file is read all the same.
    sport.InitPlayerGoals(FromResFile<PlayerGoalGenericMetadatas>(PlayerGoalGenericMetadatas::RESOURCE));
    DataContainer::Instance().ProceduralTextEngine.InitMetadata(
        FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE));
}

}  // namespace

void TorvekEngine::Init(GameType type) {
    // The caller must have set DataSaver on this instance; this comes first, so nothing is plugged
    // in without a store.
    Require(DataSaver, "save store").Init();
    PlugIn(type);

    DataContainer& data = DataContainer::Instance();
    SportWiring& sport = SportWiring::Current();
    // The coach's data and the sport's season go through one and the same store. It is assigned on
    // every call, even when PlugIn had nothing to do, because each TorvekEngine instance brings
    // its own DataSaver.
    data.DataSaver = sport.Store().DataSaver = DataSaver;
    // The keys depend on the sport, while the two judges are the same functions for all. They are
    // in place before the container is initialised.
    DataSaver->SetStoredKeys(CareerKeys::Of(type));
    DataSaver->SetBackupJudge(CareerDamage::FindInBackupOf);
    DataSaver->SetLossJudge(CareerDamage::FindLostOf);
    data.Init();
    LoadSharedAssets(sport);
    sport.LoadAssets();
    Logger::Log("Torvek Engine is init!");
}

void TorvekEngine::OnGameSaveLoaded() {
    ChallengesEngine::GetInstance().InitData(FromResFile<ChallengeModels>(ChallengeModels::RESOURCE),
                                             FromResFile<ChallengeModels>(ChallengeModels::STARTER_RESOURCE));
    // Needs the sport plugged in and the slot current, since Mend reads the coach from the
    // container and the season through the sport's wiring.
    Logger::Guarded(InterruptedSaves::Mend);
}

}  // namespace torvek
