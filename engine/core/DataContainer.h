#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameType.h"
#include "engine/core/model/GameSaveMetadata.h"
#include "engine/core/model/Lists.h"
#include "engine/core/model/TradeOffer.h"
#include "engine/core/text/BaseProceduralTextEngine.h"
#include "platform/Task.h"

namespace torvek {

class DraftClass;
class GameDay;
class GlobalPlayerProfile;
class IAnalyticsSender;
class IDataSaver;
class IKelvarEngine;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IScoutingListener;
class IStringProvider;
class IUniversityDirectory;
class MinorTeam;
class PlayerProfile;
class Season;
struct IdleGeneratorsData;
struct TeamData;

// What the rooms above the core plug into the store for the running sport.
struct CareerWiring {
    std::function<std::shared_ptr<IPostmanEngine>()> makePostmanEngine;
    std::function<std::shared_ptr<IPersonaEngine>()> makePersonaEngine;
    std::function<std::shared_ptr<IKelvarEngine>()> makeKelvarEngine;
    std::function<std::shared_ptr<INeverendingEngine>()> makeNeverendingEngine;

    // What the draft class needs of the franchise engines. A career may do without the scouts.
    IUniversityDirectory* universityDirectory = nullptr;
    IScoutingListener* scoutingListener = nullptr;

    // One step for everything else that caches a part of the career: the franchise engines and the sport's store.
    // Whatever is missing here leaks into the next career, and is saved over that career's own.
    std::vector<std::function<void()>> restartSteps;
};

// The one store of what all sports share: the installed services, the resource tables, the narrative engines, the list
// of save slots, and the current career's objects with their save keys. Everything is loaded on first use. Callers
// change the cached objects in place and then save them; nothing is locked.
class DataContainer {
public:
    using GameType = torvek::GameType;

    static constexpr char PREFS_PLAYER[] = "PREFS_PLAYER";
    static constexpr char PREFS_MINOR_TEAM[] = "PREFS_MINOR_TEAM";
    static constexpr char PREFS_GAMEDAY[] = "PREFS_GAMEDAY";
    static constexpr char PREFS_TRADE_OFFERS[] = "PREFS_TRADE_OFFERS";
    static constexpr char PREFS_DRAFT[] = "PREFS_DRAFT";
    static constexpr char PREFS_SEASON_HISTORY[] = "PREFS_SEASON_HISTORY";
    static constexpr char PREFS_WATCH_LIST[] = "PREFS_WATCH_LIST";
    static constexpr char PREFS_SEASON[] = "PREFS_SEASON";
    static constexpr char PREFS_GAME_SAVES[] = "PREFS_GAME_SAVES";
    static constexpr char PREFS_LAST_GAME_SAVE[] = "PREFS_LAST_GAME_SAVE";
    static constexpr char PREFS_PROMO_CODES[] = "PREFS_PROMO_CODES";
    static constexpr char PREFS_PLAYER_GLOBAL[] = "PREFS_PLAYER_GLOBAL";

    static DataContainer& Instance();

    // Loads the tables and makes the narrative engines, so that a broken asset shows at start-up.
    void Init();

    // Forgets the current career. Nothing changes on disk.
    void RestartGame();

    // The installed services. Each throws when there is none.
    IDataSaver& GetDataSaver() const;
    const IStringProvider& GetStringProvider() const;
    IAnalyticsSender& GetAnalyticsSender() const;

    const TeamData& getTeamData();
    const std::vector<std::string>& getListLastNames();
    const IdleGeneratorsData& GetIdleGeneratorsData();

    // The narrative engines, valid until RestartGame. The templates give a sport's own interface, and throw
    // std::bad_cast when another sport is running.
    IPostmanEngine& GetPostmanEngine();
    IPersonaEngine& GetPersonaEngine();
    IKelvarEngine& GetKelvarEngine();
    INeverendingEngine& GetNeverendingEngine();

    template <class T>
    T& GetPostmanEngine() {
        return dynamic_cast<T&>(GetPostmanEngine());
    }
    template <class T>
    T& GetPersonaEngine() {
        return dynamic_cast<T&>(GetPersonaEngine());
    }
    template <class T>
    T& GetKelvarEngine() {
        return dynamic_cast<T&>(GetKelvarEngine());
    }

    // The coach's profile; null while the slot has none. Saving none deletes it.
    std::shared_ptr<PlayerProfile> GetPlayer();
    void SavePlayer();
    void SavePlayer(std::shared_ptr<PlayerProfile> player);
    Task<> SavePlayerAsync();
    std::string getPlayerTeamId();
    bool IsPlayerPlayingFirstSeasonEver();

    // The farm team, founded (but not saved) when the slot has none. Null when it is not a T.
    template <class T>
    std::shared_ptr<T> getMinorTeam() {
        return std::dynamic_pointer_cast<T>(LoadOrFoundMinorTeam([] { return std::make_shared<T>(); }));
    }
    std::shared_ptr<MinorTeam> FindMinorTeam();  // of whichever sport; null rather than founded
    void saveMinorTeam();
    Task<> SaveMinorTeamAsync();

