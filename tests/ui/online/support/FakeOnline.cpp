#include "tests/ui/online/support/FakeOnline.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "platform/os/HttpClient.h"

// The clients of the two servers, answered from FakeOnline. They stand in for the real ones until those are linked.
namespace torvek {

namespace test {

FakeOnline& FakeOnline::Get() {
    static FakeOnline fake;
    return fake;
}

void FakeOnline::Reset() {
    *this = FakeOnline();
    account.gamerTag = gamerTag;
    account.Name = "Cora";
    account.Energy = 5;
    account.ContestEnergy = 2;
    account.Elo = 1200;
    account.SagaEnergy = 10;
}

FakeOnline::Answer FakeOnline::AnswerOf(const std::string& call) const {
    if (isDown) return Answer::Failure;
    const auto found = answers.find(call);
    return found != answers.end() ? found->second : Answer::Normally;
}

void FakeOnline::AnswerWaitingCalls() {
    for (const auto& answer : std::exchange(waiting, {})) answer();
}

int FakeOnline::CountOf(const std::string& call) const {
    return static_cast<int>(std::ranges::count(calls, call));
}

DovrinUser MakeOpponent(const std::string& gamerTag, const std::string& ownTeamId) {
    const auto season = BasketballDataContainer::Instance().GetSeason();
    const auto& teams = season->ListTeams;
    const auto other = std::ranges::find_if(teams, [&](const auto& team) { return team->id != ownTeamId; });
    if (other == teams.end()) throw std::logic_error("The league has no other team");
    DovrinUser opponent;
    opponent.gamerTag = gamerTag;
    opponent.Name = "Rival";
    opponent.TeamCity = (*other)->city;
    opponent.TeamName = (*other)->name;
    opponent.TeamLogo = (*other)->logo;
    opponent.TeamColor = (*other)->color;
    opponent.TeamAsJson = JsonConverter::ToJson(**other);
    opponent.HasTeam = true;
    return opponent;
}

}  // namespace test

namespace {

using test::FakeOnline;
using Answer = FakeOnline::Answer;

FakeOnline& Fake() {
    return FakeOnline::Get();
}

// Answers later, from the main loop, as a server does.
template <class T, class Make>
Task<T> Reply(const char* call, Make make) {
    Fake().calls.emplace_back(call);
    const TaskSource<T> source;
    Task<T> task = source.GetTask();
    const Answer answer = Fake().AnswerOf(call);
    if (answer == Answer::Failure) {
        source.Fail(std::make_exception_ptr(HttpError("No answer from the server")));
    } else if (answer == Answer::Later) {
        Fake().waiting.emplace_back([source, make] { source.CompleteWith([&] { return make(Answer::Normally); }); });
    } else {
        source.CompleteWith([&] { return make(answer); });
    }
    return task;
}

DovrinApi::UserTask ReplyUser(const char* call, const DovrinUser& user) {
    return Reply<std::shared_ptr<DovrinUser>>(call, [=](Answer answer) -> std::shared_ptr<DovrinUser> {
        if (answer == Answer::Refusal) throw std::runtime_error("A user without a gamer tag");
        if (answer == Answer::Null) return nullptr;
        return std::make_shared<DovrinUser>(user);
    });
}

std::shared_ptr<MpApiResponse> Response(Answer answer, int points = 0) {
    if (answer == Answer::Null) return nullptr;
    auto response = std::make_shared<MpApiResponse>();
    response->success = answer == Answer::Normally;
    if (!response->success) response->error = "refused";
    response->Points = points;
    return response;
}

DovrinApi::ResponseTask ReplyReport(const char* call, const std::string& tag, int home, int visitor) {
    return Reply<std::shared_ptr<MpApiResponse>>(call, [=](Answer answer) {
        if (answer == Answer::Normally) Fake().reports.push_back({call, tag, home, visitor});
        return Response(answer, Fake().pointsEarned);
    });
}

DovrinApi::TournamentTask ReplyTournament(const char* call) {
    return Reply<std::shared_ptr<MpTournament>>(call, [call](Answer answer) -> std::shared_ptr<MpTournament> {
        if (answer == Answer::Refusal) throw std::runtime_error("A refused tournament");
        if (answer == Answer::Null) return nullptr;
        if (std::string_view(call) == "JoinTournament") Fake().account.isRegisteredForTournament = true;
        auto tournament = std::make_shared<MpTournament>(Fake().tournament);
        tournament->success = true;
        return tournament;
    });
}

}  // namespace

// The multiplayer server.
namespace DovrinApi {

UserTask Login(const std::string&, const std::string& gamerTag) {
    Fake().account.gamerTag = gamerTag;
    return ReplyUser("Login", Fake().account);
}

UserTask GetUserAccount(const std::string&) {
    return ReplyUser("GetUserAccount", Fake().account);
}

ResponseTask SaveTeam(const std::string&, const std::string& teamAsJson) {
    return Reply<std::shared_ptr<MpApiResponse>>("SaveTeam", [=](Answer answer) {
        if (answer == Answer::Normally) Fake().uploadedTeams.push_back(teamAsJson);
        return Response(answer);
    });
}

LeaderboardTask GetLeaderboardData(const std::string&, const std::string& leaderboard) {
    return Reply<std::optional<std::vector<DovrinUser>>>("GetLeaderboardData",
                                                         [=](Answer answer) -> std::optional<std::vector<DovrinUser>> {
                                                             if (answer != Answer::Normally) return std::nullopt;
                                                             return Fake().leaderboards[leaderboard];
                                                         });
}

UserTask PlayFriendlyGame(const std::string&, const std::string& gamerTag) {
    Fake().opponent.gamerTag = gamerTag;
    return ReplyUser("PlayFriendlyGame", Fake().opponent);
}

UserTask PlayRankedGame(const std::string&) {
    return ReplyUser("PlayRankedGame", Fake().opponent);
}

UserTask PlayContestGame(const std::string&) {
    return ReplyUser("PlayContestGame", Fake().opponent);
}

UserTask PlayLiveEventGame(const std::string&) {
    return ReplyUser("PlayLiveEventGame", Fake().opponent);
}

ResponseTask OnRankedGamePlayed(const std::string&, const std::string& tag, int homeScore, int visitorScore) {
    return ReplyReport("OnRankedGamePlayed", tag, homeScore, visitorScore);
}

ResponseTask OnContestGamePlayed(const std::string&, const std::string& tag, int homeScore, int visitorScore) {
    return ReplyReport("OnContestGamePlayed", tag, homeScore, visitorScore);
}

Task<> OnFriendlyGamePlayed(const std::string&, const std::string& tag, int homeScore, int visitorScore) {
    return Reply<void>("OnFriendlyGamePlayed", [=](Answer answer) {
        if (answer == Answer::Normally)
            Fake().reports.push_back({"OnFriendlyGamePlayed", tag, homeScore, visitorScore});
    });
}

ResponseTask OnLiveEventGameEnded(const std::string&, int homeScore, int visitorScore) {
    return ReplyReport("OnLiveEventGameEnded", "", homeScore, visitorScore);
}

ResponseTask OnEnergyItemBought(const std::string&, const std::string& productId) {
    return Reply<std::shared_ptr<MpApiResponse>>("OnEnergyItemBought", [=](Answer answer) {
        if (answer == Answer::Normally && productId == "ad") Fake().account.Energy += 1;
        if (answer == Answer::Normally && productId == "contestAd") Fake().account.ContestEnergy += 1;
        return Response(answer);
    });
}

TournamentTask GetTournamentInfo(const std::string&) {
    return ReplyTournament("GetTournamentInfo");
}

TournamentTask JoinTournament(const std::string&) {
    return ReplyTournament("JoinTournament");
}

ResponseTask JoinFranchise(const std::string&, int franchiseId) {
    return Reply<std::shared_ptr<MpApiResponse>>("JoinFranchise", [=](Answer answer) {
        if (answer == Answer::Normally) Fake().account.FranchiseId = franchiseId;
        return Response(answer);
    });
}

ResponseTask LeaveFranchise(const std::string&) {
    return Reply<std::shared_ptr<MpApiResponse>>("LeaveFranchise", [](Answer answer) {
        if (answer == Answer::Normally) Fake().account.FranchiseId = DovrinUser::NO_FRANCHISE;
        return Response(answer);
    });
}

}  // namespace DovrinApi

// The device's cache.
namespace DovrinService {

void SaveUserAccount(const DovrinUser& user) {
    Fake().storedAccount = std::make_shared<DovrinUser>(user);
}

std::shared_ptr<DovrinUser> GetUserAccount() {
    return Fake().storedAccount ? std::make_shared<DovrinUser>(*Fake().storedAccount) : nullptr;
}

bool HasAccount() {
    return Fake().storedAccount != nullptr;
}

std::vector<MpDovrinUserHistory> GetFriendsHistory() {
    return Fake().friends;
}

void SaveFriendInHistory(const DovrinUser& user, const std::string& gamerTag) {
    auto& friends = Fake().friends;
    if (std::ranges::find(friends, gamerTag, &MpDovrinUserHistory::GamerTag) != friends.end()) return;
    MpDovrinUserHistory entry;
    entry.CopyFromDovrinUser(user, gamerTag);
    friends.push_back(entry);
}

void SaveTournamentInfo(const MpTournament& tournament) {
    Fake().storedTournament = std::make_shared<MpTournament>(tournament);
}

std::shared_ptr<MpTournament> GetTournamentInfo() {
    return Fake().storedTournament ? std::make_shared<MpTournament>(*Fake().storedTournament) : nullptr;
}

std::optional<LiveEvent> GetCurrentLiveEvent() {
    const auto text = BackendService::Instance().GetTitleDataValue(BackendService::TITLE_DATA_MP_LIVE_EVENT);
    if (!text) return std::nullopt;
    return JsonConverter::FromJson<LiveEvent>(*text);
}

}  // namespace DovrinService

// The hosted back end, as far as the screens ask it.
BackendService& BackendService::Instance() {
    static BackendService service;
    return service;
}

std::string BackendService::GetSessionId() const {
    return Fake().sessionId;
}

std::string BackendService::GetGamerTag() const {
    return Fake().gamerTag;
}

bool BackendService::IsCheater() const {
    return false;
}

std::optional<std::string> BackendService::GetTitleDataValue(std::string_view key) const {
    const auto found = Fake().titleData.find(key);
    if (found == Fake().titleData.end()) return std::nullopt;
    return found->second;
}

int BackendService::GetCurrency(std::string_view code) const {
    return code == CURRENCY_LIVE_EVENT ? Fake().liveEventEnergy : 0;
}

std::optional<hosted::CatalogItem> BackendService::GetItemById(std::string_view itemId) const {
    const auto found = std::ranges::find(Fake().catalog, itemId, &hosted::CatalogItem::itemId);
    if (found == Fake().catalog.end()) return std::nullopt;
    return *found;
}

Task<bool> BackendService::LoadTitleData() {
    return Reply<bool>("LoadTitleData", [](Answer answer) { return answer == Answer::Normally; });
}

Task<bool> BackendService::LoadPlayerItems() {
    return Reply<bool>("LoadPlayerItems", [](Answer answer) { return answer == Answer::Normally; });
}

Task<std::optional<BackendService::Catalog>> BackendService::LoadItemDefinitions() {
    return Reply<std::optional<Catalog>>("LoadItemDefinitions", [](Answer answer) -> std::optional<Catalog> {
        if (answer != Answer::Normally) return std::nullopt;
        return Fake().catalog;
    });
}

Task<std::optional<hosted::InventoryResult>> BackendService::LoadItems() {
    return Reply<std::optional<hosted::InventoryResult>>("LoadItems",
                                                         [](Answer answer) -> std::optional<hosted::InventoryResult> {
                                                             if (answer != Answer::Normally) return std::nullopt;
                                                             hosted::InventoryResult result;
                                                             result.inventory = Fake().inventory;
                                                             return result;
                                                         });
}

Task<bool> BackendService::ConsumeItem(const hosted::ItemInstance& item) {
    return Reply<bool>("ConsumeItem", [=](Answer answer) {
        if (answer != Answer::Normally) return false;
        auto& inventory = Fake().inventory;
        const auto found = std::ranges::find(inventory, item.itemInstanceId, &hosted::ItemInstance::itemInstanceId);
        if (found == inventory.end()) return false;
        inventory.erase(found);
        return true;
    });
}

void BackendService::LoadLeaderboard(int leaderboardIndex, ILeaderboardListener& listener,
                                     std::weak_ptr<const void> lifetime) {
    Fake().calls.emplace_back("LoadLeaderboard");
    std::optional<hosted::LeaderboardResult> result;
    if (Fake().AnswerOf("LoadLeaderboard") == Answer::Normally)
        result = hosted::LeaderboardResult{Fake().careerLeaderboard};
    MainLoop::Post([result, leaderboardIndex, &listener, lifetime] {
        if (lifetime.expired()) return;
        if (result) return listener.OnLeaderboardLoaded(leaderboardIndex, *result);
        listener.OnLeaderboardLoadingError(leaderboardIndex);
    });
}

void BackendService::SendEvent(std::string_view eventName, const AnalyticsArgs&) {
    Fake().hostedEvents.emplace_back(eventName);
}

void BackendService::OnSeasonEnded() {}
void BackendService::OnLevelComplete(const AnalyticsArgs&) {}
void BackendService::PostGameStatsOnLeaderboard(const SportsTeam&, int, int, int, int) {}
void BackendService::PostSeasonScoreOnLeaderboard(int, const std::string&) {}

}  // namespace torvek
