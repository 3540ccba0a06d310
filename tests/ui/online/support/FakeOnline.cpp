/*
 * Plays both servers that the game talks to, the multiplayer one and the hosted back end, from
 * inside the process, by taking the place of the HTTP client. Each request is cut into path,
 * fields and body, matched to a named route, logged under that name and then answered the way the
 * test has set for it. Normal answers read and change the state of the one FakeOnline object,
 * which tests also write to directly. Reset brings that state back to its defaults, and Install
 * must have run before a request can arrive here.
 */
#include "tests/ui/online/support/FakeOnline.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/wire/MultiplayerPaths.h"
#include "online/wire/WireText.h"
#include "platform/AppSettings.h"
#include "platform/os/HttpClient.h"
#include "platform/os/OsServices.h"

namespace torvek::test {

namespace {

namespace paths = multiplayer;
using Answer = FakeOnline::Answer;

FakeOnline& Fake() {
    return FakeOnline::Get();
}

// A request as the route sees it: its path below the server's root, and its form or query fields.
struct Asked {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body;

    // The first field of that name wins. A missing field gives an empty string, the same as an
    // empty value; where a number is wanted, std::stoi then throws and the request is answered
    // with status 400.
    std::string Field(std::string_view name) const {
        const auto found = std::ranges::find(fields, name, &std::pair<std::string, std::string>::first);
        return found != fields.end() ? found->second : std::string();
    }
};

// Cuts at each & and at the first = before it decodes the pieces, so a separator that was encoded
// inside a value does not split it. "a=1&b&" gives a with "1" and b with an empty value, and
// nothing for the trailing &.
std::vector<std::pair<std::string, std::string>> Decode(std::string_view encoded) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!encoded.empty()) {
        const auto end = encoded.find('&');
        const std::string_view pair = encoded.substr(0, end);
        const auto equals = pair.find('=');
        fields.emplace_back(wire::DecodeComponent(pair.substr(0, equals)),
                            equals == pair.npos ? std::string() : wire::DecodeComponent(pair.substr(equals + 1)));
        // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop
        // would never end.
        if (end == encoded.npos) break;
        encoded.remove_prefix(end + 1);
    }
    return fields;
}

std::string Json(const auto& record) {
    return JsonConverter::ToJson(record);
}

// A reply with no record of its own.
std::string Success(int points = 0) {
    // Points is a general number in the reply: points earned for a reported game, the energy left
    // for a saga game. Success(9) ends in "Points":9.
    return R"({"success":true,"message":"","Points":)" + std::to_string(points) + "}";
}

// One body serves both kinds of refusal, as it carries `success` false as well as an error code.
constexpr char REFUSAL[] = R"({"success":false,"error":"refused","message":"Refused by the test"})";

// The calls that a refusal answers with `success` false and status 200; the others are refused with status 400.
bool RefusesWithSuccessFalse(const std::string& call) {
    static const std::vector<std::string> calls{"SaveTeam", "OnLiveEventGameEnded", "JoinFranchise", "LeaveFranchise",
                                                "PlaySagaGame"};
    return std::ranges::find(calls, call) != calls.end();
}

// The name is what tests script and count by. The answer is a function and not a finished text, so
// a route can be picked and logged without running its side effects.
struct Route {
    std::string call;
    std::function<std::string(const Asked&)> answer;
};

// Both scores arrive as reciprocals in the fields d and v and are turned back into points before
// they are kept for the test to look at.
void Reported(const Asked& asked, const std::string& call) {
    FakeOnline::Report report{call, asked.Field("opponent"), wire::ScoreOfReciprocal(asked.Field("d")),
                              wire::ScoreOfReciprocal(asked.Field("v"))};
    // Live events send their scores as plain numbers in fields of their own, which replace the two
    // above. If one is missing, std::stoi throws before the report is stored, so nothing is
    // recorded.
    if (call == "OnLiveEventGameEnded") {
        report.homeScore = std::stoi(asked.Field("homeScore"));
        report.visitorScore = std::stoi(asked.Field("visitorScore"));
    }
    Fake().reports.push_back(report);
}

