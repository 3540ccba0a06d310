/*
 * Turns calls on the multiplayer server into HTTP requests and their JSON replies into records. A
 * call builds a path, and for a POST a form, which SendGet or SendPost makes into a request for
 * Send. Send waits for the delivery and either returns the body or throws. Read then picks the
 * ReadReply specialization for the result type, which parses the body and rejects unusable
 * records. Three of the calls also wait for their own reply, to apply its points before the caller
 * sees it. No state is kept here between calls.
 */
#include "online/DovrinApi.h"

#include <string_view>
#include <utility>

#include "engine/core/persistence/JsonConverter.h"
#include "online/Delivery.h"
#include "online/models/ServerReply.h"
#include "online/wire/WireText.h"
#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/os/HttpClient.h"
#include "platform/serial/Serial.h"

namespace torvek::DovrinApi {
namespace {

using wire::Form;
namespace paths = multiplayer;

constexpr char NEWSLETTER_EMAIL[] = "email";
constexpr char NEWSLETTER_GAMER_TAG[] = "gamerTag";
constexpr char NEWSLETTER_COACH_NAME[] = "coachName";
constexpr char LINEUP_META[] = "3";

// The settings name no server: online play is off, which the screens tell the user with their error toasts.
struct NoServerError : HttpError, ExpectedState {
    NoServerError() : HttpError("No multiplayer server is set") {}
};

// This also runs when the address is empty, because the URL is built before Send checks for that.
std::string Host() {
    return wire::WithClosingSlash(AppSettings::Instance().serverAddress) + paths::ROOT;
}

// Declared early because the two builders below call it, while its body needs the refusal helpers
// that follow them.
Task<std::string> Send(HttpRequest request, std::string path);

Task<std::string> SendGet(std::string path, std::string sessionId) {
    // The query is left out of the log because it can hold a session id, as for a leaderboard, or
    // an email address, as for the newsletter.
    if constexpr (Logger::canLog) Logger::Log("Calling " + std::string(wire::WithoutQuery(path)));
    HttpRequest request;
    request.method = HttpRequest::Method::Get;
    // The path is copied into the URL before it is moved on to Send, which needs it for its error
    // text.
    request.url = Host() + path;
    request.headers.emplace_back(paths::SESSION_ID, std::move(sessionId));
    return Send(std::move(request), std::move(path));
}

Task<std::string> SendPost(std::string path, Form form) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = Host() + path;
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    request.body = wire::EncodeForm(form);
    return Send(std::move(request), std::move(path));
}

// Tells a bare JSON null from other bodies: " null\t" has first 1 and last 4, so the four
// characters between are compared and match. A quoted "null" does not match. Line breaks are
// missing from SPACE because Send passes bodies through WithoutLineBreaks first.
bool IsNull(std::string_view body) {
    constexpr std::string_view SPACE = " \t\r";
    const auto first = body.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return false;  // an empty body is no JSON at all
    const auto last = body.find_last_not_of(SPACE);
    return body.substr(first, last - first + 1) == "null";
}

// A null body gives a null pointer, whereas an empty one goes on to the parser. ServerReply::Take
// runs after parsing, so the callers' checks see the record as Take left it.
template <class T>
std::shared_ptr<T> ReadRecord(std::string_view body) {
    if (IsNull(body)) return nullptr;
    auto record = std::make_shared<T>();
    serial::ReadJson(body, serial::Value::Of(*record));
    ServerReply::Take(*record);
    return record;
}

// The refusal that the body holds, if it is one.
std::shared_ptr<MpApiResponse> ReadRefusal(std::string_view body) {
    // An error body may be anything, such as an HTML page, so a FormatError here just means that
    // it holds no refusal. Other exceptions pass through.
    try {
        auto response = ReadRecord<MpApiResponse>(body);
        if (response && response->IsError()) return response;
    } catch (const serial::FormatError&) {
        // not even that
    }
    return nullptr;
}

// What a refusal says, when the body is one.
std::string RefusalText(std::string_view body, std::string_view fallback) {
    const auto refusal = ReadRefusal(body);
    if (!refusal) return std::string(fallback);
    // The message wins over the error. Reading *error relies on IsError() holding, which
    // ReadRefusal has checked.
    return refusal->message.empty() ? *refusal->error : refusal->message;
}

// True from 400 to 499; 399 and 500 are outside.
bool IsClientError(int status) {
    return status >= 400 && status < 500;
}

// The reply's body once it has come with a 2xx status; any other ending throws.
Task<std::string> Send(HttpRequest request, std::string path) {
    // Thrown inside the coroutine, so it reaches the caller as a failed task, like an HTTP
    // failure.
    if (AppSettings::Instance().serverAddress.empty()) throw NoServerError();
    auto reply = Deliver(std::move(request));
    const HttpResponse response = co_await reply;
    if (!response.IsSuccess()) {
        const std::string body = JsonConverter::WithoutLineBreaks(response.body);
        // With an empty fallback, said stays empty unless the body is a refusal with some text;
        // the branch below depends on that.
        const std::string said = RefusalText(body, {});
        const std::string what = "The multiplayer server answered " + std::to_string(response.status) + " to " +
                                 std::string(wire::WithoutQuery(path)) + (said.empty() ? "" : ": " + said);
        // A 403 whose message is "Full" becomes a RefusedError carrying "Full". A 500 with the
        // same body becomes a plain HttpError, as does a 404 with an HTML page, though the 500
        // still quotes "Full" in its text.
        if (IsClientError(response.status) && !said.empty()) {
            // ReadRefusal cannot return null here: a non-empty said means that the same body was
            // already read as a refusal.
            throw RefusedError(what, ReadRefusal(body)->errorType, said);
        }
        throw HttpError(what);
    }
    co_return JsonConverter::WithoutLineBreaks(response.body);
}

// A user without a gamer tag is no user: most likely a refusal that came with status 200.
std::shared_ptr<DovrinUser> ReadUser(std::string_view body) {
    auto user = ReadRecord<DovrinUser>(body);
    // Null passes through as a valid answer. The failure is a FormatError and not a RefusedError,
    // even when its text is the server's own, so code that catches RefusedError does not get it.
    if (user && user->gamerTag.empty()) {
        throw serial::FormatError(RefusalText(body, "The multiplayer server sent a user without a gamer tag"));
    }
    return user;
}

std::shared_ptr<MpTournament> ReadTournament(std::string_view body) {
    auto tournament = ReadRecord<MpTournament>(body);
    // The text comes from the message, then the error, then the fixed words, whichever is there
    // first.
    if (tournament && tournament->IsRefusal()) {
        throw serial::FormatError(tournament->message.empty() ? tournament->error.value_or("The tournament is refused")
                                                              : tournament->message);
    }
    return tournament;
}

// Has no general body: a result type without a specialization below does not build. The
// specializations are told apart by return type alone.
template <class T>
T ReadReply(std::string_view body);

template <>
std::shared_ptr<DovrinUser> ReadReply(std::string_view body) {
    return ReadUser(body);
}

// No check for a refusal here: one that comes with a 2xx status is returned as a normal record for
// the caller to inspect.
template <>
std::shared_ptr<MpApiResponse> ReadReply(std::string_view body) {
    return ReadRecord<MpApiResponse>(body);
}

template <>
std::shared_ptr<MpTournament> ReadReply(std::string_view body) {
    return ReadTournament(body);
}

template <>
std::optional<std::vector<DovrinUser>> ReadReply(std::string_view body) {
    // Null gives nullopt, while an empty array gives a list with no users, so callers can tell the
    // two apart.
    if (IsNull(body)) return std::nullopt;
    auto users = serial::FromJson<std::vector<DovrinUser>>(body);
    ServerReply::Take(users);
    return users;
}

template <class T>
Task<T> Read(Task<std::string> request) {
    // The body must be a local of this coroutine, as ReadReply only gets a view of it. An
    // exception from parsing fails the task just as one from the request does.
    const std::string body = co_await request;
    co_return ReadReply<T>(body);
}

// Drops the body unread, so a refusal sent with a 2xx status goes unnoticed; a failed request
// still fails the task.
Task<> AwaitNothing(Task<std::string> request) {
    co_await request;
}

// Puts the session in front of the given fields, under the same name that SendGet uses for its
// header.
Form WithSession(std::string sessionId, Form fields = {}) {
    fields.insert(fields.begin(), {paths::SESSION_ID, std::move(sessionId)});
    return fields;
}

// Both scores go out as the text that wire::Reciprocal makes, not as plain numbers. Home belongs
// in "d" and visitor in "v", so the argument order matters.
Form Result(std::string sessionId, const std::string& opponent, int homeScore, int visitorScore) {
    return WithSession(
        std::move(sessionId),
        {{"opponent", opponent}, {"d", wire::Reciprocal(homeScore)}, {"v", wire::Reciprocal(visitorScore)}});
}

}  // namespace

