// Careers that an earlier build saved, kept with the tests, open in this one with their stored values as they were, and
// play on. tests/corpus keeps them packed, one archive a sport, and tests/corpus/MakeCorpus.cpp made them.
//
// The rule: a change that must alter the save format on purpose adds a reader for the old form, keeps these careers and
// their values here as they are, and adds careers saved by the new build beside them. A kept career is never made
// again.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/CareerKeys.h"
#include "engine/career/SportWiring.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/DraftClass.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/KelvarArticle.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/util/Require.h"
#include "engine/football/roster/FootballPlayer.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/BackendService.h"
#include "online/DovrinService.h"
#include "online/OnlineKeys.h"
#include "platform/DataFolder.h"
#include "platform/serial/Record.h"
#include "platform/serial/Serial.h"
#include "platform/serial/binary/Graph.h"

namespace torvek {
namespace {

using Move = Autopilot::Move;
namespace fs = std::filesystem;

const fs::path CORPUS = TORVEK_CORPUS_FOLDER;

// The game lists the online account's files of the shared folder before any career opens, and so does every test of
// this program: a kept career has been online, and each of its files is read as what it holds.
[[maybe_unused]] const bool ONLINE_KEYS_LISTED = (OnlineKeys::Register(), true);

enum class Moment { Game, Season, Draft, Playoffs, Offseason };

// What the career holds, read from its files once by hand. Every career has the same wallet, which is shared by all.
struct Kept {
    const char* career;  // its folder in the corpus
    GameType sport;
    Moment moment;
    const char* contractPlayerId;  // a contract: its money and fan factor
    double contractMoney;
    int fanFactor;
    const char* figurePlayerId;  // a player of the coach's team and his season figure: assists, hits or rushing yards
    int seasonFigure;
    int prospects;  // in the draft class; 0 when the career has none
    const char* firstProspect;
    const char* articleId;
    const char* articleTitle;
    double stadiumMoney;  // the coach's stadium's
};

constexpr char SAGA_TOKENS[] = "ST";
constexpr long SAGA_TOKENS_HELD = 1'375;
constexpr char SAGA_ITEM_HELD[] = "reset";

constexpr char BASKETBALL_ARTICLE[] = "c75aa038-8314-4978-9653-21eb8d42d9a8";
constexpr char BASKETBALL_TITLE[] = "Power Rankings: New Orleans, then everybody else";
constexpr char BASEBALL_ARTICLE[] = "aaa0b0fa-6ced-448c-85cb-36c6720bc62d";
constexpr char BASEBALL_TITLE[] = "Power rankings: the view is best from New York";
constexpr char FOOTBALL_ARTICLE[] = "9761540b-8a68-41b9-a4df-0a64858b914e";
constexpr char FOOTBALL_TITLE[] = "Power Rankings: Omaha sets the pace";

// The basketball game in progress, left at half time.
constexpr int GAME_QUARTER = 3;
constexpr int GAME_HOME_SCORE = 43;
constexpr int GAME_VISITOR_SCORE = 35;
constexpr char GAME_HOME_TEAM[] = "e427a2ab-baf4-42e2-a6e1-17078fa06971";

// clang-format off
const Kept CAREERS[] = {
    {"basketball-game", GameType::Basketball, Moment::Game,
     "e7351e75-6e63-4c00-8b6a-a2836b91c642", 23, 50, "e7351e75-6e63-4c00-8b6a-a2836b91c642", 93,
     0, "", BASKETBALL_ARTICLE, BASKETBALL_TITLE, 7},
    {"basketball-draft", GameType::Basketball, Moment::Draft,
     "e7351e75-6e63-4c00-8b6a-a2836b91c642", 23, 50, "e7351e75-6e63-4c00-8b6a-a2836b91c642", 298,
     75, "Dahl", BASKETBALL_ARTICLE, BASKETBALL_TITLE, 11},
    {"basketball-playoffs", GameType::Basketball, Moment::Playoffs,
     "e7351e75-6e63-4c00-8b6a-a2836b91c642", 23, 50, "e7351e75-6e63-4c00-8b6a-a2836b91c642", 415,
     0, "", BASKETBALL_ARTICLE, BASKETBALL_TITLE, 2},
    {"basketball-online", GameType::Basketball, Moment::Season,
     "e7351e75-6e63-4c00-8b6a-a2836b91c642", 23, 50, "e7351e75-6e63-4c00-8b6a-a2836b91c642", 93,
     0, "", BASKETBALL_ARTICLE, BASKETBALL_TITLE, 7},
    {"basketball-offseason", GameType::Basketball, Moment::Offseason,
     "49b0f10e-5a2d-41be-a38b-111be7d3077f", 14, 34, "e7351e75-6e63-4c00-8b6a-a2836b91c642", 0,
     0, "", BASKETBALL_ARTICLE, BASKETBALL_TITLE, 9},
    {"baseball-season", GameType::Baseball, Moment::Season,
     "4e54e146-41c3-4156-9da1-e2cad2d9a916", 11, 50, "4e54e146-41c3-4156-9da1-e2cad2d9a916", 19,
     0, "", BASEBALL_ARTICLE, BASEBALL_TITLE, 23},
    {"baseball-draft", GameType::Baseball, Moment::Draft,
     "bf003a7b-ce8f-4ac0-a87b-7759600ff77e", 10, 50, "bf003a7b-ce8f-4ac0-a87b-7759600ff77e", 56,
     100, "Mamani", BASEBALL_ARTICLE, BASEBALL_TITLE, 47},
    {"baseball-playoffs", GameType::Baseball, Moment::Playoffs,
     "bf003a7b-ce8f-4ac0-a87b-7759600ff77e", 10, 50, "e92c6e76-6f59-4248-9fbb-7c6635818f00", 21,
     0, "", BASEBALL_ARTICLE, BASEBALL_TITLE, 61},
    {"baseball-offseason", GameType::Baseball, Moment::Offseason,
     "7bef033e-5ed8-45a6-975a-9bab634a20a6", 16, 53, "e92c6e76-6f59-4248-9fbb-7c6635818f00", 0,
     0, "", BASEBALL_ARTICLE, BASEBALL_TITLE, 61},
    {"football-season", GameType::Football, Moment::Season,
     "f97614ea-17fb-4d55-a0fe-a0ae181de79d", 4, 50, "f97614ea-17fb-4d55-a0fe-a0ae181de79d", 155,
     0, "", FOOTBALL_ARTICLE, FOOTBALL_TITLE, 8},
    {"football-draft", GameType::Football, Moment::Draft,
     "f97614ea-17fb-4d55-a0fe-a0ae181de79d", 4, 50, "f97614ea-17fb-4d55-a0fe-a0ae181de79d", 216,
     130, "Vaughn", FOOTBALL_ARTICLE, FOOTBALL_TITLE, 9},
    {"football-playoffs", GameType::Football, Moment::Playoffs,
     "c5e1640d-47df-4a32-82a4-e612eb714d46", 7, 50, "bd1f5272-ca2c-4abd-8412-47cf92073ebb", 51,
     0, "", FOOTBALL_ARTICLE, FOOTBALL_TITLE, 13},
    {"football-offseason", GameType::Football, Moment::Offseason,
     "f0bfe48a-2e00-41b8-b160-ba6aa8bfcafc", 2, 35, "bd1f5272-ca2c-4abd-8412-47cf92073ebb", 0,
     0, "", FOOTBALL_ARTICLE, FOOTBALL_TITLE, 13},
};
// clang-format on

void PrintTo(const Kept& kept, std::ostream* out) {
    *out << kept.career;
}

int SeasonFigure(const SportsPlayer& player) {
    if (const auto* basketball = dynamic_cast<const BasketballPlayer*>(&player)) return basketball->SeasonAssists;
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) return batter->seasonHits;
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) return pitcher->seasonStrikeouts;
    return Require(dynamic_cast<const FootballPlayer*>(&player), "football player").seasonRushingYards;
}

