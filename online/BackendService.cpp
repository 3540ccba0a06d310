/*
 * Logs the device's profile in to the hosted back end, keeps the data, catalog and inventory that
 * it reads there, and sends events, scores and files. Login comes first, since it yields the
 * session ticket and the player entity on which the other calls depend. A public method typically
 * checks the session and copies the ticket into a coroutine, which awaits the hosted call and
 * turns a failure into a log line and an empty or false answer. The lookups for title data, items
 * and currency read the kept replies and give a default until one has arrived.
 */
#include "online/BackendService.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "online/Delivery.h"
#include "online/HostedCall.h"
#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

constexpr bool GLOBAL = false;  // the profile belongs to the device, not to a career

constexpr char USER_DATA_GAMERTAG[] = "Gamertag";
constexpr char CHEATER[] = "1";
constexpr char UPLOAD_FILE_NAME[] = "debug.qvl";
constexpr char PUSH_CONFIRMATION[] = "Push notifications registered successfully";
constexpr int LEADERBOARD_ENTRIES = 20;

// The highest values that a leaderboard takes: anything above is a fault or a cheat.
constexpr int MOST_GAME_SCORE = 199;
constexpr int MOST_PLAYER_POINTS = 81;
constexpr int MOST_PLAYER_REBOUNDS = 40;
constexpr int MOST_PLAYER_ASSISTS = 24;
constexpr int MOST_SEASON_SCORE = 1500;

IDataSaver& Store() {
    return DataContainer::Instance().GetDataSaver();
}

