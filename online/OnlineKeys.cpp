/*
 * Tells the career's table of keys which files the online account keeps and with what type each is
 * stored. Register hands over a function, and that function adds the entries when it is run with a
 * StoredKeys.
 */
#include "online/OnlineKeys.h"

#include <memory>
#include <vector>

#include "engine/career/CareerKeys.h"
#include "engine/core/persistence/StoredKeys.h"
#include "online/BackendService.h"
#include "online/DovrinService.h"
#include "online/models/BackendProfile.h"
#include "online/models/DovrinUser.h"
#include "online/models/MpDovrinUserHistory.h"
#include "online/models/MpTournament.h"

namespace torvek::OnlineKeys {
namespace {

constexpr bool GLOBAL = false;

// As each is saved and loaded; the friends are a list of references.
void AddOnlineKeys(StoredKeys& keys) {
    // Each type and flag must match what the owner of the key saves: DovrinService stores its
    // friends as a vector of shared pointers, for instance, so listing a vector of plain records
    // would describe another shape.
    keys.Add<std::shared_ptr<BackendProfile>>(BackendService::BACKEND_PROFILE_PREFS, GLOBAL)
        .Add<std::shared_ptr<DovrinUser>>(DovrinService::PREFS_LOGGED_USER, GLOBAL)
        .Add<std::vector<std::shared_ptr<MpDovrinUserHistory>>>(DovrinService::PREFS_FRIENDS, GLOBAL)
        .Add<std::shared_ptr<MpTournament>>(DovrinService::PREFS_TOURNAMENT, GLOBAL);
}

}  // namespace

void Register() {
    CareerKeys::AddSharedKeys(&AddOnlineKeys);
}

}  // namespace torvek::OnlineKeys
