// The computer-run clubs, so that one player alone finds opponents in every mode, and the weekly rewards of the
// career leaderboards.
#include <algorithm>

#include <SQLiteCpp/Transaction.h>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/TeamData.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"
#include "online/wire/HostedProtocol.h"
#include "platform/Entropy.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/SecureRandom.h"
#include "server/Content.h"
#include "server/Service.h"

namespace torvek::standin {
namespace {

constexpr int CLUB_COUNT = 32;
constexpr int ROSTER_SIZE = 12;
constexpr int LOWEST_ELO = 1000;
constexpr int HIGHEST_ELO = 1800;
constexpr int STRENGTH_TIERS = 4;  // rookie, normal, elite and all-star players at the core
constexpr int REWARDED_PLACES = 5;
constexpr char CLUB_TAG_PREFIX[] = "CPU";

struct Club {
    std::string tag;
    std::string city, name, color, logo;
    std::string teamJson;
    int elo = 0;
};

// Club i is made stronger than club i - 1: its players' levels centre on its tier, and its rating follows.
std::vector<Club> MakeClubs() {
    // The shared catalogues, read here rather than through the game's own caches, which a game in the same process
    // fills for its sport.
    const auto teams = JsonConverter::FromJson<TeamData>(Files::Read(Resources::Root() / "Data/teams.json"));
    const auto lastNames =
        JsonConverter::FromJson<std::vector<std::string>>(Files::Read(Resources::Root() / "Data/lastnames.json"));
    if (teams.listCities.empty() || teams.listTeamNames.empty()) throw std::runtime_error("No cities or team names");

    std::vector<Club> clubs;
    for (int i = 0; i < CLUB_COUNT; ++i) {
        const City& city = teams.listCities[i % teams.listCities.size()];
        const TeamName& teamName = teams.listTeamNames[(i * 7 + 3) % teams.listTeamNames.size()];
        auto team = std::make_shared<BasketballTeam>(city.name, teamName.name, city.color);
        team->logo = teamName.logo;
        team->coachName = ListExtensions::Sample(lastNames);

        const int tier = i * STRENGTH_TIERS / CLUB_COUNT;
        for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
            const int level = std::clamp(tier - 1 + slot % 3, int{SportsPlayer::PLAYER_LEVEL_ROOKIE},
                                         int{SportsPlayer::PLAYER_LEVEL_ALL_STAR});
            team->AddRandomPlayer(lastNames, level, BasketballPlayer::COEFF_BY_LEVEL,
                                  slot % (BasketballPlayer::POSITION_CENTER + 1));
        }
        team->SetGender(SportsPlayer::GENDER_MALE);
        team->OrganizePositions();
        team->ChangeStrategy();

        char tag[16];  // room for any int, which the sanitizer builds warn of
        std::snprintf(tag, sizeof tag, "%s%04d", CLUB_TAG_PREFIX, i + 1);
        const int elo = LOWEST_ELO + i * (HIGHEST_ELO - LOWEST_ELO) / (CLUB_COUNT - 1);
        clubs.push_back({tag, team->city, team->name, team->color, team->logo, JsonConverter::ToJson(*team), elo});
    }
    return clubs;
}

}  // namespace

void Service::AddComputerClubs() {
    auto& count = Prepare("SELECT COUNT(*) FROM players WHERE is_computer = 1");
    count.executeStep();
    if (count.getColumn(0).getInt() >= CLUB_COUNT) return;

    const Rules::Millis now = options.clock();
    SQLite::Transaction transaction(db);
    const Entropy::Use serversDice(dice);  // a career in the same process keeps its own
    for (const Club& club : MakeClubs()) {
        Prepare(
            "INSERT OR IGNORE INTO players (public_id, gamer_tag, is_computer, team_city, team_name, team_color, "
            "team_logo, team_json, has_team, elo, energy, energy_since, contest_energy, contest_since, saga_energy, "
            "saga_since) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 1, ?, 0, ?, 0, ?, 0, ?)",
            SecureRandom::GenerateId(), club.tag, club.city, club.name, club.color, club.logo, club.teamJson, club.elo,
            now, now, now)
            .exec();
    }
    transaction.commit();
}

void Service::PayLeaderboardRewards() {
    // The five best of each career leaderboard get an item, a legend for the first, training for the others; one
    // reward a week for each account, from its best board.
    const std::vector<std::string> legends = Content::LegendItemIds(catalog);
    std::vector<std::int64_t> paid;
    for (const auto name : hosted::STATISTIC_NAMES) {
        auto& best =
            Prepare("SELECT account FROM statistics WHERE name = ? AND value > 0 ORDER BY value DESC, account LIMIT ?",
                    std::string(name), REWARDED_PLACES);
        for (int place = 0; best.executeStep(); ++place) {
            const std::int64_t account = best.getColumn(0).getInt64();
            if (std::ranges::find(paid, account) != paid.end()) continue;
            paid.push_back(account);
            if (place == 0 && !legends.empty()) {
                const auto pick = std::uniform_int_distribution<std::size_t>(0, legends.size() - 1)(draws);
                AddItem(account, legends[pick], "player");
            } else {
                AddItem(account, place < 2 ? Content::ITEM_TRAINING_LARGE : Content::ITEM_TRAINING_SMALL, "training");
            }
        }
    }
}

}  // namespace torvek::standin
