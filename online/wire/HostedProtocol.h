#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OrderedMap.h"

namespace torvek::serial {
class Visitor;
}

// What the game and the hosted back end say to each other.
//
// Every call is a POST of one JSON record to the server's root address followed by the call's path, and is answered by
// one JSON record with status 200. All but LOGIN carry the session ticket in the header TICKET_HEADER. A refusal has a
// 4xx status (401 for a missing or unknown ticket) and a Refusal as its body. The same ticket identifies the user to
// the multiplayer server, which also pays for watched ads: see MultiplayerPaths.h.
namespace torvek::hosted {

inline constexpr char TICKET_HEADER[] = "sessionId";
inline constexpr char PLAYER_ENTITY_TYPE[] = "player";

// The career leaderboards, in the order of their tabs.
inline constexpr std::array<std::string_view, 7> STATISTIC_NAMES = {"season_score",
                                                                    "season_score_hard",
                                                                    "season_score_extreme",
                                                                    "most_points_game",
                                                                    "player_most_points_game",
                                                                    "player_most_rebounds_game",
                                                                    "player_most_assists_game"};

// The request or the reply of a call that has nothing to say: "{}".
struct Nothing {
    void Fields(serial::Visitor&) {}
};

// The body of every reply whose status is not 2xx.
struct Refusal {
    std::string error;  // a short code, such as "not_logged_in"
    std::string message;

    void Fields(serial::Visitor& field);
};

// Names a player to the service's file store.
struct EntityKey {
    std::string id;
    std::string type;  // PLAYER_ENTITY_TYPE

    void Fields(serial::Visitor& field);
};

struct LoginRequest {
    std::string titleId;        // the setting backendTitleId, which may be empty
    std::string customId;       // a UUID, and secret
    bool createAccount = true;  // when the id is unknown; otherwise that is refused

    void Fields(serial::Visitor& field);
};

struct LoginResult {
    std::string sessionTicket;  // secret; made of letters, digits, "-" and "_"
    bool newlyCreated = false;
    EntityKey entity;

    void Fields(serial::Visitor& field);
};

// User data, read-only user data or title data. As a request: the keys to write; the others stay.
struct DataValues {
    OrderedMap<std::string, std::string> data;

    void Fields(serial::Visitor& field);
};

struct DisplayNameRequest {
    std::string displayName;  // the gamer tag

    void Fields(serial::Visitor& field);
};

struct AvatarRequest {
    std::string avatarUrl;  // not a picture but a team: city, name, colour and logo, with ":/:" between them

    void Fields(serial::Visitor& field);
};

struct PlayerEvent {
    std::string eventName;
    OrderedMap<std::string, std::string> body;  // numbers and truth values as JSON writes them

    void Fields(serial::Visitor& field);
};

struct Statistic {
    std::string name;  // one of STATISTIC_NAMES
    int value = 0;

    void Fields(serial::Visitor& field);
};

// The service keeps each statistic's highest value.
struct StatisticsRequest {
    std::vector<Statistic> statistics;

    void Fields(serial::Visitor& field);
};

// A user who has no value yet still gets a list.
struct LeaderboardRequest {
    std::string statisticName;
    int maxResultsCount = 0;

    void Fields(serial::Visitor& field);
};

struct LeaderboardEntry {
    int position = 0;  // from 0
    int statValue = 0;
    std::string displayName;
    std::string avatarUrl;  // as in AvatarRequest, or empty

    void Fields(serial::Visitor& field);
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> leaderboard;  // best first

    void Fields(serial::Visitor& field);
};

struct CatalogItem {
    std::string itemId;
    std::string itemClass;  // "training" or "player"
    std::string displayName;
    std::string customData;  // the JSON of a BackendItem; empty for a legend drawn at random

    void Fields(serial::Visitor& field);
};

struct CatalogResult {
    std::vector<CatalogItem> catalog;

    void Fields(serial::Visitor& field);
};

struct ItemInstance {
    std::string itemInstanceId;
    std::string itemId;
    std::string itemClass;

    void Fields(serial::Visitor& field);
};

struct InventoryResult {
    std::vector<ItemInstance> inventory;           // oldest first
    OrderedMap<std::string, int> virtualCurrency;  // "LE" is the live-event energy