std::shared_ptr<SportsPlayer> FindPlayer(const Season& season, const std::string& id) {
    for (const auto& team : season.Teams()) {
        if (auto player = team->getPlayerById(id)) return player;
    }
    return nullptr;
}

ScheduledSeason& League() {
    return *SportWiring::Current().RequireSeason();
}

// A copy, so that playing on leaves the kept files as they are.
std::unique_ptr<Autopilot> Open(const Kept& kept) {
    fs::copy(CORPUS / kept.career, DataFolder::Get(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return Autopilot::Start(kept.sport, std::make_shared<DataSaver>());
}

void ExpectStoredValues(const Kept& kept) {
    const ScheduledSeason& season = League();
    const SportsPlayer& signedPlayer = Require(FindPlayer(season, kept.contractPlayerId), "player under contract");
    const SportsContract& contract = Require(signedPlayer.currentContract, "contract");
    EXPECT_EQ(contract.money, kept.contractMoney);
    EXPECT_EQ(contract.fanFactor, kept.fanFactor);

    const SportsPlayer& figurePlayer = Require(FindPlayer(season, kept.figurePlayerId), "player with a season figure");
    EXPECT_EQ(SeasonFigure(figurePlayer), kept.seasonFigure);

    DataContainer& data = DataContainer::Instance();
    const auto draftClass = data.GetDraftClass<DraftClass>();
    ASSERT_EQ(draftClass != nullptr, kept.prospects > 0);
    if (draftClass) {
        const PlayerList prospects = draftClass->Prospects();
        EXPECT_EQ(std::ssize(prospects), kept.prospects);
        EXPECT_EQ(Require(prospects.at(0), "prospect").name, kept.firstProspect);
    }

    const auto article = data.GetKelvarEngine().GetArticleById(kept.articleId);
    ASSERT_TRUE(article);
    EXPECT_EQ(article->Title, kept.articleTitle);

    const std::string coachTeamId = data.getPlayerTeamId();
    const auto stadium = StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(coachTeamId);
    EXPECT_EQ(Require(stadium, "coach's stadium").Money, kept.stadiumMoney);

    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    EXPECT_EQ(economics.GetCurrencyAmount(SAGA_TOKENS), SAGA_TOKENS_HELD);
    EXPECT_EQ(economics.GetItemsCount(SAGA_ITEM_HELD), 1);
}

// The coach's game at half time goes on from where it stopped, and the day finishes.
void FinishGameInProgress(Autopilot& pilot) {
    auto& league = Require(BasketballDataContainer::Instance().GetSeason(), "season");
    const auto game = CoachGame::StartOrResume(league, GameSettings());
    EXPECT_EQ(game->CurrentQuarter, GAME_QUARTER);
    EXPECT_EQ(game->HomeTeamScore, GAME_HOME_SCORE);
    EXPECT_EQ(game->VisitorTeamScore, GAME_VISITOR_SCORE);
    EXPECT_EQ(game->HomeTeam->id, GAME_HOME_TEAM);

    const int day = league.currentDay;
    ASSERT_EQ(pilot.NextMove(), Move::PlayGame);
    pilot.Step();
    EXPECT_GE(game->HomeTeamScore, GAME_HOME_SCORE);
    EXPECT_NE(game->HomeTeamScore, game->VisitorTeamScore);
    ASSERT_EQ(pilot.NextMove(), Move::FinishDay);
    pilot.Step();
    EXPECT_EQ(League().currentDay, day + 1);
    EXPECT_FALSE(SportWiring::Current().HasGameInProgress());
}

void PlayOn(const Kept& kept, Autopilot& pilot) {
    switch (kept.moment) {
        case Moment::Game: FinishGameInProgress(pilot); break;
        case Moment::Season: {
            const int day = League().currentDay;
            pilot.PlayUntil([day](const Season& season) { return season.currentDay >= day + 3; });
            break;
        }
        case Moment::Draft:
            pilot.PlayUntil([](const Season& season) { return season.hasDraftedPlayers; });
            EXPECT_FALSE(DataContainer::Instance().GetDraftClass<DraftClass>());
            break;
        case Moment::Playoffs:
            pilot.PlayUntil([&](const Season&) { return pilot.NextMove() == Move::CloseSeason; });
            EXPECT_FALSE(League().playoffsChampionTeamId.empty());
            break;
        case Moment::Offseason:
            pilot.PlayUntil([](const Season& season) { return !season.isOffseason; });
            EXPECT_EQ(League().currentDay, 0);
            break;
    }
}

class SavedCareers : public testing::TestWithParam<Kept> {};

TEST_P(SavedCareers, OpenWithTheirStoredValuesAndPlayOn) {
    const Kept& kept = GetParam();
    const auto pilot = Open(kept);
    ExpectStoredValues(kept);
    PlayOn(kept, *pilot);
}

INSTANTIATE_TEST_SUITE_P(Corpus, SavedCareers, testing::ValuesIn(CAREERS), [](const auto& info) {
    std::string name = info.param.career;
    std::ranges::replace(name, '-', '_');
    return name;
});

// The career that has been online, on the game's stand-in server, keeps the account's files of the shared folder as
// the game's screens left them, and none of them is taken for damage.
TEST(SavedOnlineCareer, KeepsWhatTheAccountsFilesHeld) {
    const Kept& kept = *std::ranges::find(CAREERS, std::string_view("basketball-online"), &Kept::career);
    const auto pilot = Open(kept);
    EXPECT_THAT(DataContainer::Instance().FindDamagedGlobalSaves(), testing::IsEmpty());

    const auto profile = BackendService::Instance().GetBackendProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Gamertag, "01C9C2B");
    EXPECT_EQ(profile->CustomId, "2092758f-7ebf-4c63-93d2-b146bafdc202");

    const auto user = DovrinService::GetUserAccount();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Id, "dce783fd-f651-4b96-968c-7f465e09b6ce");
    EXPECT_EQ(user->gamerTag, "01C9C2B");
    EXPECT_EQ(user->TeamCity, "Albuquerque");
    EXPECT_EQ(user->TeamName, "Aviators");
    EXPECT_TRUE(user->HasTeam);
    EXPECT_EQ(user->FranchiseId, 0);
    EXPECT_TRUE(user->isRegisteredForTournament);

    const std::vector<MpDovrinUserHistory> friends = DovrinService::GetFriendsHistory();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].GamerTag, "FRIEND1");
    EXPECT_EQ(friends[0].GetTeamName(), "The Phoenix Windmills");
    EXPECT_EQ(friends[0].TeamColor, "#A3DB3B");

    const auto tournament = DovrinService::GetTournamentInfo();
    ASSERT_TRUE(tournament);
    EXPECT_EQ(tournament->title, "Franchise Cup, week 2");
    EXPECT_EQ(tournament->BattlePassMessage, "Week 2: every game counts until Monday");
    EXPECT_FALSE(tournament->franchisePoints.empty());

    const auto settings =
        DataContainer::Instance().GetDataSaver().Load<GameSettings>(GameSettings::PREFS_SETTINGS, false);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->HasAcceptedTerms);
    EXPECT_TRUE(settings->HasEnabledLeaderboards);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Each class that a stream describes, with its members, as "class member".