// The multiplayer server's paths, by what follows its root.
Route MultiplayerRoute(const Asked& asked) {
    // Only the choice of route happens here. The lambdas run later, if at all, so they take the
    // request as an argument and capture no reference to this one.
    const std::string& path = asked.path;
    const auto opponent = [](const Asked&) { return Json(Fake().opponent); };
    const auto report = [](std::string call) {
        return [call](const Asked& request) {
            Reported(request, call);
            // A ranked game earns no points in its reply; the other reports return the amount that
            // the test has set.
            return Success(call == "OnRankedGamePlayed" ? 0 : Fake().pointsEarned);
        };
    };
    if (path == paths::LOGIN) {
        return {"Login", [](const Asked& request) {
                    Fake().account.gamerTag = request.Field("gamerTag");
                    return Json(Fake().account);
                }};
    }
    if (path == paths::ME) return {"GetUserAccount", [](const Asked&) { return Json(Fake().account); }};
    if (path.starts_with(paths::LEADERBOARDS)) {
        // The indexing adds an empty board for a name that no test has filled, so an unknown
        // leaderboard is answered as empty and not as an error.
        return {"GetLeaderboardData",
                [](const Asked& request) { return Json(Fake().leaderboards[request.Field("leaderboard")]); }};
    }
    if (path == paths::LINEUP) {
        return {"SaveTeam", [](const Asked& request) {
                    Fake().uploadedTeams.push_back(request.Field("team"));
                    return Success();
                }};
    }
    // Ranked and contest games share one path. The isContest field gives them separate names, so
    // that a test can script or count one without the other.
    if (path == paths::PLAY_RANKED)
        return {asked.Field("isContest") == "true" ? "PlayContestGame" : "PlayRankedGame", opponent};
    if (path == paths::PLAY_LIVE_EVENT) return {"PlayLiveEventGame", opponent};
    if (path == paths::PLAY_SAGA) {
        return {"PlaySagaGame", [](const Asked&) {
                    int& energy = Fake().account.SagaEnergy;
                    // Running out of energy is refused by the route itself, without a scripted
                    // refusal. With 10 left, a game takes one and the reply says 9.
                    if (energy <= 0) return std::string(REFUSAL);
                    return Success(--energy);
                }};
    }
    if (path == paths::RANKED_PLAYED) return {"OnRankedGamePlayed", report("OnRankedGamePlayed")};
    if (path == paths::CONTEST_PLAYED) return {"OnContestGamePlayed", report("OnContestGamePlayed")};
    if (path == paths::FRIENDLY_PLAYED) return {"OnFriendlyGamePlayed", report("OnFriendlyGamePlayed")};
    if (path == paths::LIVE_EVENT_PLAYED) return {"OnLiveEventGameEnded", report("OnLiveEventGameEnded")};
    if (path.starts_with(paths::PLAY_FRIENDLY)) {
        return {"PlayFriendlyGame", [](const Asked& request) {
                    // The tag is the rest of the path and is written into the shared opponent, so
                    // later replies that send the opponent carry it too.
                    Fake().opponent.gamerTag =
                        wire::DecodeComponent(request.path.substr(std::strlen(paths::PLAY_FRIENDLY)));
                    return Json(Fake().opponent);
                }};
    }
    if (path == paths::SHOP) {
        return {"OnEnergyItemBought", [](const Asked& request) {
                    const std::string product = request.Field("productId");
                    // Any other product is accepted as well, but changes nothing on the account.
                    if (product == paths::PRODUCT_RANKED_AD) ++Fake().account.Energy;
                    if (product == paths::PRODUCT_CONTEST_AD) ++Fake().account.ContestEnergy;
                    return Success();
                }};
    }
    if (path == paths::ACTIVE_TOURNAMENT || path == paths::JOIN_TOURNAMENT) {
        const bool isJoin = path == paths::JOIN_TOURNAMENT;
        return {isJoin ? "JoinTournament" : "GetTournamentInfo", [isJoin](const Asked&) {
                    if (isJoin) Fake().account.isRegisteredForTournament = true;
                    // The reply is a copy, so marking it as a success leaves the test's own
                    // tournament untouched.
                    MpTournament tournament = Fake().tournament;
                    tournament.success = true;
                    tournament.error.reset();
                    return Json(tournament);
                }};
    }
    if (path == paths::JOIN_FRANCHISE) {
        return {"JoinFranchise", [](const Asked& request) {
                    Fake().account.FranchiseId = std::stoi(request.Field("franchiseId"));
                    return Success();
                }};
    }
    if (path == paths::LEAVE_FRANCHISE) {
        return {"LeaveFranchise", [](const Asked&) {
                    Fake().account.FranchiseId = DovrinUser::NO_FRANCHISE;
                    return Success();
                }};
    }
    // Throws only when the answer is made, so the call is still logged as "Unknown" and the client
    // gets a status 400.
    return {"Unknown", [](const Asked&) -> std::string { throw std::logic_error("No such path"); }};
}