// std::visit picks the overload by the type held. Without the one for bool, a truth would be
// promoted to int and sent as "1". The double goes through fmt, which writes 0.1 as "0.1" where
// std::to_string would give "0.100000".
std::string TextOf(const AnalyticsValue& value) {
    struct Writer {
        std::string operator()(bool truth) const { return truth ? "true" : "false"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(double number) const { return fmt::format("{}", number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Writer{}, value);
}

// Every value travels as text, so a parameter of 3 arrives in the body as "3".
hosted::PlayerEvent EventOf(std::string_view eventName, const AnalyticsArgs& parameters) {
    hosted::PlayerEvent event{std::string(eventName), {}};
    for (const auto& [name, value] : parameters) event.body[name] = TextOf(value);
    return event;
}

// PutUpload decides by this both how to form the address and whether to send the session ticket
// along.
bool IsWholeAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

// The task is taken by value so that it lives in this coroutine until it is done. An empty text
// still counts as a value.
Task<bool> HasValue(Task<std::optional<std::string>> result) {
    co_return (co_await result).has_value();
}

// Clears the flag however an upload ends.
struct UploadEnd {
    ~UploadEnd() {
        flag = false;
        text.clear();
    }
    // Both refer to members of the service, which must therefore outlive the upload.
    bool& flag;
    std::string& text;
};

}  // namespace

BackendService& BackendService::Instance() {
    return ProcessWide<BackendService>();
}

void BackendService::OnBackendError(const std::exception& error) {
    Logger::Log(std::string("Back end: ") + error.what());
    isUploading = false;
}

// The callers are plain functions that return a task, not coroutines, so NotLoggedInError leaves
// at the call itself and not at a later co_await.
void BackendService::RequireSession() const {
    if (!isLoggedIn) throw NotLoggedInError();
}

// The caller gets no task and cannot learn the outcome, so errors have to end here in the log. The
// request is taken by value because the caller's own may be gone when the reply arrives. An empty
// successLine keeps a success quiet.
template <class Request, class Reply>
void BackendService::Fire(hosted::Call<Request, Reply> call, Request request, std::string successLine) {
    try {
        auto sent = hosted::Send(call, std::move(request), sessionTicket);
        co_await sent;
        if (!successLine.empty()) Logger::Log(successLine);
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
}

// Login and identity.

Task<> BackendService::Login() {
    // A later call gets a task that ends at once, since LoginWith returns on a null profile. The
    // flag is set before the attempt, so a failed login counts as tried too.
    if (hasTriedLogin) return LoginWith(nullptr);
    hasTriedLogin = true;
    auto profile = GetBackendProfile();
    // A profile made up here is not stored yet: LoginWith saves it once the back end reports a new
    // account.
    return LoginWith(profile ? profile : std::make_shared<BackendProfile>());
}

Task<> BackendService::LoginWith(std::shared_ptr<BackendProfile> profile) {
    if (!profile) co_return;
    currentProfile = profile;
    hosted::LoginRequest request{AppSettings::Instance().backendTitleId, profile->CustomId, true};
    hosted::LoginResult result;
    try {
        auto login = hosted::Send(hosted::LOGIN, std::move(request), {});
        result = co_await login;
        // ReadPlayerItems and Upload take an empty ticket to mean that there is no session, so a
        // login without one has to count as failed.
        if (result.sessionTicket.empty()) throw hosted::RefusedError("The back end gave no session ticket");
    } catch (const std::exception& error) {
        OnBackendError(error);
        co_return;
    }

    Logger::Log("Welcome " + profile->Gamertag);
    // Flag and ticket must be set before the reads below, which throw without the flag and pass
    // the ticket on.
    isLoggedIn = true;
    sessionTicket = std::move(result.sessionTicket);
    // Saving the profile keeps its CustomId, so that the next start logs in to the same account.
    // The name is sent twice, as user data and as display name.
    if (result.newlyCreated) {
        Store().Save(BACKEND_PROFILE_PREFS, profile, GLOBAL);
        hosted::DataValues gamertag;
        gamertag.data[USER_DATA_GAMERTAG] = profile->Gamertag;
        Fire(hosted::UPDATE_USER_DATA, std::move(gamertag));
        Fire(hosted::SET_DISPLAY_NAME, hosted::DisplayNameRequest{profile->Gamertag});
    }
    // None of these reads is awaited, so a finished login does not mean that data, catalog or
    // inventory have arrived.
    GetUserData();
    ReadTitleData(sessionTicket);
    LoadItemDefinitions();
    LoadPlayerItems();
    playerEntity = std::move(result.entity);
}

// The entity has to go with the session: UploadFile tests the entity and not isLoggedIn, so a
// leftover one would let it go ahead with an empty ticket.
void BackendService::ResetProfile() {
    Store().Delete(BACKEND_PROFILE_PREFS, GLOBAL);
    currentProfile = nullptr;
    isLoggedIn = false;
    sessionTicket.clear();
    playerEntity.reset();
}

std::shared_ptr<BackendProfile> BackendService::GetBackendProfile() const {
    return Store().Load<BackendProfile>(BACKEND_PROFILE_PREFS, GLOBAL);
}

std::string BackendService::GetSessionId() const {
    return isLoggedIn ? sessionTicket : std::string();
}

// Reads the stored profile and not currentProfile, so the answer is empty until a profile has been
// saved.
std::string BackendService::GetGamerTag() const {
    const auto profile = GetBackendProfile();
    return profile ? profile->Gamertag : std::string();
}

// Also false while the read-only data has not been read.
bool BackendService::IsCheater() const {
    const auto mark = UserReadOnlyData.find(BACKEND_PROFILE_CHEATER_MARK);
    return mark != UserReadOnlyData.end() && mark->second == CHEATER;
}

// Data.

void BackendService::GetUserData() {
    RequireSession();
    ReadUserData(sessionTicket);
}

// Both requests are made before either is awaited, and each has its own try, so a refusal of one
// does not lose the other. A failed read leaves the earlier map in place.
Task<> BackendService::ReadUserData(std::string ticket) {
    auto data = hosted::Send(hosted::GET_USER_DATA, hosted::Nothing{}, ticket);
    auto readOnly = hosted::Send(hosted::GET_READ_ONLY_DATA, hosted::Nothing{}, ticket);
    try {
        UserData = (co_await data).data;
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
    try {
        UserReadOnlyData = (co_await readOnly).data;
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
}

Task<bool> BackendService::LoadTitleData() {
    RequireSession();
    return ReadTitleData(sessionTicket);
}

// The assignment comes after the await, so a failed read keeps the title data that was there
// before.
Task<bool> BackendService::ReadTitleData(std::string ticket) {
    try {
        auto reply = hosted::Send(hosted::GET_TITLE_DATA, hosted::Nothing{}, std::move(ticket));
        titleData = (co_await reply).data;
        co_return true;
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
    co_return false;
}

// No value can mean an unknown key or title data that has not been loaded.
std::optional<std::string> BackendService::GetTitleDataValue(std::string_view key) const {
    if (!titleData) return std::nullopt;
    const auto found = titleData->find(std::string(key));
    return found != titleData->end() ? std::optional(found->second) : std::nullopt;
}

// The whole text has to be a number that fits an int: "12" gives 12, while "12px", " 12" and "+12"
// give 0. A missing key gives 0 too, so a caller who must tell these apart needs
// GetTitleDataValue.
int BackendService::GetTitleDataValueAsInt(std::string_view key) const {
    const std::optional<std::string> text = GetTitleDataValue(key);
    if (!text) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : 0;
}

// Catalog and inventory.

Task<std::optional<BackendService::Catalog>> BackendService::LoadItemDefinitions() {
    // A catalog already read needs no session. ReadCatalog answers from memory before it looks at
    // the ticket, so the empty one is not sent.
    if (listCatalogItems) return ReadCatalog({});
    RequireSession();
    return ReadCatalog(sessionTicket);
}

// A failure leaves listCatalogItems unset, so the next call asks the back end again.
Task<std::optional<BackendService::Catalog>> BackendService::ReadCatalog(std::string ticket) {
    if (listCatalogItems) co_return listCatalogItems;
    try {
        auto reply = hosted::Send(hosted::GET_CATALOG, hosted::Nothing{}, std::move(ticket));
        listCatalogItems = (co_await reply).catalog;
        co_return listCatalogItems;
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
    co_return std::nullopt;
}

// Gives a copy of the first match, which does not depend on the catalog afterwards. Nothing is
// found before the catalog has been read.
std::optional<hosted::CatalogItem> BackendService::GetItemById(std::string_view itemId) const {
    if (!listCatalogItems) return std::nullopt;
    const auto found = std::ranges::find(*listCatalogItems, itemId, &hosted::CatalogItem::itemId);
    return found != listCatalogItems->end() ? std::optional(*found) : std::nullopt;
}

// Unlike LoadItems this does not throw without a session: the empty ticket makes ReadPlayerItems
// answer false.
Task<bool> BackendService::LoadPlayerItems() {
    if (!isLoggedIn) {
        Logger::Log("Cannot load LoadPlayerItems");
        return ReadPlayerItems({});
    }
    return ReadPlayerItems(sessionTicket);
}

Task<bool> BackendService::ReadPlayerItems(std::string ticket) {
    if (ticket.empty()) co_return false;
    auto reply = ReadInventory(std::move(ticket));
    std::optional<hosted::InventoryResult> inventory = co_await reply;
    if (!inventory) co_return false;
    Logger::Log("Inventory loaded");
    // Stored before the event goes out, so that a listener who calls GetCurrency sees the new
    // balance. After a failed read neither happens and the old inventory stays.
    LastInventory = std::move(inventory);
    if (EventInventoryLoaded) EventInventoryLoaded();
    co_return true;
}

// Hands the inventory to the caller alone: LastInventory is not replaced and EventInventoryLoaded
// is not raised.
Task<std::optional<hosted::InventoryResult>> BackendService::LoadItems() {
    RequireSession();
    return ReadInventory(sessionTicket);
}

Task<std::optional<hosted::InventoryResult>> BackendService::ReadInventory(std::string ticket) {
    try {
        auto reply = hosted::Send(hosted::GET_INVENTORY, hosted::Nothing{}, std::move(ticket));
        co_return co_await reply;
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
    co_return std::nullopt;
}

// Zero stands for an unknown currency as well as for an inventory not yet loaded.
int BackendService::GetCurrency(std::string_view currencyCode) const {
    if (!LastInventory) return 0;
    const auto found = LastInventory->virtualCurrency.find(std::string(currencyCode));
    return found != LastInventory->virtualCurrency.end() ? found->second : 0;
}

Task<bool> BackendService::ConsumeItem(const hosted::ItemInstance& item) {
    RequireSession();
    return Consume(sessionTicket, hosted::ConsumeRequest{item.itemInstanceId, 1});
}

Task<bool> BackendService::Consume(std::string ticket, hosted::ConsumeRequest request) {
    // Copied before the request is moved away, because the reply is checked against it.
    const std::string instanceId = request.itemInstanceId;
    try {
        auto reply = hosted::Send(hosted::CONSUME_ITEM, std::move(request), std::move(ticket));
        const hosted::ConsumeResult result = co_await reply;
        if (result.itemInstanceId == instanceId) co_return true;
        // Caught just below, so a reply about another item is logged and answered with false like
        // a failed call.
        throw hosted::RefusedError("The back end consumed another item than the one asked for");
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
    co_return false;
}

// Cloud functions and push.

Task<bool> BackendService::ExecuteCloudFunction(const std::string& action, const std::string& parameter) {
    RequireSession();
    // Without a parameter a failure is not logged and shows only as false.
    return HasValue(RunFunction(sessionTicket, {action, parameter}, !parameter.empty()));
}

Task<std::optional<std::string>> BackendService::ExecuteCloudFunctionWithResult(const std::string& action,
                                                                                const std::string& parameter) {
    RequireSession();
    return RunFunction(sessionTicket, {action, parameter}, true);
}

// A failure gives no value in either case; isErrorHandled decides only whether it also goes
// through OnBackendError.
Task<std::optional<std::string>> BackendService::RunFunction(std::string ticket, hosted::CloudFunctionRequest request,
                                                             bool isErrorHandled) {
    try {
        auto reply = hosted::Send(hosted::EXECUTE_CLOUD_FUNCTION, std::move(request), std::move(ticket));
        co_return (co_await reply).functionResult;
    } catch (const std::exception& error) {
        if (isErrorHandled) OnBackendError(error);
    }
    co_return std::nullopt;
}

void BackendService::RegisterForPush(const std::string& token) {
    // Does nothing without a session and keeps no token for later.
    if (!isLoggedIn) return;
    Fire(hosted::REGISTER_FOR_PUSH, hosted::PushRequest{token, false, PUSH_CONFIRMATION}, "Push registered");
}

// Events and statistics.

void BackendService::SendEvent(std::string_view eventName, const AnalyticsArgs& parameters) {
    // An event without a session is dropped, not queued or thrown back, so the game can report at
    // any moment.
    if (!isLoggedIn) return;
    Fire(hosted::WRITE_EVENT, EventOf(eventName, parameters));
}

void BackendService::OnSeasonEnded() {
    if (!isLoggedIn) return;
    Fire(hosted::WRITE_EVENT, EventOf(AnalyticsConstants::EVENT_END_SEASON_KEEP, {}));
}

void BackendService::OnLevelComplete(const AnalyticsArgs& args) {
    if (!isLoggedIn) return;
    Fire(hosted::WRITE_EVENT, EventOf(AnalyticsConstants::EVENT_GAME_GAME_END, args));
}

// The parameters run points, assists, rebounds, but the list below runs points, rebounds, assists.
// All are ints, so a swap would compile unnoticed.
void BackendService::PostGameStatsOnLeaderboard(const SportsTeam& team, int gameScore, int mostPoints, int mostAssists,
                                                int mostRebounds) {
    if (!isLoggedIn) return;
    // Too high a value is cut and not refused: a game score of 230 is posted as 199.
    hosted::StatisticsRequest statistics{{
        {std::string(LEADERBOARD_IDS[3]), std::min(gameScore, MOST_GAME_SCORE)},
        {std::string(LEADERBOARD_IDS[4]), std::min(mostPoints, MOST_PLAYER_POINTS)},
        {std::string(LEADERBOARD_IDS[5]), std::min(mostRebounds, MOST_PLAYER_REBOUNDS)},
        {std::string(LEADERBOARD_IDS[6]), std::min(mostAssists, MOST_PLAYER_ASSISTS)},
    }};
    Fire(hosted::UPDATE_STATISTICS, std::move(statistics), "Stats posted on leaderboard");

    // Sent apart from the statistics, so that a failure of one does not hold up the other.
    hosted::DataValues teamData;
    teamData.data["teamName"] = team.name;
    teamData.data["teamCity"] = team.city;
    teamData.data["teamLogo"] = team.logo;
    teamData.data["teamColor"] = team.color;
    teamData.data["gamerTag"] = GetGamerTag();
    Fire(hosted::UPDATE_USER_DATA, std::move(teamData), "Player data updated");

    // The order is city, name, color, logo, and whoever splits the text must follow it.
    const std::string avatar =
        team.city + AVATAR_SEPARATOR + team.name + AVATAR_SEPARATOR + team.color + AVATAR_SEPARATOR + team.logo;
    Fire(hosted::SET_AVATAR, hosted::AvatarRequest{avatar}, "Avatar updated");
}

void BackendService::PostSeasonScoreOnLeaderboard(int seasonScore, const std::string& difficultyPrefix) {
    if (!isLoggedIn) return;
    // The prefix goes behind the board's id, so each difficulty has a board of its own. A score of
    // 1800 is posted as 1500.
    hosted::StatisticsRequest statistics{
        {{std::string(LEADERBOARD_IDS[0]) + difficultyPrefix, std::min(seasonScore, MOST_SEASON_SCORE)}}};
    Fire(hosted::UPDATE_STATISTICS, std::move(statistics), "Stats posted on leaderboard");
}

// Leaderboards.

void BackendService::LoadLeaderboard(int leaderboardIndex, ILeaderboardListener& listener,
                                     std::weak_ptr<const void> lifetime) {
    // Has to be settled before the array is read below; a negative index is caught here too.
    const bool isKnown = leaderboardIndex >= 0 && leaderboardIndex < static_cast<int>(LEADERBOARD_IDS.size());
    // The listener is told at once, before this returns, so its lifetime need not be asked.
    if (!isLoggedIn || !playerEntity || !isKnown) return listener.OnLeaderboardLoadingError(leaderboardIndex);
    ReadLeaderboard(sessionTicket, leaderboardIndex,
                    std::string(LEADERBOARD_IDS[static_cast<std::size_t>(leaderboardIndex)]), listener,
                    std::move(lifetime));
}

void BackendService::LoadLeaderboard(std::string_view leaderboard, ILeaderboardListener& listener,
                                     std::weak_ptr<const void> lifetime) {
    // A board asked for by name has no index, so the listener hears 0 on success and on failure
    // alike.
    if (!isLoggedIn || !playerEntity) return listener.OnLeaderboardLoadingError(0);
    ReadLeaderboard(sessionTicket, 0, std::string(leaderboard), listener, std::move(lifetime));
}

void BackendService::ReadLeaderboard(std::string ticket, int index, std::string statistic,
                                     ILeaderboardListener& listener, std::weak_ptr<const void> lifetime) {
    // Kept outside the try so that the listener is called after it: an exception from the listener
    // is then not taken for one of the back end.
    std::optional<hosted::LeaderboardResult> result;
    try {
        auto reply =
            hosted::Send(hosted::GET_LEADERBOARD_AROUND_USER,
                         hosted::LeaderboardRequest{std::move(statistic), LEADERBOARD_ENTRIES}, std::move(ticket));
        result = co_await reply;
        Logger::Log("Leaderboard is up");
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
    // The listener is a bare reference and its owner may have gone during the wait, so it must not
    // be touched once the lifetime has expired. An empty weak_ptr counts as expired, and such a
    // caller would hear nothing.
    if (lifetime.expired()) co_return;
    if (result) {
        listener.OnLeaderboardLoaded(index, *result);
    } else {
        listener.OnLeaderboardLoadingError(index);
    }
}

// Upload.

Task<bool> BackendService::UploadFile(std::string json) {
    // One upload runs at a time. The empty ticket makes Upload answer false before it touches the
    // flag or the text, so an upload under way is not disturbed.
    if (!playerEntity || isUploading) return Upload({}, {});
    jsonToUpload = std::move(json);
    isUploading = true;
    return Upload(sessionTicket, *playerEntity);
}

Task<bool> BackendService::Upload(std::string ticket, hosted::EntityKey entity) {
    if (ticket.empty()) co_return false;
    // Has to stand after the ticket check: a call turned down by UploadFile would otherwise clear
    // the flag and the text of the running upload.
    const UploadEnd end{isUploading, jsonToUpload};
    try {
        auto initiate = hosted::Send(hosted::INITIATE_UPLOAD, hosted::UploadRequest{entity, UPLOAD_FILE_NAME}, ticket);
        const hosted::UploadAddresses addresses = co_await initiate;
        if (addresses.uploadUrls.empty()) {
            Logger::Log("The back end gave no upload address");
            co_return false;
        }
        auto put = PutUpload(ticket, addresses.uploadUrls.front());
        // The upload is finalized only after the content has been accepted. PutUpload has logged
        // the reason by then.
        if (!co_await put) co_return false;
        auto finalize = hosted::Send(hosted::FINALIZE_UPLOAD, hosted::UploadRequest{entity, UPLOAD_FILE_NAME}, ticket);
        co_await finalize;
        Logger::Log("Upload ok");
        co_return true;
    } catch (const std::exception& error) {
        OnBackendError(error);
    }
    co_return false;
}

Task<bool> BackendService::PutUpload(std::string ticket, std::string address) {
    try {
        HttpRequest request;
        request.method = HttpRequest::Method::Put;
        request.url = IsWholeAddress(address) ? address : hosted::AddressOf(address);
        request.headers.emplace_back("Content-Type", "application/octet-stream");
        // A whole address may lie on another host, so the session ticket is left out there.
        if (!IsWholeAddress(address)) request.headers.emplace_back(hosted::TICKET_HEADER, std::move(ticket));
        // A copy, so the member keeps its text until UploadEnd clears it.
        request.body = jsonToUpload;
        auto reply = Deliver(std::move(request));
        const HttpResponse response = co_await reply;
        // A refusal arrives as a status and not as an exception, so it has to be tested for here.
        if (response.IsSuccess()) co_return true;
        Logger::Log("The upload was refused with " + std::to_string(response.status));
    } catch (const std::exception& error) {
        Logger::Log(std::string("The upload failed: ") + error.what());
    }
    co_return false;
}

}  // namespace torvek
