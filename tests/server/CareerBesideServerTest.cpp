// The game runs the stand-in server in its own process. Other devices playing on it, on the server's threads, must
// neither race the career's dice nor move them: a seeded career plays the same days with them as without them.
#include <thread>

#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/DataFolder.h"
#include "platform/Entropy.h"
#include "platform/ProcessWide.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/career/Career.h"

namespace torvek::test {
namespace {

constexpr std::uint64_t CAREER_SEED = 11;
constexpr int DAYS_BESIDE_GAMES = 6;  // played while the other devices play
constexpr int DAYS_AFTER_GAMES = 2;   // played on whatever dice the others left
constexpr int ROUNDS = 3;             // of lineups, ranked and friendly games, for each device

struct Results {
    std::string season, coach, texts;
};

Results ResultsOf(const Career& career) {
    Results results{serial::ToJson(career.store.GetSeason()), serial::ToJson(career.data.GetPlayer()), {}};
    for (const PostmanMessage& mail : career.data.GetPostmanEngine().GetListAllMessages()) {
        results.texts += mail.sender + " | " + mail.subject + " | " + mail.body + "\n";
    }
    for (const PersonaMessage& post : career.data.GetPersonaEngine().GetListMessages()) {
        results.texts += post.Author + " | " + post.Content + "\n";
    }
    return results;
}

void ReportGame(Peer& peer, const std::string& path, const std::string& opponent, int home, int visitor) {
    const auto reply = peer.Post(path, {{"opponent", opponent}, {"d", Reciprocal(home)}, {"v", Reciprocal(visitor)}});
    EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no reply");
}

// Two other devices, each uploading a lineup, then playing a ranked game and a friendly against the other, round
// after round.
void PlayOnline(int port, const std::string& lineup) {
    Peer first(port, "beside-first");
    Peer second(port, "beside-second");
    first.JoinMultiplayer("BESIDE1");
    second.JoinMultiplayer("BESIDE2");
    const std::pair<Peer*, const char*> devices[] = {{&first, "BESIDE2"}, {&second, "BESIDE1"}};
    for (int round = 0; round < ROUNDS; ++round) {
        for (auto [peer, friendTag] : devices) {
            const auto saved = peer->Post(multiplayer::LINEUP, {{"team", lineup}, {"meta", "3"}});
            EXPECT_TRUE(Peer::Read<MpApiResponse>(saved).success) << (saved ? saved->body : "");
        }
        for (auto [peer, friendTag] : devices) {
            const auto opponent = Peer::Read<DovrinUser>(peer->Post(multiplayer::PLAY_RANKED));
            ReportGame(*peer, multiplayer::RANKED_PLAYED, opponent.gamerTag, 90 + round, 80);

            const auto friendUser = Peer::Read<DovrinUser>(
                peer->Post(std::string(multiplayer::PLAY_FRIENDLY) + friendTag, {{"isRanked", "False"}}));
            EXPECT_FALSE(friendUser.TeamAsJson.empty());
            ReportGame(*peer, multiplayer::FRIENDLY_PLAYED, friendTag, 70, 75 + round);
        }
    }
}

class CareerBesideServer : public ServerTest {
protected:
    // From a fresh process each time, as a new run of the game would be.
    Results PlayCareer(bool withOnlineGames) {
        ResetProcess();
        Clock::UseFake(START_TIME);
        Entropy::Seed(CAREER_SEED);
        const TemporaryFolder folder;
        DataFolder::Set(folder.path);
        if (withOnlineGames) Start();  // before the career, as the game does

        Career career;
        career.PlayUntilDay(1);
        std::jthread devices;
        if (withOnlineGames)
            devices = std::jthread(PlayOnline, server->Port(), JsonConverter::ToJson(career.CoachTeam()));
        career.PlayUntilDay(DAYS_BESIDE_GAMES);
        if (devices.joinable()) devices.join();
        career.PlayUntilDay(DAYS_BESIDE_GAMES + DAYS_AFTER_GAMES);

        Results results = ResultsOf(career);
        server.reset();
        return results;
    }
};

TEST_F(CareerBesideServer, OnlineGamesOnTheServersThreadsLeaveTheCareersDaysAsTheyWere) {
    const Results alone = PlayCareer(false);
    const Results beside = PlayCareer(true);
    EXPECT_TRUE(alone.season == beside.season) << "the season";
    EXPECT_TRUE(alone.coach == beside.coach) << "the coach's profile";
    EXPECT_TRUE(alone.texts == beside.texts) << "the mail and the posts";
    EXPECT_FALSE(alone.texts.empty());
}

}  // namespace
}  // namespace torvek::test
