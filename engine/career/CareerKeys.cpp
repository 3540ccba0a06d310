/*
 * Builds the table that says, for one sport, which type the file of each key holds and whether it
 * lies in the career's slot or in the shared folder. Make fills a new table from three sources in
 * turn: the keys that the sports have in common, those that other rooms have registered, and those
 * of the sport itself. The registered functions are the one state that changes here; they sit
 * behind a mutex, and a table takes in those present while it is being made. Apart from that, a
 * fixed list names the slot files that play itself removes, and MayBeRemovedInPlay judges a single
 * key by it.
 */
#include "engine/career/CareerKeys.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/baseball/market/BaseballDraftClass.h"
#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameDay.h"
#include "engine/baseball/prodigy/ProdigyCharacter.h"
#include "engine/baseball/prodigy/ProdigyEngine.h"
#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballMinorTeam.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/scouting/ScoutingReport.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/baseball/season/BaseballSeasonHistory.h"
#include "engine/basketball/market/BasketballDraftClass.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketHistory.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/CareerDamage.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/model/GameSaveMetadata.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/TradeOffer.h"
#include "engine/core/model/UniversityData.h"
#include "engine/core/narrative/KelvarArticle.h"
#include "engine/core/narrative/PersonaMessage.h"
#include "engine/core/narrative/PostmanMessage.h"
#include "engine/football/draft/FootballDraftClass.h"
#include "engine/football/draft/FootballMinorTeam.h"
#include "engine/football/history/FootballHistory.h"
#include "engine/football/match/FootballGame.h"
#include "engine/football/match/FootballGameDay.h"
#include "engine/football/season/FootballSeason.h"
#include "engine/franchise/achievements/AchievementsEngine.h"
#include "engine/franchise/challenges/Challenge.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/goals/PlayerGoalData.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "engine/franchise/scouting/DraftScout.h"
#include "engine/franchise/scouting/Scout.h"
#include "engine/franchise/stadium/Stadium.h"
#include "engine/franchise/stadium/StadiumContainer.h"
#include "engine/franchise/traits/WillEngine.h"
#include "engine/franchise/traits/WillTrait.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "engine/franchise/wallet/Wallet.h"
#include "engine/narrative/articles/BaseKelvarEngine.h"
#include "engine/narrative/feed/BasePersonaEngine.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"