template <class T>
Task<T> GetGetRequest(std::string path, std::string sessionId) {
    return Read<T>(SendGet(std::move(path), std::move(sessionId)));
}

template <class T>
Task<T> GetPostRequest(std::string path, wire::Form form) {
    return Read<T>(SendPost(std::move(path), std::move(form)));
}

// The template bodies are only in this source file, so other files can link just the combinations
// listed here. A new result type needs a line here and a ReadReply specialization; the leaderboard
// list has no POST form.
template UserTask GetGetRequest(std::string, std::string);
template ResponseTask GetGetRequest(std::string, std::string);
template TournamentTask GetGetRequest(std::string, std::string);
template LeaderboardTask GetGetRequest(std::string, std::string);
template UserTask GetPostRequest(std::string, wire::Form);
template ResponseTask GetPostRequest(std::string, wire::Form);
template TournamentTask GetPostRequest(std::string, wire::Form);

UserTask Login(const std::string& sessionId, const std::string& gamerTag) {
    return GetPostRequest<std::shared_ptr<DovrinUser>>(paths::LOGIN, WithSession(sessionId, {{"gamerTag", gamerTag}}));
}

UserTask GetUserAccount(const std::string& sessionId) {
    return GetGetRequest<std::shared_ptr<DovrinUser>>(paths::ME, sessionId);
}

