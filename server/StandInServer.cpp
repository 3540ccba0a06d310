#include "server/StandInServer.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <regex>
#include <stdexcept>
#include <utility>
#include <variant>

#include <SQLiteCpp/Exception.h>

#include "online/wire/HostedProtocol.h"
#include "online/wire/MultiplayerPaths.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "server/CallerAddress.h"
#include "server/Listener.h"
#include "server/Service.h"

namespace torvek {
namespace {

using standin::Call;
using standin::Service;

// The most that each call's body may be, and so the most memory that its head may ask for: a login's custom id, or a
// form of a few fields, fits in a few KiB many times over.
constexpr std::size_t LOGIN_BODY = 4 << 10;
constexpr std::size_t FORM_BODY = 16 << 10;   // a name, statistics, a game's result, a sign-up
constexpr std::size_t VALUE_BODY = 64 << 10;  // one value of 4 KiB, escaped
constexpr std::size_t MAX_BODY = 1 << 20;     // a team with fifteen players, or 32 values of 4 KiB, escaped
constexpr std::size_t MAX_UPLOAD = 16 << 20;  // a whole career as JSON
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

standin::ConnectionLimits LimitsOf(const ServerSettings& settings) {
    standin::ConnectionLimits limits;
    limits.maxConnections = static_cast<std::size_t>(settings.maxConnections);
    limits.connectionsFromAnAddress = static_cast<std::size_t>(settings.connectionsFromAnAddress);
    limits.trustedProxies = settings.trustedProxies;
    limits.requestHead = std::chrono::seconds(settings.requestHeadSeconds);
    limits.idle = std::chrono::seconds(settings.idleSeconds);
    limits.silence = std::chrono::seconds(settings.silenceSeconds);
    limits.bodyBytesHeld = static_cast<std::uint64_t>(settings.bodyMegabytesHeld) << 20;
    return limits;
}

// The caller as the limits of an address count it, with every "X-Forwarded-For" line that came.
std::string CallerOf(const standin::Request& request, const std::vector<std::string>& trustedProxies) {
    return standin::AddressBucket(
        standin::CallerAddress(request.peer, request.HeaderLines(FORWARDED_FOR), trustedProxies));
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
        Service::Handler handler;
    };

    Options options;
    std::vector<CallRoute> routes;
    std::unique_ptr<Service> service;
    std::unique_ptr<standin::Listener> http;

    explicit Running(Options given) : options(std::move(given)) {
        options.settings.Validate();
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
        standin::Calls calls;
        calls.admitAtOnce = [this](const standin::Request& head) {
            return Guarded(head, [&] { return Admit(head, false); });
        };
        calls.admit = [this](const standin::Request& head) {
            return Guarded(head, [&] { return *Admit(head, true); });
        };
        calls.checkTicket = [this](const standin::Request& head, standin::Admitted judged) {
            return Guarded(head, [&] { return CheckTicket(head, std::move(judged)); });
        };
        calls.serve = [this](standin::Request& request, const standin::Admitted& admitted, standin::Cut cut) {
            return std::get<standin::Reply>(
                Guarded(request, [&] { return standin::Verdict(Serve(request, admitted, cut)); }));
        };
        // The path alone, as it was sent: a query may carry a session ticket. The parser takes no control byte in
        // it, and the log writes any other that a line holds as an escape.
        calls.log = [](const standin::Request& request, const standin::Reply& reply) {
            Logger::Log(request.method + " " + request.path + " " + std::to_string(reply.status));
        };
        http = std::make_unique<standin::Listener>(LimitsOf(options.settings), std::move(calls), options.host,
                                                   options.port);
    }

    ~Running() { http->Stop(); }

    // A fault of the server is answered 500, and logged.
    template <class Work>
    static auto Guarded(const standin::Request& request, Work&& work) -> decltype(work()) {
        try {
            return work();
        } catch (const SQLite::Exception& exception) {
            // The extended code tells which lock it was, which the message alone does not.
            Log::Write(Log::Kind::Error, "The stand-in server failed on " + request.path + ": " + exception.what() +
                                             " (SQLite code " + std::to_string(exception.getExtendedErrorCode()) + ")");
        } catch (const std::exception& exception) {
            Log::Write(Log::Kind::Error, "The stand-in server failed on " + request.path + ": " + exception.what());
        }
        standin::Reply reply;
        reply.status = 500;
        reply.body = R"({"error":"server_error","message":"The server failed"})";
        return reply;
    }

