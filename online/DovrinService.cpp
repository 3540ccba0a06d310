/*
 * Keeps the multiplayer account, the friends played and the last tournament in the save store, and
 * reads the current live event from the title data. Each save and its load share a key, a record
 * type and the GLOBAL flag, and the three must stay in step. Records are copied into fresh shared
 * pointers on the way in. The friends list is the one value that is read, changed and written back
 * whole.
 */
#include "online/DovrinService.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/StringExtensions.h"
#include "online/BackendService.h"
#include "online/models/ServerReply.h"

namespace torvek::DovrinService {
namespace {

// Shared by every career, so never in a slot.
constexpr bool GLOBAL = false;

// Stored as a list of references, as the other readers of these files expect a list of objects.
using StoredFriends = std::vector<std::shared_ptr<MpDovrinUserHistory>>;

// Asked for on each call instead of being kept, so no reference to a saver is held here between
// calls.
IDataSaver& Store() {
    return DataContainer::Instance().GetDataSaver();
}

}  // namespace

void SaveUserAccount(const DovrinUser& user) {
    Store().Save(PREFS_LOGGED_USER, std::make_shared<DovrinUser>(user), GLOBAL);
}

std::shared_ptr<DovrinUser> GetUserAccount() {
    return Store().Load<DovrinUser>(PREFS_LOGGED_USER, GLOBAL);
}

// Loads the whole account just to test it for null, so a caller that needs the account as well
// does better to call GetUserAccount once and check the result.
bool HasAccount() {
    return GetUserAccount() != nullptr;
}

// Gives copies, so changing an entry changes nothing in the store. With nothing stored the list is
// empty, and null entries are skipped.
std::vector<MpDovrinUserHistory> GetFriendsHistory() {
    std::vector<MpDovrinUserHistory> friends;
    if (const auto stored = Store().Load<StoredFriends>(PREFS_FRIENDS, GLOBAL)) {
        for (const auto& entry : *stored) {
            if (entry) friends.push_back(*entry);
        }
    }
    return friends;
}

void SaveFriendInHistory(const DovrinUser& user, const std::string& gamerTag) {
    const std::vector<MpDovrinUserHistory> friends = GetFriendsHistory();
    // Only the stored tag is put in upper case here: a stored "abc12" matches the argument
    // "ABC12", but an argument "abc12" would match nothing and be added as a new friend.
    const bool isListed = std::ranges::any_of(friends, [&](const MpDovrinUserHistory& entry) {
        return StringExtensions::ToUpper(entry.GamerTag) == gamerTag;
    });
    if (isListed) return;

    // Rebuilt from the copies as a list of references, the type that GetFriendsHistory loads. Null
    // entries were dropped by that load, so they vanish from the store with this save.
    StoredFriends stored;
    for (const MpDovrinUserHistory& entry : friends) stored.push_back(std::make_shared<MpDovrinUserHistory>(entry));
    auto added = std::make_shared<MpDovrinUserHistory>();
    added->CopyFromDovrinUser(user, gamerTag);
    stored.push_back(std::move(added));
    Store().Save(PREFS_FRIENDS, stored, GLOBAL);
}

void SaveTournamentInfo(const MpTournament& tournament) {
    Store().Save(PREFS_TOURNAMENT, std::make_shared<MpTournament>(tournament), GLOBAL);
}

std::shared_ptr<MpTournament> GetTournamentInfo() {
    return Store().Load<MpTournament>(PREFS_TOURNAMENT, GLOBAL);
}

std::optional<LiveEvent> GetCurrentLiveEvent() {
    const std::optional<std::string> text =
        BackendService::Instance().GetTitleDataValue(BackendService::TITLE_DATA_MP_LIVE_EVENT);
    // A missing value and an empty one both mean that there is no event, and neither reaches the
    // parser. An event that is over or not enabled is still returned, so callers check IsFinished
    // and IsEnabled themselves.
    if (!text || text->empty()) return std::nullopt;
    auto event = JsonConverter::FromJson<LiveEvent>(*text);
    ServerReply::Take(event);
    return event;
}

}  // namespace torvek::DovrinService
