#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/models/DovrinUser.h"
#include "online/models/MpTournament.h"
#include "online/wire/MultiplayerPaths.h"
#include "online/wire/WireText.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/os/HttpClient.h"

// The client of the multiplayer server. `sessionId` is BackendService::GetSessionId().
//
// A task fails when there is no answer, on an HTTP error status and on a reply of the wrong shape; so it does on a user
// without a gamer tag and on a refused tournament, which are never worth keeping. It completes with null when the
// server answers null. An MpApiResponse may be a refusal: look at it. Nothing is retried.
namespace torvek::DovrinApi {

// The server understood the call and said no, and why: a 4xx status with a refusal's body.
struct RefusedError : HttpError {
    RefusedError(const std::string& what, std::string errorType, std::string message)
        : HttpError(what), errorType(std::move(errorType)), message(std::move(message)) {}

    std::string errorType;  // the server's name for the refusal, which may be empty
    std::string message;    // the server's own words
};

// The same refusal once a screen has told the player what the server said: a state that the game expects, which is
// logged as such, not as a fault.
struct ToldRefusal : RefusedError, ExpectedState {
    explicit ToldRefusal(const RefusedError& refusal) : RefusedError(refusal) {}
};

using UserTask = Task<std::shared_ptr<DovrinUser>>;
using ResponseTask = Task<std::shared_ptr<MpApiResponse>>;
using TournamentTask = Task<std::shared_ptr<MpTournament>>;
using LeaderboardTask = Task<std::optional<std::vector<DovrinUser>>>;

UserTask Login(const std::string& sessionId, const std::string& gamerTag);
UserTask GetUserAccount(const std::string& sessionId);
ResponseTask SaveTeam(const std::string& sessionId, const std::string& teamAsJson);
LeaderboardTask GetLeaderboardData(const std::string& sessionId, const std::string& leaderboard);

// Needs no session, and does not send one.
ResponseTask RegisterToNewsletter(const std::string& sessionId, const std::string& email, const std::string& gamertag,
                                  const std::string& coachName);

// Each gives the opponent, whose team is read with RemoteTeam::Read.
UserTask PlayFriendlyGame(const std::string& sessionId, const std::string& gamerTag);
UserTask PlayRankedGame(const std::string& sessionId);
UserTask PlayContestGame(const std::string& sessionId);
UserTask PlayLiveEventGame(const std::string& sessionId);

// The user's team is the home team.
ResponseTask OnRankedGamePlayed(const std::string& sessionId, const std::string& opponentGamerTag, int homeScore,
                                int visitorScore);
ResponseTask OnContestGamePlayed(const std::string& sessionId, const std::string& opponentGamerTag, int homeScore,
                                 int visitorScore);
Task<> OnFriendlyGamePlayed(const std::string& sessionId, const std::string& opponentGamerTag, int homeScore,
                            int visitorScore);
ResponseTask OnLiveEventGameEnded(const std::string& sessionId, int homeScore, int visitorScore);

// The two requests that carry all traffic, to the server's root address followed by `path`. A GET sends the ticket in
// its header; a POST sends the form as it is, which puts the ticket first. `T` is the result of one of the tasks above.
template <class T>
Task<T> GetGetRequest(std::string path, std::string sessionId);
template <class T>
Task<T> GetPostRequest(std::string path, wire::Form form);

ResponseTask OnEnergyItemBought(const std::string& sessionId, const std::string& productId);
ResponseTask PlaySagaGame(const std::string& sessionId);

TournamentTask GetTournamentInfo(const std::string& sessionId);
TournamentTask JoinTournament(const std::string& sessionId);
ResponseTask JoinFranchise(const std::string& sessionId, int franchiseId);
ResponseTask LeaveFranchise(const std::string& sessionId);

}  // namespace torvek::DovrinApi