    // The path is matched once a request, here, and what its pattern captures goes with the verdict.
    const CallRoute* RouteOf(const standin::Request& request, std::smatch& matches) const {
        const std::string method = request.method == "HEAD" ? "GET" : request.method;
        for (const CallRoute& route : routes) {
            if (route.method == method && std::regex_match(request.path, matches, route.path)) return &route;
        }
        return nullptr;
    }

    // Before a body is read: a call that no route takes, a body that its route does not take or that is longer than
    // it takes, and on the hosted side a ticket that opens no account, are refused. The body may then be as long
    // as the route takes. The ticket is looked up only if the database `mayBeAsked`: else a head that names one is
    // admitted with its ticket still to check.
    std::optional<standin::Verdict> Admit(const standin::Request& request, bool mayBeAsked) {
        std::smatch matches;
        const CallRoute* route = RouteOf(request, matches);
        const Side side = route                                                            ? route->side
                          : request.path.starts_with("/" + std::string(multiplayer::ROOT)) ? Side::Multiplayer
                                                                                           : Side::Hosted;
        try {
            if (!route) throw standin::Refused(404, "not_found", "No such call");
            const auto declared = standin::DeclaredLength(request);
            if (route->method == "GET" && declared != std::optional<std::uint64_t>(0)) {
                throw standin::Refused(400, "unexpected_body", "This call takes no body");
            }
            if (declared && *declared > route->maxBody) throw TooLarge();
            standin::Admitted admitted;
            admitted.route = static_cast<std::size_t>(route - routes.data());
            // A part of the path is sent encoded, as a gamer tag is: it is decoded once it is known to be one.
            for (std::size_t i = 1; i < matches.size(); ++i)
                admitted.captures.push_back(standin::Decoded(matches.str(i), false));
            admitted.mostBody = route->maxBody;
            admitted.caller = CallerOf(request, options.settings.trustedProxies);
            if (route->ticketed && side == Side::Hosted) {
                admitted.isTicketToCheck = true;
                if (!mayBeAsked) return admitted;
                return CheckTicket(request, std::move(admitted));
            }
            return admitted;
        } catch (const standin::Refused& refusal) {
            return Refuse(side, refusal);
        }
    }

    // The database's part of admitting a hosted call: the account that its ticket opens.
    standin::Verdict CheckTicket(const standin::Request& request, standin::Admitted admitted) {
        try {
            admitted.account = std::to_string(service->CheckTicket(request.Header(hosted::TICKET_HEADER)));
            admitted.isTicketToCheck = false;
            return admitted;
        } catch (const standin::Refused& refusal) {
            return Refuse(routes.at(admitted.route).side, refusal);
        }
    }

    static standin::Refused TooLarge() {
        return standin::Refused(413, "body_too_large", "The body is too large for this call");
    }

    static standin::Reply Refuse(Side side, const standin::Refused& refusal) {
        standin::Reply reply;
        reply.status = refusal.status;
        reply.body = side == Side::Hosted ? Service::HostedRefusalReply(refusal) : Service::MpRefusalReply(refusal);
        return reply;
    }

    // What ended a body before it was whole, to be answered in its place.
    static standin::Refused CutShort(standin::Cut cut) {
        switch (cut) {
            case standin::Cut::Busy:
                return standin::Refused(503, "busy", "The server is reading too many bodies; try again");
            case standin::Cut::TooSlow: return standin::Refused(408, "body_too_slow", "The body came too slowly");
            case standin::Cut::TooLarge: return TooLarge();
            case standin::Cut::Stopping: return standin::Refused(503, "shutting_down", "The server is stopping");
            case standin::Cut::BusyWriting:
                return standin::Refused(503, "busy", "The server is writing too many replies; try again");
            case standin::Cut::None:
            case standin::Cut::Broken: break;
        }
        return standin::Refused(400, "body_cut_short", "The body ended before its length");
    }

