/*
 * Puts together the opponent for a street game from its definition in the data. The definition's
 * type picks both the pool of players, in Candidates, and the name and colour, in EmptyTeam.
 * CanPlay counts that same pool, so what is offered and what CreateBlacktopTeam builds rest on one
 * rule. CreateBlacktopTeam then takes five from the pool and works on copies of them.
 */
#include "engine/basketball/match/BlacktopTeams.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

using TeamType = BlacktopTeam::TeamType;

constexpr int TEAM_SIZE = BasketballTeam::STARTERS_COUNT;
constexpr char PICKUP_TEAM_COLOR[] = "#FF5722";

BasketballPlayerList BenchOf(const BasketballTeam& team) {
    const BasketballPlayerList& roster = team.ListPlayers;
    // With fewer than five players, stepping TEAM_SIZE from the beginning would pass the end of
    // the list.
    if (std::ssize(roster) <= TEAM_SIZE) return {};
    return {roster.begin() + TEAM_SIZE, roster.end()};
}

// The coach's own players are left out by id, so that nobody meets himself on the court.
BasketballPlayerList LeaguePlayers(const BasketballSeason& season, const BasketballTeam& coachTeam, bool starsOnly) {
    return ListExtensions::Where(season.GetAllListPlayers(), [&](const auto& player) {
        const bool isStar = player->playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        return (isStar || !starsOnly) && !coachTeam.getPlayerById(player->id);
    });
}

// Legends are kept among the existing players under the free agents' name, and are matched by
// uniqueId, not by id. A listed id without a match only makes the result shorter, which CanPlay
// then notices.
BasketballPlayerList Legends(const std::vector<std::string>& legendIds) {
    const BasketballPlayerList legends = ListExtensions::GetValueOrDefault(
        BasketballDataContainer::Instance().getExistingPlayers(), std::string(SportsTeam::FREE_AGENTS_NAME));
    return ListExtensions::Where(
        legends, [&legendIds](const auto& legend) { return ListExtensions::Contains(legendIds, legend->uniqueId); });
}

BasketballPlayerList Candidates(const BasketballSeason& season, const BasketballTeam& coachTeam,
                                const BlacktopTeam& definition) {
    switch (definition.Type) {
        case TeamType::BENCH: return BenchOf(coachTeam);
        case TeamType::RANDOM: return LeaguePlayers(season, coachTeam, false);
        case TeamType::RANDOM_STARS: return LeaguePlayers(season, coachTeam, true);
        case TeamType::LEGENDS: return Legends(definition.ListLegendIds);
    }
    // Reached by a type outside the enum; the empty pool makes CanPlay say no.
    return {};
}

// Only LEGENDS takes its city, name and colour from the definition. For the other types those
// fields have no effect on the team built here.
std::shared_ptr<BasketballTeam> EmptyTeam(const BasketballTeam& coachTeam, const BlacktopTeam& definition) {
    switch (definition.Type) {
        case TeamType::BENCH: return std::make_shared<BasketballTeam>(coachTeam.city, "Bench", coachTeam.color);
        case TeamType::RANDOM: return std::make_shared<BasketballTeam>("League", "Ballers", PICKUP_TEAM_COLOR);
        case TeamType::RANDOM_STARS: return std::make_shared<BasketballTeam>("Team", "Stars", PICKUP_TEAM_COLOR);
        case TeamType::LEGENDS:
            return std::make_shared<BasketballTeam>(definition.City, definition.Name, definition.TeamColor);
    }
    return nullptr;
}

}  // namespace

void BlacktopTeam::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("City", City);
    field("Description", Description);
    field("Type", Type);
    field("Image", Image);
    field("ListLegendIds", ListLegendIds);
    field("TeamColor", TeamColor);
}

BlacktopTeams BlacktopTeams::Load() {
    return JsonConverter::FromResFile<BlacktopTeams>("Data/blacktop");
}

const BlacktopTeam* BlacktopTeams::GetTeamById(int id) const {
    const auto found = std::ranges::find(ListTeams, id, &BlacktopTeam::Id);
    // Points into ListTeams, so it is good only until that list changes or goes away.
    return found == ListTeams.end() ? nullptr : &*found;
}

bool BlacktopTeams::CanField(const BasketballTeam& coachTeam) {
    return std::ssize(coachTeam.ListPlayers) >= TEAM_SIZE;
}

bool BlacktopTeams::CanPlay(const BasketballSeason& season, const BasketballTeam& coachTeam,
                            const BlacktopTeam& blacktopTeam) {
    // The bench needs more than CanField does: a roster of eight leaves three candidates, so the
    // coach must have ten players before his bench can be met.
    return std::ssize(Candidates(season, coachTeam, blacktopTeam)) >= TEAM_SIZE;
}

std::shared_ptr<BasketballTeam> BlacktopTeams::CreateBlacktopTeam(const BasketballSeason& season,
                                                                  const BasketballTeam& coachTeam,
                                                                  const BlacktopTeam& blacktopTeam) {
    const auto team = EmptyTeam(coachTeam, blacktopTeam);
    if (!team) return nullptr;
    team->logo = coachTeam.logo;

    BasketballPlayerList candidates = Candidates(season, coachTeam, blacktopTeam);
    // Without the shuffle, Take would bring the same players each time. The bench keeps its roster
    // order, which puts the sixth to the tenth player on the court.
    if (blacktopTeam.Type == TeamType::RANDOM || blacktopTeam.Type == TeamType::RANDOM_STARS) {
        ListExtensions::Shuffle(candidates);
    }
    // Copied after the choice, so that only five are duplicated, and before CalculateBaseStats,
    // which would otherwise change the shared legends.
    BasketballPlayerList players = serial::DeepCopy(ListExtensions::Take(candidates, TEAM_SIZE));
    if (blacktopTeam.Type == TeamType::LEGENDS) {
        // The first five of a roster are its starters, slot by slot, and substitutions compare a
        // slot with Position, hence the order by position.
        players = ListExtensions::OrderBy(players, &BasketballPlayer::Position);
        for (const auto& legend : players) legend->CalculateBaseStats();
    }
    team->SetListPlayers(std::move(players));
    return team;
}

void BlacktopTeams::Fields(serial::Visitor& field) {
    field("ListTeams", ListTeams);
}

}  // namespace torvek
