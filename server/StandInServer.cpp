#include "server/StandInServer.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <regex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>
#include <sys/socket.h>

#include "online/wire/HostedProtocol.h"
#include "online/wire/MultiplayerPaths.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "server/CallerAddress.h"
#include "server/Connections.h"
#include "server/Service.h"

namespace torvek {
namespace {

using standin::Call;
using standin::Service;

constexpr std::size_t MAX_BODY = 1 << 20;         // a team with fifteen players fits many times over
constexpr std::size_t MAX_UPLOAD = 16 << 20;      // a whole career as JSON
constexpr std::size_t UNCOUNTED_BODY = 64 << 10;  // of each body; every call of a game but a lineup or an upload
constexpr char DATABASE_FILE[] = "standin.sqlite";
constexpr char FORWARDED_FOR[] = "X-Forwarded-For";

enum class Side { Hosted, Multiplayer };

std::string Path(Side side, std::string_view path) {
    return std::string(side == Side::Hosted ? "/" : std::string("/") + multiplayer::ROOT) + std::string(path);
}

// The database holds what opens the accounts. SQLite gives its -wal and -shm files the mode of the database file,
// and it takes an empty file for a new database.
void KeepPrivate(const std::filesystem::path& folder) {
    Files::MakeFolder(folder);
    Files::KeepPrivate(folder);
    const std::filesystem::path database = folder / DATABASE_FILE;
    if (!std::filesystem::exists(database)) Files::WriteAtomically(database, "");
    for (const char* ending : {"", "-wal", "-shm"}) Files::KeepPrivate(Files::WithEnding(database, ending));
}

standin::Fields ParseForm(const std::string& body) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    return {params.begin(), params.end()};
}

// Bytes of a body that the server counts as held until this ends.
struct HeldBytes {
    standin::HttpServer& http;
    std::size_t bytes = 0;

    ~HeldBytes() { http.Release(bytes); }
};

// A path as a log line may hold it: the library has decoded it, and a control byte in it could forge lines. Written as
// the path was sent (%XX), not as platform/Printable writes a damaged file's bytes: the line reads as an address.
std::string PathForTheLog(const std::string& path) {
    std::string text;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f && byte != '%') {
            text += c;
        } else {
            constexpr char HEX[] = "0123456789ABCDEF";
            text += {'%', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    return text;
}

standin::ConnectionLimits LimitsOf(const ServerSettings& settings) {
    standin::ConnectionLimits limits;
    limits.maxConnections = static_cast<std::size_t>(settings.maxConnections);
    limits.connectionsFromAnAddress = static_cast<std::size_t>(settings.connectionsFromAnAddress);
    limits.trustedProxies = settings.trustedProxies;
    limits.requestHead = std::chrono::seconds(settings.requestHeadSeconds);
    limits.idle = std::chrono::seconds(settings.idleSeconds);
    limits.silence = std::chrono::seconds(settings.silenceSeconds);
    return limits;
}

// The caller as the limits of an address count it, with every "X-Forwarded-For" line that came.
std::string CallerOf(const httplib::Request& request, const std::vector<std::string>& trustedProxies) {
    std::vector<std::string> forwardedFor;
    const auto [first, last] = request.headers.equal_range(FORWARDED_FOR);
    for (auto line = first; line != last; ++line) forwardedFor.push_back(line->second);
    return standin::AddressBucket(standin::CallerAddress(request.remote_addr, forwardedFor, trustedProxies));
}

}  // namespace

struct StandInServer::Running {
    // What a call takes, for the check of its head before its body is read.
    struct CallRoute {
        std::string method;
        std::regex path;
        Side side;
        bool ticketed;
        std::size_t maxBody;
    };

    Options options;
    std::vector<CallRoute> routes;
    std::unique_ptr<Service> service;
    std::unique_ptr<standin::HttpServer> http;
    std::thread listener;
    std::atomic<bool> hasEnded = false;  // the listener's loop has returned
    int port = 0;

