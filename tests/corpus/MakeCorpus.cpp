// Plays careers of each sport on the files store up to the moments that the saved-careers test opens, and leaves each
// data folder where it stopped. What it writes is kept with the tests as the saves of that day's build, packed one
// archive a sport. A later build adds careers and archives beside them, and never writes over them:
//
//     torvek-corpus --out /some/new/folder
//     tar --sort=name --owner=0 --group=0 --numeric-owner -C /some/new/folder -cJf tests/corpus/NAME.tar.xz CAREER...
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/baseball/market/BaseballDraftClass.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/basketball/market/BasketballDraftClass.h"
#include "engine/basketball/market/DraftDay.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/SportWiring.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/DataContainer.h"
#include "engine/core/GameType.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/rules/DraftClassOfYear.h"
#include "engine/core/util/Require.h"
#include "engine/football/draft/FootballDraftClass.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "online/HostedCall.h"
#include "online/OnlineKeys.h"
#include "platform/AppSettings.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Entropy.h"
#include "platform/Log.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"
#include "platform/SecureRandom.h"
#include "platform/os/OsServices.h"
#include "server/StandInServer.h"
#include "tests/online/LoopbackHttp.h"

namespace torvek {
namespace {

using Move = Autopilot::Move;

constexpr Clock::Milliseconds START_DATE{1'767'873'600'000};  // as the tests and the simulator have it
constexpr std::uint64_t SEED = 11;
constexpr int REGULAR_SEASON_DAY = 20;  // a football season has fewer
constexpr int FOOTBALL_SEASON_DAY = 6;
constexpr int PLAYOFF_DAYS_PLAYED = 2;
constexpr int OFFSEASON_WEEK = 3;
constexpr char SAGA_TOKENS[] = "ST";
constexpr long SAGA_TOKENS_WON = 1'375;
constexpr std::uint64_t SERVER_SEED = 7;
constexpr char FRIEND_TAG[] = "FRIEND1";
constexpr int FRIENDLY_HOME_SCORE = 101;
constexpr int FRIENDLY_VISITOR_SCORE = 97;

struct Moment {
    std::string name;
    // Plays up to the moment and leaves it there, saved as a screen would have it.
    std::function<void(Autopilot&)> reach;
};

void ReachRegularSeasonDay(Autopilot& pilot) {
    const int day = DataContainer::Instance().Type == GameType::Football ? FOOTBALL_SEASON_DAY : REGULAR_SEASON_DAY;
    pilot.PlayUntil([day](const Season& season) { return season.currentDay >= day && !season.isPreseason; });
    pilot.PlayUntil([&](const Season&) { return pilot.NextMove() == Move::PlayGame; });
}

// The coach leaves his game at half time: the game in progress is saved, the day is not finished.
void ReachHalfTime(Autopilot& pilot) {
    ReachRegularSeasonDay(pilot);
    auto& league = Require(BasketballDataContainer::Instance().GetSeason(), "season");
    const auto game = CoachGame::StartOrResume(league, GameSettings());
    game->PlayRestOfQuarter();
    game->PlayRestOfQuarter();
    CoachGame::SaveProgress(game).Wait();
}

// The class is drawn as the draft's screen draws it, and the coach marks a prospect in basketball, where he picks.
void ReachDraft(Autopilot& pilot) {
    pilot.PlayUntil([](const Season& season) { return season.isDraftOpen(); });
    switch (DataContainer::Instance().Type) {
        case GameType::Basketball: {
            DraftDay draft(BasketballDataContainer::Instance().GetSeason());
            draft.ToggleFavorite(*draft.Prospects().at(0));
            break;
        }
        case GameType::Baseball: {
            auto& season = Require(BaseballDataContainer::Instance().GetSeason(), "season");
            DraftClassOfYear<BaseballDraftClass>(
                season, [&season](BaseballDraftClass& made) { made.AddProspectsFromHallOfFame(season); });
            break;
        }
        default: DraftClassOfYear<FootballDraftClass>(Require(FootballDataContainer::Instance().GetSeason(), "season"));
    }
}

void ReachPlayoffs(Autopilot& pilot) {
    pilot.PlayUntil([](const Season& season) { return season.isInPlayoffs(); });
    for (int day = 0; day < PLAYOFF_DAYS_PLAYED;) {
        if (pilot.NextMove() == Move::FinishDay) ++day;
        pilot.Step();
    }
}

void ReachOffseason(Autopilot& pilot) {
    pilot.PlayUntil([](const Season& season) { return season.isOffseason && season.offseasonDay == OFFSEASON_WEEK; });
}

// Another device, with a club of the league as its team, that the coach can play as a friend.
void AddFriend(const SportsTeam& team) {
    hosted::LoginRequest login;
    login.customId = SecureRandom::GenerateId();
    const std::string ticket = hosted::Send(hosted::LOGIN, login, {}).Wait().sessionTicket;
    Require(DovrinApi::Login(ticket, FRIEND_TAG).Wait(), "friend's account");
    DovrinApi::SaveTeam(ticket, JsonConverter::ToJson(team)).Wait();
}

// On a game day, the coach goes online as the game does when no server is set: on its own stand-in server, over the
// loopback. He logs in, uploads his club, joins a franchise and its tournament and plays a friend, and the game's
// screens keep what they read in the shared folder: the identity, the account, the friends and the tournament.
void ReachOnline(Autopilot& pilot) {
    ReachRegularSeasonDay(pilot);
    StandInServer::Options options;
    options.seed = SERVER_SEED;
    const StandInServer server(std::move(options));
    AppSettings::Instance().serverAddress = server.Address();
    OsServices::Instance().http = std::make_shared<test::LoopbackHttp>();

    const auto& league = Require(BasketballDataContainer::Instance().GetSeason(), "season");
    const std::string coachTeamId = DataContainer::Instance().getPlayerTeamId();
    const auto teams = league.Teams();
    const auto& coachTeam = **std::ranges::find(teams, coachTeamId, [](const auto& team) { return team->id; });
    const auto& friendTeam = **std::ranges::find_if(teams, [&](const auto& team) { return team->id != coachTeamId; });
    AddFriend(friendTeam);

    BackendService& backend = BackendService::Instance();
    backend.Login().Wait();
    MainLoop::Settle();
    const std::string ticket = backend.GetSessionId();
    DovrinService::SaveUserAccount(Require(DovrinApi::Login(ticket, backend.GetGamerTag()).Wait(), "account"));
    DovrinApi::SaveTeam(ticket, JsonConverter::ToJson(coachTeam)).Wait();
    DovrinApi::JoinFranchise(ticket, 0).Wait();
    DovrinService::SaveTournamentInfo(Require(DovrinApi::JoinTournament(ticket).Wait(), "tournament"));

    const auto opponent = Require(DovrinApi::PlayFriendlyGame(ticket, FRIEND_TAG).Wait(), "friend");
    DovrinApi::OnFriendlyGamePlayed(ticket, FRIEND_TAG, FRIENDLY_HOME_SCORE, FRIENDLY_VISITOR_SCORE).Wait();
    DovrinService::SaveFriendInHistory(opponent, FRIEND_TAG);
    DovrinService::SaveUserAccount(Require(DovrinApi::GetUserAccount(ticket).Wait(), "account"));

    // The terms that the online modes ask for, and the leaderboards that he joined, in the settings of the device.
    GameSettings settings;
    settings.HasAcceptedTerms = true;
    settings.HasEnabledLeaderboards = true;
    DataContainer::Instance().GetDataSaver().Save(GameSettings::PREFS_SETTINGS, settings, false);
    MainLoop::Settle();
}

std::vector<Moment> MomentsOf(GameType sport) {
    // Only basketball has a game on screen; the others keep no game in progress, so they stop on a game day.
    if (sport == GameType::Basketball) {
        return {{"game", ReachHalfTime},
                {"draft", ReachDraft},
                {"playoffs", ReachPlayoffs},
                {"offseason", ReachOffseason},
                {"online", ReachOnline}};
    }
    return {{"season", ReachRegularSeasonDay},
            {"draft", ReachDraft},
            {"playoffs", ReachPlayoffs},
            {"offseason", ReachOffseason}};
}

// A saga run would have filled the device's wallet; the careers have no screen to run one.
void FillWallet() {
    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    economics.AddCurrency(SAGA_TOKENS, SAGA_TOKENS_WON);
    economics.AddItemToWallet(economics.Items.ListItems.at(0).Id);
    economics.SaveWallet();
}

bool MakeCareer(GameType sport, const Moment& moment, const std::filesystem::path& folder) {
    bool isClean = true;
    const Log::Observer observer([&](const Log::Entry& entry) {
        if (!entry.IsFailure()) return;
        isClean = false;
        std::cerr << "Error: " << entry.text << '\n';
    });
    Logger::Guarded([&] {
        Clock::UseFake(START_DATE);
        Entropy::Seed(SEED);
        DataFolder::Set(folder);
        const auto pilot = Autopilot::Start(sport, std::make_shared<DataSaver>());
        moment.reach(*pilot);
        FillWallet();
        MainLoop::Settle();
    });
    ResetProcess();
    return isClean;
}

}  // namespace
}  // namespace torvek

int main(int argc, char** argv) {
    using torvek::GameType;
    const std::map<std::string, GameType> sports = {
        {"basketball", GameType::Basketball}, {"baseball", GameType::Baseball}, {"football", GameType::Football}};

    std::filesystem::path out;
    CLI::App app("Saves a career of each sport at each moment that the saved-careers test opens.");
    app.add_option("--out", out, "The folder that gets one data folder a career, named sport-moment")->required();
    CLI11_PARSE(app, argc, argv);

    torvek::Log::SetPrinting(false);
    torvek::OnlineKeys::Register();
    for (const auto& [name, sport] : sports) {
        for (const auto& moment : torvek::MomentsOf(sport)) {
            const std::filesystem::path folder = out / (name + "-" + moment.name);
            if (std::filesystem::exists(folder)) {
                std::cerr << folder.string() << " is kept already, and a kept career is never made again\n";
                return EXIT_FAILURE;
            }
            std::cout << folder.string() << std::endl;
            if (!torvek::MakeCareer(sport, moment, folder)) return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
