#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "online/models/DovrinUser.h"
#include "online/models/LiveEvent.h"
#include "online/models/MpDovrinUserHistory.h"
#include "online/models/MpTournament.h"
#include "online/wire/HostedProtocol.h"

namespace torvek::test {

// Both servers, held in memory and spoken to over the game's HTTP client, for the online screens' tests. The game's
// clients and the device's cache are the real ones.
struct FakeOnline {
    // How a named call answers: "Login", "GetUserAccount", "SaveTeam", "PlayRankedGame", "OnRankedGamePlayed", …
    enum class Answer { Normally, Null, Refusal, Failure, Later };  // Later: normally, once asked to

    static constexpr char ADDRESS[] = "http://servers.test/";

    static FakeOnline& Get();
    void Reset();

    // Becomes the game's HTTP client and server address; needed again after each restart of the game.
    void Install();

    Answer AnswerOf(const std::string& call) const;
    void Set(const std::string& call, Answer answer) { answers[call] = answer; }
    void SetDown() { isDown = true; }  // every multiplayer request fails
    int CountOf(const std::string& call) const;
    void AnswerWaitingCalls();

    // The hosted back end. An empty ticket refuses the login.
    std::string sessionId = "ticket-7f3a";
    std::string gamerTag = "CORA4821";
    std::map<std::string, std::string, std::less<>> titleData;
    int liveEventEnergy = 3;
    std::vector<hosted::LeaderboardEntry> careerLeaderboard;
    std::vector<hosted::CatalogItem> catalog;
    std::vector<hosted::ItemInstance> inventory;
    std::vector<std::string> hostedEvents;

    // The multiplayer server.
    DovrinUser account;   // as the server holds it
    DovrinUser opponent;  // the next one drawn
    std::map<std::string, std::vector<DovrinUser>> leaderboards;
    MpTournament tournament;
    int pointsEarned = 12;
    std::vector<std::string> uploadedTeams;
    struct Report {
        std::string call;
        std::string opponentTag;
        int homeScore = 0;
        int visitorScore = 0;
    };
    std::vector<Report> reports;

    std::map<std::string, Answer> answers;
    std::vector<std::string> calls;
    std::vector<std::function<void()>> waiting;
    bool isDown = false;
};

// An uploaded team that can be played: a generated club of the league that is not the coach's.
DovrinUser MakeOpponent(const std::string& gamerTag, const std::string& ownTeamId);

}  // namespace torvek::test