    explicit Running(Options given) : options(std::move(given)) {
        options.settings.Validate();
        http = std::make_unique<standin::HttpServer>(
            LimitsOf(options.settings),
            [this](const httplib::Request& request, httplib::Response& response) { return Admit(request, response); });
        std::string database = ":memory:";
        if (!options.dataFolder.empty()) {
            KeepPrivate(options.dataFolder);
            database = (options.dataFolder / DATABASE_FILE).string();
        }
        const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
        const auto clock = options.clock;
        try {
            service = std::make_unique<Service>(Service::Options{
                database, options.settings, seed, [clock] { return static_cast<Rules::Millis>(clock().count()); }});
        } catch (const std::exception& error) {
            // The file is left as it is, for its owner to look at.
            throw std::runtime_error("The stand-in server cannot open " + database + ": " + error.what());
        }
        Route();
        Start();
    }

    ~Running() {
        http->stop();
        http->CloseConnections();
        if (listener.joinable()) listener.join();
    }

    // Before a body is read: a call that no route takes, a body that its route does not take or that is longer than
    // it takes, and on the hosted side a ticket that opens no account, are refused. The body may then be as long
    // as the route takes.
    std::optional<std::uint64_t> Admit(const httplib::Request& request, httplib::Response& response) {
        const std::string method = request.method == "HEAD" ? "GET" : request.method;
        const auto route = std::ranges::find_if(routes, [&](const CallRoute& candidate) {
            return candidate.method == method && std::regex_match(request.path, candidate.path);
        });
        const Side side = route != routes.end()                                            ? route->side
                          : request.path.starts_with("/" + std::string(multiplayer::ROOT)) ? Side::Multiplayer
                                                                                           : Side::Hosted;
        try {
            if (route == routes.end()) throw standin::Refused(404, "not_found", "No such call");
            const auto declared = standin::HttpServer::DeclaredBody(request);
            if (route->method == "GET" && declared != std::optional<std::uint64_t>(0)) {
                throw standin::Refused(400, "unexpected_body", "This call takes no body");
            }
            if (declared && *declared > route->maxBody) throw TooLarge();
            if (route->ticketed && side == Side::Hosted) {
                service->CheckTicket(request.get_header_value(hosted::TICKET_HEADER));
            }
            return route->maxBody;
        } catch (const standin::Refused& refusal) {
            Refuse(side, refusal, response);
            return std::nullopt;
        }
    }

    static standin::Refused TooLarge() {
        return standin::Refused(413, "body_too_large", "The body is too large for this call");
    }

    static void Refuse(Side side, const standin::Refused& refusal, httplib::Response& response) {
        response.status = refusal.status;
        response.set_content(
            side == Side::Hosted ? Service::HostedRefusalReply(refusal) : Service::MpRefusalReply(refusal),
            "application/json");
    }

    // What ended a body before it was whole, to be answered in its place.
    static standin::Refused CutShort(int status) {
        switch (status) {
            case 408: return standin::Refused(408, "body_too_slow", "The body came too slowly");
            case 503: return standin::Refused(503, "shutting_down", "The server is stopping");
            default: return standin::Refused(400, "body_cut_short", "The body ended before its length");
        }
    }

    // One handler for each call, with the ticket where that side carries it.
    void Add(Side side, const char* method, std::string_view path, Service::Handler handler, bool ticketed = true,
             std::size_t maxBody = MAX_BODY) {
        const std::string pattern = Path(side, path);
        routes.push_back({method, std::regex(pattern), side, ticketed, maxBody});
        // Bodies are read here rather than by the library, which refuses forms of more than a few kilobytes: a
        // lineup is a whole team.
        auto serve = [this, side, isPost = std::string_view(method) != "GET", handler, ticketed, maxBody](
                         const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader* reader) {
            // Made before the call, so that the body's bytes count as held until they are given back.
            HeldBytes held{*http};
            Call call;
            std::optional<standin::Refused> refusal;
            if (reader) {
                bool isTooLarge = false, isBusy = false;
                const bool isWhole = (*reader)([&](const char* data, std::size_t length) {
                    isTooLarge = call.body.size() + length > maxBody;
                    // What goes beyond the first bytes of a body counts against all bodies together.
                    const std::size_t beyond = std::max(call.body.size() + length, UNCOUNTED_BODY) -
                                               std::max(call.body.size(), UNCOUNTED_BODY);
                    isBusy = !isTooLarge && !http->Hold(beyond);
                    if (isTooLarge || isBusy) return false;
                    held.bytes += beyond;
                    call.body.append(data, length);
                    return true;
                });
                if (isTooLarge) {
                    refusal = TooLarge();
                } else if (isBusy) {
                    refusal = standin::Refused(503, "busy", "The server is reading too many bodies; try again");
                } else if (!isWhole) {
                    refusal = CutShort(http->CutShortStatus());
                }
            }
            for (std::size_t i = 1; i < request.matches.size(); ++i) call.matches.push_back(request.matches[i]);
            call.caller = CallerOf(request, options.settings.trustedProxies);
            if (isPost && side == Side::Multiplayer) {
                call.form = ParseForm(call.body);
                call.ticket = call.FindField(multiplayer::SESSION_ID).value_or("");
            } else {
                call.form = {request.params.begin(), request.params.end()};
                call.ticket = request.get_header_value(hosted::TICKET_HEADER);
                if (call.ticket.empty() && side == Side::Multiplayer) {
                    call.ticket = call.FindField(multiplayer::SESSION_ID).value_or("");
                }
            }
            Answer(side, call, handler, ticketed, refusal, response);
        };
        const auto withBody = [serve](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& reader) { serve(request, response, &reader); };
        if (std::string_view(method) == "GET") {
            http->Get(pattern, [serve](const httplib::Request& request, httplib::Response& response) {
                serve(request, response, nullptr);
            });
        } else if (std::string_view(method) == "PUT") {
            http->Put(pattern, withBody);
        } else {
            http->Post(pattern, withBody);
        }
    }