// The hosted back end's paths.
Route HostedRoute(const Asked& asked) {
    const std::string& path = asked.path;
    const auto nothing = [](const Asked&) { return std::string("{}"); };
    if (path == hosted::LOGIN.path) {
        return {"HostedLogin", [](const Asked&) {
                    hosted::LoginResult result;
                    result.sessionTicket = Fake().sessionId;
                    result.newlyCreated = true;
                    result.entity = {"entity-1", hosted::PLAYER_ENTITY_TYPE};
                    return Json(result);
                }};
    }
    if (path == hosted::GET_TITLE_DATA.path) {
        return {"LoadTitleData", [](const Asked&) {
                    hosted::DataValues values;
                    for (const auto& [key, value] : Fake().titleData) values.data[key] = value;
                    return Json(values);
                }};
    }
    if (path == hosted::GET_INVENTORY.path) {
        return {"LoadItems", [](const Asked&) {
                    hosted::InventoryResult result;
                    result.inventory = Fake().inventory;
                    // Live event energy has no field of its own on this server: it travels as the
                    // virtual currency LE in the inventory reply.
                    result.virtualCurrency["LE"] = Fake().liveEventEnergy;
                    return Json(result);
                }};
    }
    if (path == hosted::GET_CATALOG.path) {
        return {"LoadItemDefinitions", [](const Asked&) { return Json(hosted::CatalogResult{Fake().catalog}); }};
    }
    if (path == hosted::CONSUME_ITEM.path) {
        return {"ConsumeItem", [](const Asked& request) {
                    const auto consumed = JsonConverter::FromJson<hosted::ConsumeRequest>(request.body);
                    auto& inventory = Fake().inventory;
                    const auto found =
                        std::ranges::find(inventory, consumed.itemInstanceId, &hosted::ItemInstance::itemInstanceId);
                    // An item used twice ends up here the second time, since the first use has
                    // removed its instance. The throw becomes a status 400.
                    if (found == inventory.end()) throw std::invalid_argument("No such item");
                    inventory.erase(found);
                    return Json(hosted::ConsumeResult{consumed.itemInstanceId, 0});
                }};
    }
    if (path == hosted::GET_LEADERBOARD_AROUND_USER.path) {
        return {"LoadLeaderboard",
                [](const Asked&) { return Json(hosted::LeaderboardResult{Fake().careerLeaderboard}); }};
    }
    if (path == hosted::WRITE_EVENT.path) {
        return {"SendEvent", [](const Asked& request) {
                    // Only the event's name is kept, so a test can check which events were sent
                    // but not what they held.
                    Fake().hostedEvents.push_back(JsonConverter::FromJson<hosted::PlayerEvent>(request.body).eventName);
                    return std::string("{}");
                }};
    }
    if (path == hosted::GET_USER_DATA.path || path == hosted::GET_READ_ONLY_DATA.path) {
        return {"GetUserData", [](const Asked&) { return Json(hosted::DataValues{}); }};
    }
    // Unlike the multiplayer side, a path that is not listed succeeds here with an empty object,
    // and all such calls share the name "Hosted".
    return {"Hosted", nothing};
}