ResponseTask SaveTeam(const std::string& sessionId, const std::string& teamAsJson) {
    return GetPostRequest<std::shared_ptr<MpApiResponse>>(
        paths::LINEUP, WithSession(sessionId, {{"team", teamAsJson}, {"meta", LINEUP_META}}));
}

LeaderboardTask GetLeaderboardData(const std::string& sessionId, const std::string& leaderboard) {
    // The session goes into the query here and also into the header that SendGet adds. Encoding
    // each value keeps a character such as & from starting another parameter.
    const std::string path = std::string(paths::LEADERBOARDS) + "?" + paths::SESSION_ID + "=" +
                             wire::EncodeComponent(sessionId) + "&leaderboard=" + wire::EncodeComponent(leaderboard);
    return GetGetRequest<std::optional<std::vector<DovrinUser>>>(path, sessionId);
}

// The session parameter is unnamed because it is not used; an empty one is passed on instead.
ResponseTask RegisterToNewsletter(const std::string&, const std::string& email, const std::string& gamertag,
                                  const std::string& coachName) {
    const std::string path = std::string(paths::NEWSLETTER) + "?" + NEWSLETTER_EMAIL + "=" +
                             wire::EncodeComponent(email) + "&" + NEWSLETTER_GAMER_TAG + "=" +
                             wire::EncodeComponent(gamertag) + "&" + NEWSLETTER_COACH_NAME + "=" +
                             wire::EncodeComponent(coachName);
    return GetGetRequest<std::shared_ptr<MpApiResponse>>(path, {});
}

// The gamer tag is part of the path, joined straight onto the constant, so it is encoded to keep a
// slash or question mark in it from changing the address.
UserTask PlayFriendlyGame(const std::string& sessionId, const std::string& gamerTag) {
    return GetPostRequest<std::shared_ptr<DovrinUser>>(paths::PLAY_FRIENDLY + wire::EncodeComponent(gamerTag),
                                                       WithSession(sessionId, {{"isRanked", "False"}}));
}

UserTask PlayRankedGame(const std::string& sessionId) {
    return GetPostRequest<std::shared_ptr<DovrinUser>>(paths::PLAY_RANKED, WithSession(sessionId));
}

// Uses the same path as a ranked game; the isContest field alone sets the two requests apart.
UserTask PlayContestGame(const std::string& sessionId) {
    return GetPostRequest<std::shared_ptr<DovrinUser>>(paths::PLAY_RANKED,
                                                       WithSession(sessionId, {{"isContest", "true"}}));
}