    void Answer(Side side, Call& call, Service::Handler handler, bool ticketed,
                const std::optional<standin::Refused>& bodyRefusal, httplib::Response& response) {
        try {
            if (bodyRefusal) throw *bodyRefusal;
            response.set_content(service->Run(handler, call, ticketed), "application/json");
        } catch (const standin::Refused& refusal) {
            Refuse(side, refusal, response);
        } catch (const standin::Unsuccessful& refusal) {
            response.set_content(Service::UnsuccessfulReply(refusal.what()), "application/json");
        }
        if (bodyRefusal) standin::HttpServer::CloseAfterReply(response);  // the rest of the body was never read
    }

    void Route() {
        using S = Service;
        Add(Side::Hosted, "POST", hosted::LOGIN.path, &S::Login, false);
        Add(Side::Hosted, "POST", hosted::GET_USER_DATA.path, &S::GetUserData);
        Add(Side::Hosted, "POST", hosted::UPDATE_USER_DATA.path, &S::UpdateUserData);
        Add(Side::Hosted, "POST", hosted::GET_READ_ONLY_DATA.path, &S::GetReadOnlyData);
        Add(Side::Hosted, "POST", hosted::SET_DISPLAY_NAME.path, &S::SetDisplayName);
        Add(Side::Hosted, "POST", hosted::SET_AVATAR.path, &S::SetAvatar);
        Add(Side::Hosted, "POST", hosted::GET_TITLE_DATA.path, &S::GetTitleData);
        Add(Side::Hosted, "POST", hosted::WRITE_EVENT.path, &S::WriteEvent);
        Add(Side::Hosted, "POST", hosted::UPDATE_STATISTICS.path, &S::UpdateStatistics);
        Add(Side::Hosted, "POST", hosted::GET_LEADERBOARD_AROUND_USER.path, &S::GetLeaderboardAroundUser);
        Add(Side::Hosted, "POST", hosted::GET_CATALOG.path, &S::GetCatalog);
        Add(Side::Hosted, "POST", hosted::GET_INVENTORY.path, &S::GetInventory);
        Add(Side::Hosted, "POST", hosted::CONSUME_ITEM.path, &S::ConsumeItem);
        Add(Side::Hosted, "POST", hosted::INITIATE_UPLOAD.path, &S::InitiateUpload);
        Add(Side::Hosted, "PUT", "hosted/v1/files/upload", &S::PutUpload, true, MAX_UPLOAD);
        Add(Side::Hosted, "POST", hosted::FINALIZE_UPLOAD.path, &S::FinalizeUpload);
        Add(Side::Hosted, "POST", hosted::EXECUTE_CLOUD_FUNCTION.path, &S::ExecuteCloudFunction);
        Add(Side::Hosted, "POST", hosted::REGISTER_FOR_PUSH.path, &S::RegisterForPush);

        namespace mp = multiplayer;
        Add(Side::Multiplayer, "POST", mp::LOGIN, &S::MpLogin);
        Add(Side::Multiplayer, "GET", mp::ME, &S::MpMe);
        Add(Side::Multiplayer, "GET", mp::LEADERBOARDS, &S::MpLeaderboards);
        Add(Side::Multiplayer, "GET", mp::NEWSLETTER, &S::MpNewsletter, false);
        Add(Side::Multiplayer, "POST", mp::LINEUP, &S::MpLineup);
        Add(Side::Multiplayer, "POST", mp::PLAY_RANKED, &S::MpPlayRanked);
        // Before the friend's tag, which would take "played" for one.
        Add(Side::Multiplayer, "POST", mp::FRIENDLY_PLAYED, &S::MpFriendlyPlayed);
        Add(Side::Multiplayer, "POST", std::string(mp::PLAY_FRIENDLY) + "([^/]+)", &S::MpPlayFriendly);
        Add(Side::Multiplayer, "POST", mp::PLAY_LIVE_EVENT, &S::MpPlayLiveEvent);
        Add(Side::Multiplayer, "POST", mp::RANKED_PLAYED, &S::MpRankedPlayed);
        Add(Side::Multiplayer, "POST", mp::CONTEST_PLAYED, &S::MpContestPlayed);
        Add(Side::Multiplayer, "POST", mp::LIVE_EVENT_PLAYED, &S::MpLiveEventPlayed);
        Add(Side::Multiplayer, "POST", mp::PLAY_SAGA, &S::MpPlaySaga);
        Add(Side::Multiplayer, "POST", mp::SHOP, &S::MpShop);
        Add(Side::Multiplayer, "GET", mp::ACTIVE_TOURNAMENT, &S::MpActiveTournament);
        Add(Side::Multiplayer, "POST", mp::JOIN_TOURNAMENT, &S::MpJoinTournament);
        Add(Side::Multiplayer, "POST", mp::JOIN_FRANCHISE, &S::MpJoinFranchise);
        Add(Side::Multiplayer, "POST", mp::LEAVE_FRANCHISE, &S::MpLeaveFranchise);
    }