    standin::Reply Serve(standin::Request& request, const standin::Admitted& admitted, standin::Cut cut) {
        const CallRoute& route = routes.at(admitted.route);
        if (cut != standin::Cut::None) {
            standin::Reply reply = Refuse(route.side, CutShort(cut));
            reply.mustClose = cut != standin::Cut::BusyWriting;  // else the rest of the body was never read
            return reply;
        }
        Call call;
        call.body = std::move(request.body);
        call.matches = admitted.captures;
        call.caller = admitted.caller;
        const bool isPost = route.method != "GET";
        if (isPost && route.side == Side::Multiplayer) {
            call.form = standin::FormFields(call.body);
            call.ticket = call.FindField(multiplayer::SESSION_ID).value_or("");
        } else {
            call.form = standin::FormFields(request.query);
            call.ticket = request.Header(hosted::TICKET_HEADER);
            if (call.ticket.empty() && route.side == Side::Multiplayer) {
                call.ticket = call.FindField(multiplayer::SESSION_ID).value_or("");
            }
        }
        standin::Reply reply;
        try {
            reply.body = service->Run(route.handler, call, route.ticketed);
        } catch (const standin::Refused& refusal) {
            reply = Refuse(route.side, refusal);
        } catch (const standin::Unsuccessful& refusal) {
            reply.body = Service::UnsuccessfulReply(refusal.what());
        }
        return reply;
    }

    // One handler for each call, with the ticket where that side carries it.
    void Add(Side side, const char* method, std::string_view path, Service::Handler handler, bool ticketed = true,
             std::size_t maxBody = FORM_BODY) {
        routes.push_back({method, std::regex(Path(side, path)), side, ticketed, maxBody, handler});
    }

    void Route() {
        using S = Service;
        Add(Side::Hosted, "POST", hosted::LOGIN.path, &S::Login, false, LOGIN_BODY);
        Add(Side::Hosted, "POST", hosted::GET_USER_DATA.path, &S::GetUserData);
        Add(Side::Hosted, "POST", hosted::UPDATE_USER_DATA.path, &S::UpdateUserData, true, MAX_BODY);
        Add(Side::Hosted, "POST", hosted::GET_READ_ONLY_DATA.path, &S::GetReadOnlyData);
        Add(Side::Hosted, "POST", hosted::SET_DISPLAY_NAME.path, &S::SetDisplayName);
        Add(Side::Hosted, "POST", hosted::SET_AVATAR.path, &S::SetAvatar);
        Add(Side::Hosted, "POST", hosted::GET_TITLE_DATA.path, &S::GetTitleData);
        Add(Side::Hosted, "POST", hosted::WRITE_EVENT.path, &S::WriteEvent, true, MAX_BODY);
        Add(Side::Hosted, "POST", hosted::UPDATE_STATISTICS.path, &S::UpdateStatistics);
        Add(Side::Hosted, "POST", hosted::GET_LEADERBOARD_AROUND_USER.path, &S::GetLeaderboardAroundUser);
        Add(Side::Hosted, "POST", hosted::GET_CATALOG.path, &S::GetCatalog);
        Add(Side::Hosted, "POST", hosted::GET_INVENTORY.path, &S::GetInventory);
        Add(Side::Hosted, "POST", hosted::CONSUME_ITEM.path, &S::ConsumeItem);
        Add(Side::Hosted, "POST", hosted::INITIATE_UPLOAD.path, &S::InitiateUpload);
        Add(Side::Hosted, "PUT", "hosted/v1/files/upload", &S::PutUpload, true, MAX_UPLOAD);
        Add(Side::Hosted, "POST", hosted::FINALIZE_UPLOAD.path, &S::FinalizeUpload);
        Add(Side::Hosted, "POST", hosted::EXECUTE_CLOUD_FUNCTION.path, &S::ExecuteCloudFunction, true, MAX_BODY);
        Add(Side::Hosted, "POST", hosted::REGISTER_FOR_PUSH.path, &S::RegisterForPush, true, VALUE_BODY);

        namespace mp = multiplayer;
        Add(Side::Multiplayer, "POST", mp::LOGIN, &S::MpLogin, true, LOGIN_BODY);
        Add(Side::Multiplayer, "GET", mp::ME, &S::MpMe);
        Add(Side::Multiplayer, "GET", mp::LEADERBOARDS, &S::MpLeaderboards);
        Add(Side::Multiplayer, "GET", mp::NEWSLETTER, &S::MpNewsletter, false);
        Add(Side::Multiplayer, "POST", mp::LINEUP, &S::MpLineup, true, MAX_BODY);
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
};

StandInServer::StandInServer(Options options) : running(std::make_unique<Running>(std::move(options))) {}

StandInServer::~StandInServer() = default;

std::string StandInServer::Address() const {
    const std::string& host = running->options.host;
    const bool isV6 = host.find(':') != std::string::npos;
    return "http://" + (isV6 ? "[" + host + "]" : host) + ":" + std::to_string(Port()) + "/";
}

int StandInServer::Port() const {
    return running->http->Port();
}

}  // namespace torvek
