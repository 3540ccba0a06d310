#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/models/DovrinUser.h"
#include "online/models/LiveEvent.h"
#include "online/models/MpDovrinUserHistory.h"
#include "online/models/MpTournament.h"

// What the device remembers of the multiplayer server between runs, for all careers alike. It holds nothing itself:
// every call goes to the save store, and a load gives null when nothing is stored.
namespace torvek::DovrinService {

inline constexpr char PREFS_LOGGED_USER[] = "LOGGED_USER";
inline constexpr char PREFS_FRIENDS[] = "PREFS_FRIENDS";
inline constexpr char PREFS_TOURNAMENT[] = "PREFS_TOURNAMENT";

void SaveUserAccount(const DovrinUser& user);
std::shared_ptr<DovrinUser> GetUserAccount();
bool HasAccount();

std::vector<MpDovrinUserHistory> GetFriendsHistory();

// `gamerTag` is in upper case. A friend who is listed already stays as they are.
void SaveFriendInHistory(const DovrinUser& user, const std::string& gamerTag);

void SaveTournamentInfo(const MpTournament& tournament);
std::shared_ptr<MpTournament> GetTournamentInfo();

// From the title data as last loaded. Throws when the operators' text is not valid JSON.
std::optional<LiveEvent> GetCurrentLiveEvent();

}  // namespace torvek::DovrinService