// Answers from the main loop, never before Send has returned.
class FakeServers final : public IHttpClient {
public:
    Task<HttpResponse> Send(HttpRequest request) override {
        const TaskSource<HttpResponse> source;
        Task<HttpResponse> task = source.GetTask();

        Asked asked;
        // Cuts by length without comparing, so each URL has to begin with ADDRESS.
        std::string address = request.url.substr(std::strlen(FakeOnline::ADDRESS));
        const auto query = address.find('?');
        if (query != address.npos) {
            // Decoded before the resize, because the view points into the address that is about to
            // be cut short.
            asked.fields = Decode(std::string_view(address).substr(query + 1));
            address.resize(query);
        }
        // A multiplayer post has its fields in the body, and they replace those of the query.
        // Bodies for the hosted server are JSON, so they are not split but passed on whole.
        if (request.method == HttpRequest::Method::Post && address.starts_with(paths::ROOT)) {
            asked.fields = Decode(request.body);
        }
        asked.body = request.body;
        const bool isMultiplayer = address.starts_with(paths::ROOT);
        asked.path = isMultiplayer ? address.substr(std::strlen(paths::ROOT)) : address;
        const Route route = isMultiplayer ? MultiplayerRoute(asked) : HostedRoute(asked);
        // Logged before the answer is chosen, so CountOf also counts calls that are refused, fail
        // or still wait.
        Fake().calls.push_back(route.call);

        const Answer answer = Fake().AnswerOf(route.call);
        // Captures copies, since a parked call is answered long after this function's locals have
        // gone.
        const auto respond = [source, route, asked](Answer given) {
            source.CompleteWith([&] { return Respond(route, asked, given); });
        };
        if (answer == Answer::Failure) {
            source.Fail(std::make_exception_ptr(HttpError("No answer from the server")));
        } else if (answer == Answer::Later) {
            // A parked call is answered normally once released, from the state as it is then and
            // not as it was when the request came in.
            Fake().waiting.emplace_back([respond] { respond(Answer::Normally); });
        } else {
            respond(answer);
        }
        return task;
    }

private:
    // Null and refusal return before the route's answer runs, so a refused purchase adds no energy
    // and a refused saga game spends none.
    static HttpResponse Respond(const Route& route, const Asked& asked, Answer answer) {
        if (answer == Answer::Null) return {200, "null"};
        if (answer == Answer::Refusal) {
            return RefusesWithSuccessFalse(route.call) ? HttpResponse{200, REFUSAL} : HttpResponse{400, REFUSAL};
        }
        try {
            return {200, route.answer(asked)};
        } catch (const std::exception& error) {
            // A route reports a bad request by throwing; the text of the exception becomes the
            // message that the client reads.
            return {400, std::string(R"({"error":"bad_request","message":")") + error.what() + "\"}"};
        }
    }
};

}  // namespace

FakeOnline& FakeOnline::Get() {
    static FakeOnline fake;
    return fake;
}

// Replacing the whole object drops scripted answers, logs and parked calls in one go, so nothing
// leaks from one test into the next. The account is filled in afterwards because the assignment
// has just wiped it.
void FakeOnline::Reset() {
    *this = FakeOnline();
    account.gamerTag = gamerTag;
    account.Name = "Cora";
    account.Energy = 5;
    account.ContestEnergy = 2;
    account.Elo = 1200;
    account.SagaEnergy = 10;
}

// Leaves the state alone: what a test has already scripted still holds after the client is put in
// place.
void FakeOnline::Install() {
    OsServices::Instance().http = std::make_shared<FakeServers>();
    AppSettings::Instance().serverAddress = ADDRESS;
}

FakeOnline::Answer FakeOnline::AnswerOf(const std::string& call) const {
    // Being down outranks what is scripted for single calls, so a test can cut the connection and
    // restore it without losing its script.
    if (isDown) return Answer::Failure;
    const auto found = answers.find(call);
    return found != answers.end() ? found->second : Answer::Normally;
}

void FakeOnline::AnswerWaitingCalls() {
    // The list is emptied before the first answer runs. A request that an answer sets off can then
    // be parked for the next round, without growing the list that is being walked.
    for (const auto& answer : std::exchange(waiting, {})) answer();
}

int FakeOnline::CountOf(const std::string& call) const {
    return static_cast<int>(std::ranges::count(calls, call));
}

// Builds the rival from the first team in the league that is not the coach's own, so a season with
// at least one other team must be loaded.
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
    // A snapshot in text: what happens to that team in the season afterwards does not reach the
    // opponent.
    opponent.TeamAsJson = JsonConverter::ToJson(**other);
    opponent.HasTeam = true;
    return opponent;
}

}  // namespace torvek::test