    void Start() {
        http->set_payload_max_length(MAX_UPLOAD);
        http->set_tcp_nodelay(true);
        // The path alone: a query may carry a session ticket.
        http->set_logger([](const httplib::Request& request, const httplib::Response& response) {
            Logger::Log(request.method + " " + PathForTheLog(request.path) + " " + std::to_string(response.status));
        });
        http->set_exception_handler([](const httplib::Request& request, httplib::Response& response,
                                       std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                Log::Write(Log::Kind::Error,
                           "The stand-in server failed on " + PathForTheLog(request.path) + ": " + exception.what());
            }
            response.status = 500;
            response.set_content(R"({"error":"server_error","message":"The server failed"})", "application/json");
        });
        http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return;
            response.set_content(R"({"error":"refused","message":"This call is refused"})", "application/json");
        });

        // The library listens with a queue of five waiting connections, too few for many devices arriving at once.
        int listening = -1;
        http->set_socket_options([&listening](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listening = socket;
        });
        port = options.port == 0 ? http->bind_to_any_port(options.host) : options.port;
        if (port < 0 || (options.port != 0 && !http->bind_to_port(options.host, options.port))) {
            throw std::runtime_error("The stand-in server cannot listen on " + options.host + ":" +
                                     std::to_string(options.port));
        }
        if (listening >= 0) ::listen(listening, SOMAXCONN);
        listener = std::thread([this] {
            http->listen_after_bind();
            hasEnded = true;
        });
        while (!http->is_running() && !hasEnded) std::this_thread::yield();
        if (!http->is_running()) {
            listener.join();
            throw std::runtime_error("The stand-in server stopped as it started");
        }
    }
};

StandInServer::StandInServer(Options options) : running(std::make_unique<Running>(std::move(options))) {}

StandInServer::~StandInServer() = default;

std::string StandInServer::Address() const {
    const std::string& host = running->options.host;
    const bool isV6 = host.find(':') != std::string::npos;
    return "http://" + (isV6 ? "[" + host + "]" : host) + ":" + std::to_string(Port()) + "/";
}

int StandInServer::Port() const {
    return running->port;
}

}  // namespace torvek
