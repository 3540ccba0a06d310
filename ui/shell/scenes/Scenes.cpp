/*
 * Turns a scene name into a start-up routine and a first screen. The menu and game scenes both go
 * through StartEngine, which sets up the account, analytics, save slot and strings before a screen
 * is loaded; the other two only load a screen. The game scene then logs in and picks its first
 * screen by the state of the career.
 */
#include "ui/shell/scenes/Scenes.h"

#include <stdexcept>
#include <string>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/career/CareerDamage.h"
#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/services/ToastService.h"
#include "engine/core/services/TranslationService.h"
#include "online/BackendService.h"
#include "online/OnlineAccount.h"
#include "platform/Log.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/theme/Theme.h"

namespace torvek::Scenes {
namespace {

TorvekEngine StartEngine() {
    DataContainer& data = DataContainer::Instance();
    OnlineAccount::Plug();
    data.AnalyticsSender = std::make_shared<AnalyticsSender>(&BackendService::Instance());

    TorvekEngine engine;
    engine.DataSaver = std::make_shared<DataSaver>();
    engine.Init(GameType::Basketball);
    // Mending comes before the last slot's id is asked for below, so that the id is read after the
    // repair was tried.
    if (!data.FindDamagedGlobalSaves().empty()) {
        ToastService::Toaster("save_settings_damaged", true);
        Logger::Guarded([&] { data.MendGlobalSaves(); });
    }
    Logger::Guarded([&] { engine.DataSaver->SetCurrentGameId(data.GetLastGameSaveId()); });  // a name it refuses
    // This shared_ptr has an empty owner: it points at the service but counts no references, so
    // dropping it never deletes the singleton.
    data.StringProvider = {std::shared_ptr<void>(), &TranslationService::Instance()};        // not owned
    return engine;
}

void StartMainScene(ScreenManager& screens) {
    StartEngine();
    Theme::Instance().SetAccent(ColorUtils::PrimaryColor);
    screens.LoadScreen("MainMenu/MainMenuScreen", false);
}

void StartGameScene(ScreenManager& screens) {
    TorvekEngine engine = StartEngine();
    DataContainer& data = DataContainer::Instance();
    data.AnalyticsSender->Init();
    BackendService::Instance().Login();  // once a run: a later scene finds it done, or failed for good
    // This has to come before OnGameSaveLoaded: a damaged slot gets its own screen and isn't
    // announced to the engine as loaded.
    if (!CareerDamage::FindInSlot().empty()) return screens.LoadScreen("DamagedCareerScreen", true);
    engine.OnGameSaveLoaded();

    // Both a player and a season are needed to resume; with just one of them, the user is sent to
    // create a team.
    const bool hasCareer = data.GetPlayer() && BasketballDataContainer::Instance().GetSeason();
    screens.LoadScreen(hasCareer ? "NextGameScreen" : "CreateTeamScreen", true);
    Logger::Log("No Ads for now");
}

}  // namespace

void Start(std::string_view name, ScreenManager& screens) {
    if (name == MAIN_MENU) return StartMainScene(screens);
    if (name == LOADING) return screens.LoadScreen("LoadingScreen", false);
    if (name == GAME) return StartGameScene(screens);
    if (name == ALREADY_RUNNING) return screens.LoadScreen("AlreadyRunningScreen", false);
    throw std::invalid_argument("No scene is named " + std::string(name));
}

}  // namespace torvek::Scenes
