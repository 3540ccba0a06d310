#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/career/ICareerReporter.h"
#include "engine/core/services/AnalyticsSender.h"
#include "online/models/BackendProfile.h"
#include "online/wire/HostedProtocol.h"
#include "platform/Task.h"

namespace torvek {

class ILeaderboardListener {
public:
    virtual void OnLeaderboardLoaded(int index, const hosted::LeaderboardResult& result) = 0;
    virtual void OnLeaderboardLoadingError(int leaderboardIndex) = 0;

protected:
    virtual ~ILeaderboardListener() = default;
};

struct NotLoggedInError : std::runtime_error {
    NotLoggedInError() : std::runtime_error("Not logged in to the back end") {}
};

// The client of the hosted back end, for the main thread. A failed request is logged and not retried; its task then
// completes with false or with nothing, and never fails. A task may be dropped: the work goes on.
class BackendService final : public ICareerReporter, public IGameEndReporter, public TaskOwner {
public:
    static constexpr char BACKEND_PROFILE_PREFS[] = "BACKEND_PROFILE_PREFS";
    static constexpr char BACKEND_PROFILE_CHEATER_MARK[] = "ct";
    static constexpr char TITLE_DATA_MP_LIVE_EVENT[] = "mp_live_event";
    static constexpr char AVATAR_SEPARATOR[] = ":/:";
    static constexpr char ITEM_CLASS_TRAINING[] = "training";
    static constexpr char ITEM_CLASS_PLAYER[] = "player";
    static constexpr char CURRENCY_LIVE_EVENT[] = "LE";
    static constexpr auto LEADERBOARD_IDS = hosted::STATISTIC_NAMES;

    using Catalog = std::vector<hosted::CatalogItem>;

    static BackendService& Instance();

    Task<> Login();
    void ResetProfile();

    // These answer from what is held, with a session or without: empty, null, false or 0 when there is nothing.
    std::shared_ptr<BackendProfile> GetBackendProfile() const;
    std::string GetSessionId() const;
    std::string GetGamerTag() const;
    bool IsCheater() const;
    std::optional<std::string> GetTitleDataValue(std::string_view key) const;
    int GetTitleDataValueAsInt(std::string_view key) const;
    std::optional<hosted::CatalogItem> GetItemById(std::string_view itemId) const;
    int GetCurrency(std::string_view currencyCode) const;

    // Without a session these throw NotLoggedInError at once.
    void GetUserData();
    Task<bool> LoadTitleData();
    Task<std::optional<Catalog>> LoadItemDefinitions();        // asks only until it has the catalog
    Task<std::optional<hosted::InventoryResult>> LoadItems();  // leaves LastInventory as it is
    Task<bool> ConsumeItem(const hosted::ItemInstance& item);
    // The parameter and the result are JSON texts.
    Task<bool> ExecuteCloudFunction(const std::string& action, const std::string& parameter = {});
    Task<std::optional<std::string>> ExecuteCloudFunctionWithResult(const std::string& action,
                                                                    const std::string& parameter);

    // Without a session these send nothing.
    void SendEvent(std::string_view eventName) { SendEvent(eventName, {}); }
    void SendEvent(std::string_view eventName, const AnalyticsArgs& parameters) override;
    void OnSeasonEnded() override;
    void OnLevelComplete(const AnalyticsArgs& args) override;
    void PostGameStatsOnLeaderboard(const SportsTeam& team, int gameScore, int mostPoints, int mostAssists,
                                    int mostRebounds) override;
    void PostSeasonScoreOnLeaderboard(int seasonScore, const std::string& difficultyPrefix) override;
    void RegisterForPush(const std::string& token);
    Task<bool> LoadPlayerItems();             // into LastInventory
    Task<bool> UploadFile(std::string json);  // false as well while another upload is going on

    // The entries around the user. The listener is told once, unless `lifetime` (a screen's Lifetime()) has ended by
    // then; without a session it is told of the error at once. By name, the index that it is told is 0.
    void LoadLeaderboard(int leaderboardIndex, ILeaderboardListener& listener, std::weak_ptr<const void> lifetime);
    void LoadLeaderboard(std::string_view leaderboard, ILeaderboardListener& listener,
                         std::weak_ptr<const void> lifetime);

    OrderedMap<std::string, std::string> UserData;
    OrderedMap<std::string, std::string> UserReadOnlyData;
    std::optional<hosted::InventoryResult> LastInventory;
    std::function<void()> EventInventoryLoaded;

private:
    // Logs a failed hosted call. Nothing is shown or retried.
    void OnBackendError(const std::exception& error);
    void RequireSession() const;

    Task<> LoginWith(std::shared_ptr<BackendProfile> profile);
    Task<> ReadUserData(std::string ticket);
    Task<bool> ReadTitleData(std::string ticket);
    Task<std::optional<Catalog>> ReadCatalog(std::string ticket);
    Task<std::optional<hosted::InventoryResult>> ReadInventory(std::string ticket);
    Task<bool> Consume(std::string ticket, hosted::ConsumeRequest request);
    Task<std::optional<std::string>> RunFunction(std::string ticket, hosted::CloudFunctionRequest request,
                                                 bool isErrorHandled);
    Task<bool> ReadPlayerItems(std::string ticket);
    Task<bool> Upload(std::string ticket, hosted::EntityKey entity);
    Task<bool> PutUpload(std::string ticket, std::string address);
    void ReadLeaderboard(std::string ticket, int index, std::string statistic, ILeaderboardListener& listener,
                         std::weak_ptr<const void> lifetime);
    template <class Request, class Reply>
    void Fire(hosted::Call<Request, Reply> call, Request request, std::string successLine = {});

    bool hasTriedLogin = false;  // one try a run: a failed login leaves the run offline
    bool isLoggedIn = false;
    std::string sessionTicket;
    std::shared_ptr<BackendProfile> currentProfile;
    std::optional<hosted::EntityKey> playerEntity;
    std::optional<OrderedMap<std::string, std::string>> titleData;
    std::optional<Catalog> listCatalogItems;
    std::string jsonToUpload;
    bool isUploading = false;
};

}  // namespace torvek
