/*
 * Tells the player which parts of a career are damaged and offers the ways out that remain.
 * OnNavigateTo groups the damaged keys by harm, turns each group into one sentence with the help
 * of the HOLDINGS table, and shows the buttons that the damage and the backup allow. It leaves its
 * finding about the backup in canRestore, which the restore click relies on. Restoring, playing on
 * and going back all leave through LeaveFor, which restarts the game data before the next scene.
 */
#include "ui/shell/damaged_career/DamagedCareerScreen.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/baseball/prodigy/ProdigyEngine.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/career/CareerDamage.h"
#include "engine/career/CareerKeys.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/franchise/achievements/AchievementsEngine.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "engine/franchise/stadium/StadiumContainer.h"
#include "engine/franchise/traits/WillEngine.h"
#include "engine/narrative/articles/BaseKelvarEngine.h"
#include "engine/narrative/feed/BasePersonaEngine.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(DamagedCareerScreen, "DamagedCareerScreen");

namespace {

using Harm = CareerDamage::Harm;

// What each key of the career holds, in the player's words, in the order in which they are named. The keys are the
// store's own, so a key that a family of files shares names them all.
struct Holding {
    std::string_view key;
    std::string_view text;
    bool isMany = false;  // its words name many things: "the stadiums are missing"
};
// Gives the third column of the table a readable word; a row without it is named as a single
// thing.
constexpr bool MANY = true;
// The order of the rows carries meaning beyond the wording. A search by key stops at the first
// match, and TextOf reaches the results by stepping one row on from the schedule, so those two
// must stay neighbours. Rows that share a text must agree on isMany, because IsMany looks only at
// the first of them.
constexpr Holding HOLDINGS[] = {
    {DataContainer::PREFS_PLAYER, "damaged_coach"},
    {DataContainer::PREFS_SEASON, "damaged_league"},
    {SeasonStore::PREFS_CURRENT_GAME, "damaged_game"},
    {DataContainer::PREFS_MINOR_TEAM, "damaged_farm_team"},
    {DataContainer::PREFS_GAMEDAY, "damaged_schedule"},
    {DataContainer::PREFS_GAMEDAY, "damaged_results"},  // a day that the league has played: its box scores
    {DataContainer::PREFS_TRADE_OFFERS, "damaged_trades", MANY},
    {DataContainer::PREFS_DRAFT, "damaged_draft"},
    {DataContainer::PREFS_SEASON_HISTORY, "damaged_history", MANY},
    {DataContainer::PREFS_WATCH_LIST, "damaged_watch_list"},
    {BasePostmanEngine::PREFS_POSTMAN, "damaged_inbox"},
    {BasePersonaEngine::PREFS_PERSONA, "damaged_feed"},
    {BaseKelvarEngine::KEY_PREFIX, "damaged_newspaper"},
    {ChallengesEngine::PREFS_CHALLENGES, "damaged_challenges", MANY},
    {PlayerGoalsEngine::PREFS_PLAYER_GOALS, "damaged_goals", MANY},
    {AchievementsEngine::PREFS_UNLOCKED_ACHIEVEMENTS, "damaged_achievements", MANY},
    {AchievementsEngine::PREFS_XP, "damaged_achievements", MANY},
    {StadiumContainer::PREFS_STADIUMS, "damaged_stadiums", MANY},
    {UniversityEngine::PREFS_UNIVERSITIES, "damaged_colleges", MANY},
    {WillEngine::PREFS_WILL, "damaged_traits", MANY},
    {ScoutingEngine::PREFS_SCOUTS, "damaged_scouting"},
    {ScoutingEngine::PREFS_SCOUTING_REPORTS, "damaged_scouting"},
    {ScoutingEngine::PREFS_SCOUTING_DRAFT, "damaged_scouting"},
    {ScoutingEngine::PREFS_SCOUTING_BATTERS, "damaged_scouting"},
    {ScoutingEngine::PREFS_SCOUTING_PITCHERS, "damaged_scouting"},
    {ProdigyEngine::PREFS_PRODIGY, "damaged_prodigy"},
    {CareerDamage::PREFS_GIVEN_UP, "damaged_given_up"},
};
// Has no row in the table, so a search for it ends past the last row. The sorting and IsMany both
// count on that.
constexpr std::string_view OTHER_FILES = "damaged_other";
constexpr bool IN_SLOT = true;

// Finds the words for a key in two steps: the store's table gives the name under which the key is
// listed, and HOLDINGS gives the text for that name. A key that is not listed, or whose listed
// name has no row, becomes OTHER_FILES, so a new kind of file is named on its own only once it has
// a row.
std::string_view TextOf(const StoredKeys& keys, std::string_view key) {
    const std::string* listed = keys.ListedAs(key, IN_SLOT);
    const auto holding =
        listed ? std::ranges::find(HOLDINGS, std::string_view(*listed), &Holding::key) : std::end(HOLDINGS);
    if (holding == std::end(HOLDINGS)) return OTHER_FILES;
    // Schedule and results are listed under the same key, so the first row found is the schedule's
    // for both. The full key decides: a vital one is the schedule, any other is the results in the
    // next row.
    if (holding->key == DataContainer::PREFS_GAMEDAY && !CareerDamage::IsVital(std::string(key))) {
        return std::next(holding)->text;
    }
    return holding->text;
}

std::string Capitalised(std::string text) {
    // The inner cast matters where char is signed: a byte above 127 would reach toupper as a
    // negative number, for which its behaviour is undefined.
    if (!text.empty()) text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

// Each thing once, in the order of the table: the files of a family are one thing.
std::vector<std::string_view> TextsOf(const std::vector<std::string>& keys, GameType sport) {
    const auto table = CareerKeys::Of(sport);
    std::vector<std::string_view> texts;
    for (const std::string& key : keys) {
        // Compares texts, not keys: damaged PREFS_SCOUTS and PREFS_SCOUTING_DRAFT both give
        // "damaged_scouting", which is added once.
        if (std::ranges::find(texts, TextOf(*table, key)) == texts.end()) texts.push_back(TextOf(*table, key));
    }
    // The rank is the index of the first row with that text: "damaged_coach" gives 0 and
    // "damaged_league" 1. OTHER_FILES is not found and gets the size of the table, so it is named
    // last.
    const auto order = [](std::string_view text) {
        return std::ranges::find(HOLDINGS, text, &Holding::text) - std::begin(HOLDINGS);
    };
    std::ranges::stable_sort(texts, {}, order);
    return texts;
}

}  // namespace

bool DamagedCareerScreen::IsMany(const std::vector<std::string>& keys, GameType sport) {
    const std::vector<std::string_view> texts = TextsOf(keys, sport);
    if (texts.size() != 1) return true;  // none is "some of its files"
    const auto holding = std::ranges::find(HOLDINGS, texts.front(), &Holding::text);
    // A single text that has no row is OTHER_FILES, which counts as many. The test for the end
    // must come first, as there is no row to read then.
    return holding == std::end(HOLDINGS) || holding->isMany;
}

// "the coach's profile, the stadiums and the league".
std::string DamagedCareerScreen::NameDamage(const std::vector<std::string>& keys, GameType sport) {
    std::vector<std::string_view> texts = TextsOf(keys, sport);
    // Without this, front() below would be called on an empty list.
    if (texts.empty()) texts.push_back(OTHER_FILES);

    std::string named = GetString(texts.front());
    // Adds the middle texts only. With A, B and C it makes "A, B" and stops, and the next line
    // joins C with the "and" phrase; with two texts it does not run at all.
    for (std::size_t i = 1; i + 1 < texts.size(); ++i) named += ", " + GetString(texts[i]);
    if (texts.size() > 1) named = GetString("damaged_and", named, GetString(texts.back()));
    return named;
}

// One sentence for each harm, then what can be done. A file that the game may not read is no damage: its owner can
// give it back, and neither the backup nor playing on should take its place meanwhile.
void DamagedCareerScreen::OnNavigateTo(INavigationArgs, bool) {
    const std::vector<std::string> damaged = CareerDamage::FindInSlot();
    const auto keysOf = [&](Harm harm) {
        std::vector<std::string> keys;
        for (const std::string& key : damaged) {
            if (CareerDamage::HarmOf(key) == harm) keys.push_back(key);
        }
        return keys;
    };
    const GameType sport = DataContainer::Instance().Type;
    const std::vector<std::string> unreadable = keysOf(Harm::Unreadable);
    const std::vector<std::string> missing = keysOf(Harm::Missing);
    const std::vector<std::string> forbidden = keysOf(Harm::Forbidden);

    std::vector<std::string> sentences;
    // The name goes in as it is here, while the next two sentences get it with a capital.
    if (!forbidden.empty()) sentences.push_back(GetString("damaged_forbidden", NameDamage(forbidden, sport)));
    if (!unreadable.empty()) {
        sentences.push_back(GetString("damaged_unreadable", Capitalised(NameDamage(unreadable, sport))));
    }
    if (!missing.empty()) {
        const std::string_view words = IsMany(missing, sport) ? "damaged_missing_many" : "damaged_missing";
        sentences.push_back(GetString(words, Capitalised(NameDamage(missing, sport))));
    }

    const bool isForbidden = !forbidden.empty();
    // One damaged vital file rules out playing on; damage to the others can be accepted. A
    // forbidden file rules out both playing on and restoring, whatever else is damaged.
    const bool isPlayable = !isForbidden && std::ranges::none_of(damaged, CareerDamage::IsVital);
    const bool hasBackup = !isForbidden && CareerDamage::HasBackup();
    // A backup with even one damaged file of its own is not offered. It still counts in hasBackup,
    // so that the text can say that the backup is damaged too.
    canRestore = hasBackup && CareerDamage::FindInBackup().empty();
    if (!isForbidden) {
        // Three states of the backup, each with and without playing on, make six texts. A damaged
        // backup with no vital file harmed in the slot, for example, gives
        // "damaged_backup_too_play_on".
        const std::string_view remedy = canRestore ? (isPlayable ? "damaged_restore_or_play_on" : "damaged_can_restore")
                                        : hasBackup
                                            ? (isPlayable ? "damaged_backup_too_play_on" : "damaged_backup_too")
                                            : (isPlayable ? "damaged_no_backup_play_on" : "damaged_no_backup_yet");
        sentences.push_back(GetString(remedy));
    }

    std::string explanation;
    for (const std::string& sentence : sentences) explanation += (explanation.empty() ? "" : " ") + sentence;
    Heading.SetText(GetString(isForbidden ? "damaged_forbidden_title" : "damaged_title"));
    Explanation.SetText(explanation);
    RestoreButton.SetVisible(canRestore);
    PlayOnButton.SetVisible(isPlayable);
}

void DamagedCareerScreen::OnRestoreClick() {
    // Hiding the button does not stop the slot from being invoked, so the condition is checked
    // again before the save folder is replaced.
    if (!canRestore) return;
    try {
        DataContainer::Instance().GetDataSaver().RestoreSaveFolder();
    } catch (const std::exception&) {
        // The player stays on this screen, and canRestore is still true, so the click can be
        // repeated.
        return ToastWithTranslation("damaged_no_backup");
    }
    LeaveFor(Scenes::LOADING);  // which makes a new backup, as restoring has used the old one up
}

void DamagedCareerScreen::OnPlayOnClick() {
    // Must come before LeaveFor, so that the game starts again with the files already given up.
    CareerDamage::PlayOnWithout();
    LeaveFor(Scenes::GAME);
}

void DamagedCareerScreen::OnBackKey() {
    LeaveFor(Scenes::MAIN_MENU);
}

void DamagedCareerScreen::LeaveFor(std::string_view scene) {
    // Restarted first, so that the next scene does not go on with data held from before the
    // choice.
    DataContainer::Instance().RestartGame();
    Manager().DisplayScene(scene);
}

}  // namespace torvek

#include "moc_DamagedCareerScreen.cpp"