UserTask PlayLiveEventGame(const std::string& sessionId) {
    return GetPostRequest<std::shared_ptr<DovrinUser>>(paths::PLAY_LIVE_EVENT, WithSession(sessionId));
}

ResponseTask OnRankedGamePlayed(const std::string& sessionId, const std::string& opponentGamerTag, int homeScore,
                                int visitorScore) {
    return GetPostRequest<std::shared_ptr<MpApiResponse>>(paths::RANKED_PLAYED,
                                                          Result(sessionId, opponentGamerTag, homeScore, visitorScore));
}

// The reply's points are those that the game earned, which the screen shows.
ResponseTask OnContestGamePlayed(const std::string& sessionId, const std::string& opponentGamerTag, int homeScore,
                                 int visitorScore) {
    // The reference parameters are read only before the co_await, while the form copies them. Keep
    // it so: the caller's strings may be gone once the coroutine resumes.
    auto request = GetPostRequest<std::shared_ptr<MpApiResponse>>(
        paths::CONTEST_PLAYED, Result(sessionId, opponentGamerTag, homeScore, visitorScore));
    auto reply = co_await request;
    // Null and refused replies are returned as they are, without taking points from them.
    if (reply && !reply->IsRefusal()) ServerReply::TakeGamePoints(*reply);
    co_return reply;
}

Task<> OnFriendlyGamePlayed(const std::string& sessionId, const std::string& opponentGamerTag, int homeScore,
                            int visitorScore) {
    return AwaitNothing(SendPost(paths::FRIENDLY_PLAYED, Result(sessionId, opponentGamerTag, homeScore, visitorScore)));
}

// The same for an event game.
ResponseTask OnLiveEventGameEnded(const std::string& sessionId, int homeScore, int visitorScore) {
    // Unlike the other game results, this one names no opponent and sends the scores as plain
    // decimals, so 88 goes out as "88".
    auto request = GetPostRequest<std::shared_ptr<MpApiResponse>>(
        paths::LIVE_EVENT_PLAYED, WithSession(sessionId, {{"homeScore", std::to_string(homeScore)},
                                                          {"visitorScore", std::to_string(visitorScore)}}));
    auto reply = co_await request;
    if (reply && !reply->IsRefusal()) ServerReply::TakeGamePoints(*reply);
    co_return reply;
}

ResponseTask OnEnergyItemBought(const std::string& sessionId, const std::string& productId) {
    return GetPostRequest<std::shared_ptr<MpApiResponse>>(paths::SHOP,
                                                          WithSession(sessionId, {{"productId", productId}}));
}

// The reply's points are the saga energy left, which the map shows.
ResponseTask PlaySagaGame(const std::string& sessionId) {
    auto request = GetPostRequest<std::shared_ptr<MpApiResponse>>(paths::PLAY_SAGA, WithSession(sessionId));
    auto reply = co_await request;
    // Must not be swapped for TakeGamePoints: the same reply type is used, but its points mean
    // something else here.
    if (reply && !reply->IsRefusal()) ServerReply::TakeEnergyLeft(*reply);
    co_return reply;
}

// Goes through ReadTournament, as joining does, so a refused tournament fails the task instead of
// reaching the caller as a record.
TournamentTask GetTournamentInfo(const std::string& sessionId) {
    return GetGetRequest<std::shared_ptr<MpTournament>>(paths::ACTIVE_TOURNAMENT, sessionId);
}

TournamentTask JoinTournament(const std::string& sessionId) {
    return GetPostRequest<std::shared_ptr<MpTournament>>(paths::JOIN_TOURNAMENT, WithSession(sessionId));
}

ResponseTask JoinFranchise(const std::string& sessionId, int franchiseId) {
    return GetPostRequest<std::shared_ptr<MpApiResponse>>(
        paths::JOIN_FRANCHISE, WithSession(sessionId, {{"franchiseId", std::to_string(franchiseId)}}));
}

// Sends no franchise id, only the session.
ResponseTask LeaveFranchise(const std::string& sessionId) {
    return GetPostRequest<std::shared_ptr<MpApiResponse>>(paths::LEAVE_FRANCHISE, WithSession(sessionId));
}

}  // namespace torvek::DovrinApi
