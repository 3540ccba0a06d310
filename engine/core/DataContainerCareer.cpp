// What lives in the current save slot.
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/DraftClass.h"
#include "engine/core/model/GameDay.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

std::string KeyOfGameDay(std::string_view gamedayId) {
    // The id follows the prefix with nothing between: id "12" gives "PREFS_GAMEDAY12". Saving,
    // loading and deleting all build their key here, so after a change the days already saved
    // would not be found.
    return std::string(DataContainer::PREFS_GAMEDAY).append(gamedayId);
}

Task<> NothingToSave() {
    co_return;
}

}  // namespace

std::shared_ptr<PlayerProfile> DataContainer::GetPlayer() {
    // A slot without a profile leaves the cache null, so the next call asks the store again.
    if (!Player) Player = GetDataSaver().Load<PlayerProfile>(PREFS_PLAYER, IN_SLOT);
    return Player;
}

void DataContainer::SavePlayer() {
    GetDataSaver().Save(PREFS_PLAYER, Player, IN_SLOT);
}

void DataContainer::SavePlayer(std::shared_ptr<PlayerProfile> player) {
    // The cache changes before the write, so GetPlayer gives the new profile even if the save
    // throws.
    Player = std::move(player);
    SavePlayer();
}

Task<> DataContainer::SavePlayerAsync() {
    return GetDataSaver().SaveAsync(PREFS_PLAYER, Player, IN_SLOT);
}

std::string DataContainer::getPlayerTeamId() {
    return Require(GetPlayer(), "coach profile").TeamId;
}

bool DataContainer::IsPlayerPlayingFirstSeasonEver() {
    const auto saves = GetListGameSaves();
    // GetPlayer must come before `Player->`, since it fills that field and ends the test when
    // there is no profile. A second listed slot gives false whatever the count of seasons.
    return saves && saves->size() == 1 && GetPlayer() && Player->SeasonsCount == 1;
}

void DataContainer::LoadGameSave(std::shared_ptr<PlayerProfile> player, std::shared_ptr<MinorTeam> minorTeam) {
    // Takes over objects that are already loaded and writes nothing. A null one is looked up in
    // the current slot at the next GetPlayer or FindMinorTeam.
    Player = std::move(player);
    this->minorTeam = std::move(minorTeam);
}

std::shared_ptr<MinorTeam> DataContainer::FindMinorTeam() {
    if (!minorTeam) minorTeam = GetDataSaver().Load<MinorTeam>(PREFS_MINOR_TEAM, IN_SLOT);
    return minorTeam;
}

std::shared_ptr<MinorTeam> DataContainer::LoadOrFoundMinorTeam(
    const std::function<std::shared_ptr<MinorTeam>()>& makeBlankTeam) {
    if (!FindMinorTeam()) {
        const std::shared_ptr<MinorTeam> team = makeBlankTeam();
        const TeamData& catalogue = getTeamData();
        team->Found(catalogue.listTeamNames, catalogue.listCities, getListLastNames());
        // Cached only once founded: if a table fails to load, the unfinished team is dropped and
        // the next call starts over.
        minorTeam = team;
    }
    return minorTeam;
}

// A farm team that was never loaded has not changed, and saving none would delete it.
void DataContainer::saveMinorTeam() {
    if (minorTeam) GetDataSaver().Save(PREFS_MINOR_TEAM, minorTeam, IN_SLOT);
}

Task<> DataContainer::SaveMinorTeamAsync() {
    // With no farm team loaded, the caller still gets a task that it can await.
    return minorTeam ? GetDataSaver().SaveAsync(PREFS_MINOR_TEAM, minorTeam, IN_SLOT) : NothingToSave();
}

std::shared_ptr<GameDay> DataContainer::LoadGameDay(std::string_view gamedayId) {
    return GetDataSaver().Load<GameDay>(KeyOfGameDay(gamedayId), IN_SLOT);
}

void DataContainer::saveGameDay(const std::shared_ptr<GameDay>& gameDay) {
    GetDataSaver().Save(KeyOfGameDay(Require(gameDay, "game day").id), gameDay, IN_SLOT);
}

void DataContainer::saveGameDays(const std::vector<std::shared_ptr<GameDay>>& gameDays) {
    std::vector<std::pair<std::string, std::shared_ptr<GameDay>>> keyed;
    // Each day is checked and keyed before SaveEach, so a single null day throws while nothing is
    // written yet.
    for (const auto& gameDay : gameDays) keyed.emplace_back(KeyOfGameDay(Require(gameDay, "game day").id), gameDay);
    GetDataSaver().SaveEach(keyed, IN_SLOT);
}

void DataContainer::deleteGameDay(std::string_view gamedayId) {
    GetDataSaver().Delete(KeyOfGameDay(gamedayId), IN_SLOT);
}

std::vector<TradeOffer> DataContainer::getListTradeOffers() {
    using Offers = std::vector<TradeOffer>;
    return GetDataSaver().Load<Offers>(PREFS_TRADE_OFFERS, IN_SLOT).value_or(Offers());
}

void DataContainer::saveTradeOffers(const std::vector<TradeOffer>& listTradeOffers) {
    GetDataSaver().Save(PREFS_TRADE_OFFERS, listTradeOffers, IN_SLOT);
}

std::shared_ptr<DraftClass> DataContainer::LoadDraftClass() {
    return GetDataSaver().Load<DraftClass>(PREFS_DRAFT, IN_SLOT);
}

void DataContainer::SaveDraftClass(const std::shared_ptr<DraftClass>& draftClass) {
    GetDataSaver().Save(PREFS_DRAFT, draftClass, IN_SLOT);
}

Task<> DataContainer::SaveDraftClassAsync(const std::shared_ptr<DraftClass>& draftClass) {
    return GetDataSaver().SaveAsync(PREFS_DRAFT, draftClass, IN_SLOT);
}

std::vector<std::string>& DataContainer::GetWatchList() {
    using Ids = std::vector<std::string>;
    // The optional tells a list not yet read from an empty one, so a slot without a watch list is
    // not read at every call.
    if (!listWatchList) listWatchList = GetDataSaver().Load<Ids>(PREFS_WATCH_LIST, IN_SLOT).value_or(Ids());
    return *listWatchList;
}

void DataContainer::SaveWatchList() {
    // GetWatchList loads the list first if need be, so a save before any read writes the stored
    // ids back rather than an empty list.
    GetDataSaver().Save(PREFS_WATCH_LIST, GetWatchList(), IN_SLOT);
}

}  // namespace torvek