    // Schedule days, trade offers, the draft class and the history are not cached: each call reads the slot.
    template <class T>
    std::shared_ptr<T> getGameDay(std::string_view gamedayId) {
        return As<T>(LoadGameDay(gamedayId));
    }
    void saveGameDay(const std::shared_ptr<GameDay>& gameDay);
    void saveGameDays(const std::vector<std::shared_ptr<GameDay>>& gameDays);  // together, in no order
    void deleteGameDay(std::string_view gamedayId);

    std::vector<TradeOffer> getListTradeOffers();
    void saveTradeOffers(const std::vector<TradeOffer>& listTradeOffers);

    // Null when the slot has no class. Saving none deletes it.
    template <class T>
    std::shared_ptr<T> GetDraftClass() {
        return As<T>(LoadDraftClass());
    }
    void SaveDraftClass(const std::shared_ptr<DraftClass>& draftClass);
    Task<> SaveDraftClassAsync(const std::shared_ptr<DraftClass>& draftClass);

    template <class T>
    T GetDraftEngine() {
        return T();
    }

    // The history is saved as a list of the sport's own record. `Saver` is a parameter only so that IDataSaver.h need
    // not be included here: include it where these are called.
    template <class T, class Saver = IDataSaver>
    std::vector<std::shared_ptr<T>> GetSeasonHistory() {
        using History = std::vector<std::shared_ptr<T>>;
        Saver& saver = GetDataSaver();
        return saver.template Load<History>(PREFS_SEASON_HISTORY, IN_SLOT).value_or(History());
    }
    template <class T, class Saver = IDataSaver>
    Task<> SaveSeasonHistory(const std::vector<std::shared_ptr<T>>& listHistory) {
        Saver& saver = GetDataSaver();
        return saver.SaveAsync(PREFS_SEASON_HISTORY, listHistory, IN_SLOT);
    }
    template <class T, class Saver = IDataSaver>
    void SaveSeasonHistoryBlocking(const std::vector<std::shared_ptr<T>>& listHistory) {
        Saver& saver = GetDataSaver();
        saver.Save(PREFS_SEASON_HISTORY, listHistory, IN_SLOT);
    }

    // The ids of the players whom the coach watches.
    std::vector<std::string>& GetWatchList();
    void SaveWatchList();

    // The save slots. Making another one current forgets nothing: RestartGame comes first.
    std::optional<std::vector<GameSaveMetadata>> GetListGameSaves();  // none until the first slot is made
    std::string AddNewSave();
    void SetGameSaveId(const std::string& gameId);
    std::string GetLastGameSaveId();  // empty when there is none
    void UpdateGameSaveMetadata(std::string_view gameSaveId, const Season& season, const SportsTeam& team);
    Task<> DeleteGameSave(GameSaveMetadata gameSave);  // from the list; its files stay
    void LoadGameSave(std::shared_ptr<PlayerProfile> player, std::shared_ptr<MinorTeam> minorTeam);

    // The global keys that are there and cannot be loaded, those of another type in their place included.
    std::vector<std::string> FindDamagedGlobalSaves();
    // Sets the damaged global saves aside. A lost list of slots is made again from the slots themselves.
    void MendGlobalSaves();

    // Shared by all slots.
    std::vector<std::string> GetUsedPromoCodes();
    bool HasUsedPromoCode(std::string_view code);
    Task<> UsePromoCode(std::string usedCode);
    std::shared_ptr<GlobalPlayerProfile> GetGlobalPlayerProfile();  // never null
    void SaveGlobalPlayerProfile();
    void SaveGlobalPlayerProfile(std::shared_ptr<GlobalPlayerProfile> globalPlayer);

    GameType Type = GameType::Baseball;
    CareerWiring Wiring;
    std::shared_ptr<IDataSaver> DataSaver;
    std::shared_ptr<IStringProvider> StringProvider;
    std::shared_ptr<IAnalyticsSender> AnalyticsSender;
    BaseProceduralTextEngine ProceduralTextEngine;
    std::vector<std::string> listLastNames;
    std::shared_ptr<PlayerProfile> Player;
    std::shared_ptr<SportsTeam> TemporaryTeam;  // the coach's new club, while its league is being made

private:
    static constexpr bool IN_SLOT = true;
    static constexpr bool GLOBAL = false;

    std::shared_ptr<MinorTeam> LoadOrFoundMinorTeam(const std::function<std::shared_ptr<MinorTeam>()>& makeBlankTeam);
    std::shared_ptr<GameDay> LoadGameDay(std::string_view gamedayId);
    std::shared_ptr<DraftClass> LoadDraftClass();

    std::shared_ptr<const TeamData> teamData;
    std::shared_ptr<const IdleGeneratorsData> idleGeneratorsData;
    std::shared_ptr<IPostmanEngine> postmanEngine;
    std::shared_ptr<IPersonaEngine> personaEngine;
    std::shared_ptr<IKelvarEngine> kelvarEngine;
    std::shared_ptr<INeverendingEngine> neverendingEngine;
    std::shared_ptr<GlobalPlayerProfile> globalPlayerProfile;
    std::shared_ptr<MinorTeam> minorTeam;
    std::optional<std::vector<std::string>> listWatchList;
};

}  // namespace torvek