std::set<std::string> StoredNames(std::string_view bytes) {
    std::set<std::string> names;
    for (const auto& layout : serial::nrbf::Graph::Parse(bytes).layouts) {
        names.insert(std::string(layout.name));
        for (const auto member : layout.memberNames) names.insert(std::string(layout.name) + " " + std::string(member));
    }
    return names;
}

// By the folder of its career in the corpus.
GameType SportOf(const fs::path& file) {
    const std::string career = file.lexically_relative(CORPUS).begin()->string();
    const auto kept = std::ranges::find_if(CAREERS, [&](const Kept& kept) { return career == kept.career; });
    if (kept == std::end(CAREERS)) throw std::invalid_argument("The corpus keeps no career named " + career);
    return kept->sport;
}

// The reader passes over members that it does not know, so a renamed field would read old saves as if it were not
// there; and other readers of the format expect its names. What today's build writes of a kept file, read as the
// type that the key table gives its key, must name every class and member that the kept file named.
TEST(SavedCareersFiles, WrittenAgainTheyKeepEveryClassAndMemberName) {
    int files = 0;
    std::map<std::string, std::string> lost;  // each name, with the first file that lost it
    for (const auto& entry : fs::recursive_directory_iterator(CORPUS)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".binary") continue;
        const std::string kept = ReadFile(entry.path());
        const std::string key = entry.path().stem().string();
        const bool inSlot = entry.path().parent_path().filename() != "Save";
        const auto keys = CareerKeys::Of(SportOf(entry.path()));
        const std::string written = keys->ReadAndWriteAgain(key, inSlot, serial::WrittenRootType(kept), kept);

        const std::set<std::string> names = StoredNames(written);
        for (const std::string& name : StoredNames(kept)) {
            if (!names.contains(name)) lost.try_emplace(name, entry.path().lexically_relative(CORPUS).string());
        }
        ++files;
    }
    EXPECT_GT(files, 800);
    EXPECT_TRUE(lost.empty()) << "no longer written (name, first file): " << testing::PrintToString(lost);
}

}  // namespace
}  // namespace torvek