namespace torvek::CareerKeys {
namespace {

// Named so that a call shows where a file lies. A key listed with the wrong one would be described
// in the other folder.
constexpr bool IN_SLOT = true;
constexpr bool GLOBAL = false;

template <class T>
using Shared = std::shared_ptr<T>;
// A list of pointers is another type than a list of values. Trade offers and messages are listed
// below as plain vectors, so the two forms can't be swapped for tidiness: each entry has to match
// what the owner of the key saves.
template <class T>
using ListOf = std::vector<std::shared_ptr<T>>;
using Texts = std::vector<std::string>;

// What every sport's career holds alike, and what all careers share.
void AddShared(StoredKeys& keys) {
    using Data = DataContainer;
    keys.Add<Shared<PlayerProfile>>(Data::PREFS_PLAYER, IN_SLOT)
        .Add<std::vector<TradeOffer>>(Data::PREFS_TRADE_OFFERS, IN_SLOT)
        .Add<Texts>(Data::PREFS_WATCH_LIST, IN_SLOT)
        .Add<std::vector<PostmanMessage>>(BasePostmanEngine::PREFS_POSTMAN, IN_SLOT)
        .Add<std::vector<PersonaMessage>>(BasePersonaEngine::PREFS_PERSONA, IN_SLOT)
        .AddFamily<Shared<KelvarArticle>>(BaseKelvarEngine::KEY_PREFIX, IN_SLOT)
        .Add<ListOf<Challenge>>(ChallengesEngine::PREFS_CHALLENGES, IN_SLOT)
        .Add<Shared<PlayerGoalData>>(PlayerGoalsEngine::PREFS_PLAYER_GOALS, IN_SLOT)
        .Add<Texts>(AchievementsEngine::PREFS_UNLOCKED_ACHIEVEMENTS, IN_SLOT)
        .Add<int>(AchievementsEngine::PREFS_XP, IN_SLOT)
        .Add<ListOf<Stadium>>(StadiumContainer::PREFS_STADIUMS, IN_SLOT)
        .Add<ListOf<UniversityData>>(UniversityEngine::PREFS_UNIVERSITIES, IN_SLOT)
        .Add<WillEngine::TraitMap>(WillEngine::PREFS_WILL, IN_SLOT)
        .Add<Texts>(CareerDamage::PREFS_GIVEN_UP, IN_SLOT)
        .Require(Data::PREFS_PLAYER);

    // These belong to no single slot, yet they go into the table of every sport, as a career of
    // any sport is opened beside them.
    keys.Add<std::vector<GameSaveMetadata>>(Data::PREFS_GAME_SAVES, GLOBAL)
        .Add<std::string>(Data::PREFS_LAST_GAME_SAVE, GLOBAL)
        .Add<Texts>(Data::PREFS_PROMO_CODES, GLOBAL)
        .Add<Shared<GlobalPlayerProfile>>(Data::PREFS_PLAYER_GLOBAL, GLOBAL)
        .Add<Shared<Wallet>>(EconomicsEngine::PREFS_WALLET, GLOBAL)
        .Add<Shared<GameSettings>>(GameSettings::PREFS_SETTINGS, GLOBAL);
}

// The mutex guards the list for readers and writers alike.
struct AddedByRooms {
    std::mutex mutex;
    std::vector<AddKeys> adders;  // in the order added
};

// Made at the first call, so a room that registers while the program's globals are still being set
// up finds the list ready, whatever the order of the source files.
AddedByRooms& Rooms() {
    static AddedByRooms rooms;
    return rooms;
}

void AddRoomsKeys(StoredKeys& keys) {
    // The list is copied under the lock and its functions are called after the lock is released. A
    // function that itself called AddSharedKeys would otherwise lock the same mutex twice on one
    // thread, which std::mutex does not allow. One registered after the copy goes into the next
    // table, not this one.
    std::vector<AddKeys> adders;
    {
        const std::lock_guard lock(Rooms().mutex);
        adders = Rooms().adders;
    }
    for (const AddKeys add : adders) add(keys);
}

// The keys under which each sport keeps a record of its own.
template <class Season, class Game, class MinorTeam, class GameDay, class DraftClass, class History>
void AddSport(StoredKeys& keys) {
    using Data = DataContainer;
    // The sports share these key names but store different types under them, which is why one
    // table can't serve them all.
    keys.Add<Shared<Season>>(Data::PREFS_SEASON, IN_SLOT).Require(Data::PREFS_SEASON);
    keys.Add<Shared<Game>>(SeasonStore::PREFS_CURRENT_GAME, IN_SLOT);
    keys.Add<Shared<MinorTeam>>(Data::PREFS_MINOR_TEAM, IN_SLOT);
    keys.AddFamily<Shared<GameDay>>(Data::PREFS_GAMEDAY, IN_SLOT);
    keys.Add<Shared<DraftClass>>(Data::PREFS_DRAFT, IN_SLOT);
    // A list, where the other keys of a sport hold a single record or, for the days, one record
    // for each id.
    keys.Add<ListOf<History>>(Data::PREFS_SEASON_HISTORY, IN_SLOT);
}

void AddBaseballOwn(StoredKeys& keys) {
    keys.Add<ListOf<Scout>>(ScoutingEngine::PREFS_SCOUTS, IN_SLOT)
        .Add<ListOf<ScoutingReport>>(ScoutingEngine::PREFS_SCOUTING_REPORTS, IN_SLOT)
        .Add<Shared<DraftScouts>>(ScoutingEngine::PREFS_SCOUTING_DRAFT, IN_SLOT)
        .Add<BaseballBatterList>(ScoutingEngine::PREFS_SCOUTING_BATTERS, IN_SLOT)
        .Add<BaseballPitcherList>(ScoutingEngine::PREFS_SCOUTING_PITCHERS, IN_SLOT)
        .Add<Shared<ProdigyCharacter>>(ProdigyEngine::PREFS_PRODIGY, IN_SLOT);
}

// The table is filled while still writable and handed out as const, so nobody who holds it can add
// keys later.
std::shared_ptr<const StoredKeys> Make(GameType sport) {
    auto keys = std::make_shared<StoredKeys>();
    AddShared(*keys);
    AddRoomsKeys(*keys);
    // There is no default label, so that a compiler that warns of unhandled enum values points
    // here when a sport is added.
    switch (sport) {
        case GameType::Basketball:
            // The type arguments go by position: season, game, minor team, day, draft class,
            // history. Two of them swapped could still compile, and would pair keys with the wrong
            // types.
            AddSport<BasketballSeason, BasketballGame, BasketballMinorTeam, BasketballGameDay, BasketballDraftClass,
                     BasketHistory>(*keys);
            break;
        case GameType::Baseball:
            AddSport<BaseballSeason, BaseballGame, BaseballMinorTeam, BaseballGameDay, BaseballDraftClass,
                     BaseballSeasonHistory>(*keys);
            AddBaseballOwn(*keys);
            break;
        case GameType::Football:
            AddSport<FootballSeason, FootballGame, FootballMinorTeam, FootballGameDay, FootballDraftClass,
                     FootballHistory>(*keys);
            break;
        case GameType::Hockey: break;
    }
    return keys;
}

// Each row excuses a lost file from counting as damage, so a key belongs here only if the game
// really deletes its file.
constexpr RemovedInPlay REMOVED_IN_PLAY[] = {
    {SeasonStore::PREFS_CURRENT_GAME, false, "the coach's game in progress, removed once it is over"},
    {DataContainer::PREFS_DRAFT, false, "the draft class, removed once the draft is over"},
    {ProdigyEngine::PREFS_PRODIGY, false, "the prodigy, removed once he joins the coach's team"},
    {DataContainer::PREFS_GAMEDAY, true, "a day of a past season, removed as the year turns"},
    {CareerDamage::PREFS_GIVEN_UP, false, "what the player played on without, forgotten once a backup is whole again"},
};

}  // namespace

std::span<const RemovedInPlay> KeysRemovedInPlay() {
    return REMOVED_IN_PLAY;
}

// Plain keys must match whole, families by their prefix, and the first match decides. With days
// "7" and "8" listed, the day prefix followed by "7" gives false, since that file must still be
// there, while the prefix followed by "3" gives true. With no days listed, any day's file may be
// gone.
bool MayBeRemovedInPlay(std::string_view key, const std::vector<std::string>& daysListed) {
    for (const RemovedInPlay& removed : REMOVED_IN_PLAY) {
        if (!removed.isFamily) {
            if (key == removed.key) return true;
        } else if (key.starts_with(removed.key)) {
            // Compares the text, not the pointers. A family other than the days would be removable
            // under any id.
            if (removed.key != DataContainer::PREFS_GAMEDAY) return true;
            return std::ranges::find(daysListed, key.substr(removed.key.size())) == daysListed.end();
        }
    }
    return false;
}

// Nothing is cached: each call builds a table anew, and so picks up rooms registered since the
// last one.
std::shared_ptr<const StoredKeys> Of(GameType sport) {
    return Make(sport);
}

void AddSharedKeys(AddKeys add) {
    AddedByRooms& rooms = Rooms();
    const std::lock_guard lock(rooms.mutex);
    // A null function is ignored. The search and the insertion share one lock, so two threads
    // adding the same function can't both find it absent.
    if (add && std::ranges::find(rooms.adders, add) == rooms.adders.end()) rooms.adders.push_back(add);
}

}  // namespace torvek::CareerKeys
