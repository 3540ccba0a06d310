#include "ui/shell/damaged_career/DamagedCareerScreen.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/career/CareerDamage.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(DamagedCareerScreen, "DamagedCareerScreen");

namespace {

// What each file holds, in the player's words. A key that ends in an id (a day, an article) is named by its start.
struct Holding {
    std::string_view key;
    std::string_view text;
};
constexpr Holding HOLDINGS[] = {
    {"PREFS_PLAYER_GOALS", "damaged_goals"},
    {"PREFS_PLAYER", "damaged_coach"},
    {"PREFS_SEASON_HISTORY", "damaged_history"},
    {"PREFS_SEASON", "damaged_league"},
    {"PREFS_CURRENT_GAME", "damaged_game"},
    {"PREFS_MINOR_TEAM", "damaged_farm_team"},
    {"PREFS_GAMEDAY", "damaged_schedule"},
    {"PREFS_TRADE_OFFERS", "damaged_trades"},
    {"PREFS_DRAFT", "damaged_draft"},
    {"PREFS_WATCH_LIST", "damaged_watch_list"},
    {"PREFS_POSTMAN", "damaged_inbox"},
    {"PREFS_PERSONA", "damaged_feed"},
    {"kelvar_", "damaged_newspaper"},
    {"PREFS_CHALLENGES", "damaged_challenges"},
    {"PREFS_UNLOCKED_ACHIEVEMENTS", "damaged_achievements"},
    {"PREFS_XP", "damaged_achievements"},
    {"PREFS_STADIUMS", "damaged_stadiums"},
    {"PREFS_UNIVERSITIES", "damaged_colleges"},
    {"PREFS_WILL", "damaged_traits"},
    {"PREFS_SCOUT", "damaged_scouting"},
    {"PREFS_PRODIGY", "damaged_prodigy"},
};
constexpr std::string_view OTHER_FILES = "damaged_other";

// The first holding whose key begins the file's: the longer of two that begin alike comes first in the table.
std::string_view TextOf(std::string_view key) {
    const auto holding =
        std::ranges::find_if(HOLDINGS, [&](const Holding& holding) { return key.starts_with(holding.key); });
    return holding == std::end(HOLDINGS) ? OTHER_FILES : holding->text;
}

}  // namespace

// "The coach's profile, the stadiums and the league": each thing once, in the order of the table.
std::string DamagedCareerScreen::NameDamage(const std::vector<std::string>& keys) {
    std::vector<std::string_view> texts;
    for (const std::string& key : keys) {
        if (std::ranges::find(texts, TextOf(key)) == texts.end()) texts.push_back(TextOf(key));
    }
    const auto order = [](std::string_view text) {
        return std::ranges::find(HOLDINGS, text, &Holding::text) - std::begin(HOLDINGS);
    };
    std::ranges::stable_sort(texts, {}, order);
    if (texts.empty()) texts.push_back(OTHER_FILES);

    std::string named = GetString(texts.front());
    for (std::size_t i = 1; i + 1 < texts.size(); ++i) named += ", " + GetString(texts[i]);
    if (texts.size() > 1) named = GetString("damaged_and", named, GetString(texts.back()));
    named.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(named.front())));
    return named;
}

void DamagedCareerScreen::OnNavigateTo(INavigationArgs, bool) {
    const std::vector<std::string> damaged = CareerDamage::FindInSlot();
    const bool isPlayable = std::ranges::none_of(damaged, CareerDamage::IsVital);
    Explanation.SetText(GetString(isPlayable ? "damaged_partly" : "damaged_badly", NameDamage(damaged)));
    PlayOnButton.SetVisible(isPlayable);
}

void DamagedCareerScreen::OnRestoreClick() {
    try {
        DataContainer::Instance().GetDataSaver().RestoreSaveFolder();
    } catch (const std::exception&) {
        return ToastWithTranslation("damaged_no_backup");
    }
    LeaveFor(Scenes::LOADING);  // which makes a new backup, as restoring has used the old one up
}

void DamagedCareerScreen::OnPlayOnClick() {
    DataContainer::Instance().GetDataSaver().SetDamagedKeysAside(true);
    LeaveFor(Scenes::GAME);
}

void DamagedCareerScreen::OnBackKey() {
    LeaveFor(Scenes::MAIN_MENU);
}

void DamagedCareerScreen::LeaveFor(std::string_view scene) {
    DataContainer::Instance().RestartGame();
    Manager().DisplayScene(scene);
}

}  // namespace torvek

#include "moc_DamagedCareerScreen.cpp"
