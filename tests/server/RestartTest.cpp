#include <csignal>
#include <cstdio>
#include <fstream>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/server/ServerFixture.h"

extern char** environ;

namespace torvek::test {
namespace {

// torvek-server in a process of its own, so that it can be killed in the middle of its work.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "torvek-server";
        if (!std::filesystem::exists(program))
            throw std::runtime_error("Build torvek-server first: " + program.string());
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string folder = dataFolder.string();
        std::vector<std::string> arguments = {program.string(), "--port", "0", "--data-dir", folder, "--seed", "5"};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (failed != 0) throw std::runtime_error("torvek-server did not start");

        // "Serving at http://127.0.0.1:PORT/"
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        const auto colon = line.rfind(':');
        if (colon == std::string::npos) throw std::runtime_error("torvek-server said: " + line);
        port = std::stoi(line.substr(colon + 1));
    }

    ~ServerProcess() { Kill(); }

    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

    pid_t pid = 0;
    int port = 0;
};

TEST_F(ServerTest, AKilledServerKeepsEverythingItAcknowledged) {
    const TemporaryFolder folder;
    std::string ticket;
    int eloAfterGames = 0;
    int games = 0;
    {
        ServerProcess process(folder.path);
        Peer peer(process.port, "survivor");
        ticket = peer.ticket;
        peer.JoinMultiplayer("SURVIVE");
        peer.Post(multiplayer::JOIN_FRANCHISE, {{"franchiseId", "4"}});
        for (int game = 0; game < 3; ++game) {
            const auto opponent = Peer::Read<DovrinUser>(peer.Post(multiplayer::PLAY_RANKED));
            const auto reply =
                peer.Post(multiplayer::RANKED_PLAYED,
                          {{"opponent", opponent.gamerTag}, {"d", Reciprocal(80 + game)}, {"v", Reciprocal(85)}});
            ASSERT_EQ(reply->status, 200);
        }
        // A draw whose result is still to come, then the kill with no warning.
        Peer::Read<DovrinUser>(peer.Post(multiplayer::PLAY_RANKED));
        const DovrinUser user = peer.Me();
        eloAfterGames = user.Elo;
        games = user.MpTotalGamesPlayed;
        process.Kill();
    }
    EXPECT_EQ(games, 3);

    {
        ServerProcess process(folder.path);
        Peer again(process.port, "survivor");
        EXPECT_FALSE(again.login.newlyCreated);
        again.ticket = ticket;  // the old ticket still opens the account
        const DovrinUser user = again.Me();
        EXPECT_EQ(user.gamerTag, "SURVIVE");
        EXPECT_EQ(user.Elo, eloAfterGames);
        EXPECT_EQ(user.MpTotalGamesPlayed, 3);
        EXPECT_EQ(user.FranchiseId, 4);
        EXPECT_EQ(user.Energy, 1);
        const auto elo =
            Peer::Read<std::vector<DovrinUser>>(again.Get(std::string(multiplayer::LEADERBOARDS) + "?leaderboard=elo"));
        EXPECT_EQ(
            std::ranges::count_if(elo, [](const DovrinUser& entry) { return entry.gamerTag.rfind("CPU", 0) == 0; }), 32)
            << "the clubs are made once";
    }

    // The database holds no ticket and no custom id in the clear.
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        std::ifstream file(entry.path(), std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(file), {});
    }
    EXPECT_EQ(bytes.find(ticket), std::string::npos);
    EXPECT_EQ(bytes.find("survivor"), std::string::npos);
}

// Enough accounts that the database's log is copied back into it, beside the commits, while they are made; then the
// kill. Every account that was acknowledged opens again.
TEST_F(ServerTest, AKilledServerKeepsTheAccountsItMadeWhileItsLogWasCopiedBack) {
    const TemporaryFolder folder;
    constexpr int ACCOUNTS = 1500;
    const auto login = [](httplib::Client& http, int index) {
        hosted::LoginRequest request;
        request.customId = "copied-" + std::to_string(index);
        const auto reply =
            http.Post("/" + std::string(hosted::LOGIN.path), serial::ToJson(request), "application/json");
        EXPECT_TRUE(reply && reply->status == 200) << index;
        return reply && reply->status == 200 ? serial::FromJson<hosted::LoginResult>(reply->body)
                                             : hosted::LoginResult();
    };
    std::ofstream(folder.path / "server.json") << R"({"accountsFromAnAddress":{"maximum":2000,"refillMinutes":6}})";
    {
        ServerProcess process(folder.path);
        httplib::Client http("127.0.0.1", process.port);
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        for (int i = 0; i < ACCOUNTS; ++i) EXPECT_TRUE(login(http, i).newlyCreated) << i;
        // The log is copied back by a thread of the server's: the database itself has grown by then, or soon.
        const auto database = folder.path / "standin.sqlite";
        for (int tries = 0; tries < 600 && std::filesystem::file_size(database) < 64 * 4096; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_GE(std::filesystem::file_size(database), 64 * 4096);
        process.Kill();
    }
    ServerProcess process(folder.path);
    httplib::Client http("127.0.0.1", process.port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    int found = 0;
    for (int i = 0; i < ACCOUNTS; ++i) found += login(http, i).newlyCreated ? 0 : 1;
    EXPECT_EQ(found, ACCOUNTS);
}

TEST_F(ServerTest, AStoppedServerStartsAgainFromItsFolder) {
    const TemporaryFolder folder;
    Start(folder.path);
    Peer peer(server->Port(), "restart");
    peer.JoinMultiplayer("RESTART");
    PlayRanked(peer, 90, 80);
    const int elo = peer.Me().Elo;
    server.reset();

    Start(folder.path);
    Peer again(server->Port(), "restart");
    EXPECT_FALSE(again.login.newlyCreated);
    EXPECT_EQ(again.Me().Elo, elo);
}

}  // namespace
}  // namespace torvek::test