    void Fields(serial::Visitor& field);
};

// Refused unless the caller holds that much of the instance.
struct ConsumeRequest {
    std::string itemInstanceId;
    int consumeCount = 1;

    void Fields(serial::Visitor& field);
};

struct ConsumeResult {
    std::string itemInstanceId;  // as asked: the client grants nothing on any other reply
    int remainingUses = 0;

    void Fields(serial::Visitor& field);
};

// Refused when the entity is not the caller's. The name is a label, never a path.
struct UploadRequest {
    EntityKey entity;
    std::string fileName;

    void Fields(serial::Visitor& field);
};

// The client PUTs the bytes to the first address. One that is relative to the server's root ("hosted/v1/...") is sent
// the ticket header like any call; a whole address is sent no ticket. Any 2xx status is a success.
struct UploadAddresses {
    std::vector<std::string> uploadUrls;

    void Fields(serial::Visitor& field);
};

// An unknown function is refused.
struct CloudFunctionRequest {
    std::string functionName;
    std::string functionParameter;  // JSON text, or empty

    void Fields(serial::Visitor& field);
};

struct CloudFunctionResult {
    std::string functionResult;  // JSON text

    void Fields(serial::Visitor& field);
};

struct PushRequest {
    std::string deviceToken;
    bool sendPushNotificationConfirmation = false;
    std::string confirmationMessage;

    void Fields(serial::Visitor& field);
};

// Ties a path to its two records, so that neither side can mix them up.
template <class RequestRecord, class ReplyRecord>
struct Call {
    using Request = RequestRecord;
    using Reply = ReplyRecord;

    std::string_view path;
};

inline constexpr Call<LoginRequest, LoginResult> LOGIN{"hosted/v1/login"};
inline constexpr Call<Nothing, DataValues> GET_USER_DATA{"hosted/v1/user/data"};
inline constexpr Call<DataValues, Nothing> UPDATE_USER_DATA{"hosted/v1/user/data/update"};
// Written by the operators alone: "ct" is "1" for a cheater.
inline constexpr Call<Nothing, DataValues> GET_READ_ONLY_DATA{"hosted/v1/user/readOnlyData"};
inline constexpr Call<DisplayNameRequest, Nothing> SET_DISPLAY_NAME{"hosted/v1/user/displayName"};
inline constexpr Call<AvatarRequest, Nothing> SET_AVATAR{"hosted/v1/user/avatar"};

// "mp_live_event" (the JSON of a LiveEvent), "mp_ranks" (a JSON array: the games needed in all to leave each level) and
// the join code of each private franchise under its CodeBackendKey.
inline constexpr Call<Nothing, DataValues> GET_TITLE_DATA{"hosted/v1/title/data"};

inline constexpr Call<PlayerEvent, Nothing> WRITE_EVENT{"hosted/v1/events"};
inline constexpr Call<StatisticsRequest, Nothing> UPDATE_STATISTICS{"hosted/v1/statistics/update"};
inline constexpr Call<LeaderboardRequest, LeaderboardResult> GET_LEADERBOARD_AROUND_USER{
    "hosted/v1/statistics/aroundUser"};

inline constexpr Call<Nothing, CatalogResult> GET_CATALOG{"hosted/v1/catalog"};
inline constexpr Call<Nothing, InventoryResult> GET_INVENTORY{"hosted/v1/inventory"};
inline constexpr Call<ConsumeRequest, ConsumeResult> CONSUME_ITEM{"hosted/v1/inventory/consume"};

// A bug report, which is a whole career as JSON: initiate, PUT, finalize. It replaces the user's last file of that
// name.
inline constexpr Call<UploadRequest, UploadAddresses> INITIATE_UPLOAD{"hosted/v1/files/initiate"};
inline constexpr Call<UploadRequest, Nothing> FINALIZE_UPLOAD{"hosted/v1/files/finalize"};

// The client offers these two, but no screen uses them yet.
inline constexpr Call<CloudFunctionRequest, CloudFunctionResult> EXECUTE_CLOUD_FUNCTION{"hosted/v1/functions/execute"};
inline constexpr Call<PushRequest, Nothing> REGISTER_FOR_PUSH{"hosted/v1/push/register"};

}  // namespace torvek::hosted
