/*
 * Moves a college program through its career: coaches come and go, leagues change, and prospects
 * are ranked and shaped. Dismissing a coach resets what was tied to him, and demotion includes a
 * dismissal. OnListPlayersGenerated must run on a draft class before GetPlayerUniversityRanking
 * can find its players.
 */
#include "engine/core/model/UniversityData.h"

#include <algorithm>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MAX_STARTING_COACH_YEARS = 5;
// Ranks count from 0, so this is eleventh place.
constexpr int RANKING_AFTER_PROMOTION = 10;

}  // namespace

const serial::RecordType UniversityData::RECORD_TYPE =
    serial::RecordType::Of<UniversityData>("TorvekEngine20.Models.UniversityData");

UniversityData::UniversityData(int id, std::string coachName, int ranking, bool isFirstLeague)
    : Id(id),
      CoachName(std::move(coachName)),
      IsInFirstLeague(isFirstLeague),
      CoachYearAtUniversity(RandomExtension::NextInt(1, MAX_STARTING_COACH_YEARS)),
      Ranking(ranking) {
    // The first coach starts with some years already served, while a successor starts at 0 in
    // FireCoach.
    DrawStrategies();
}

// From the first four in every sport, on purpose, though baseball knows seven.
void UniversityData::DrawStrategies() {
    // The two draws are independent, so both strategies can be the same.
    FirstStrategy = RandomExtension::NextInt(STRATEGY_SHOOTING, STRATEGY_DEFENSE);
    SecondStrategy = RandomExtension::NextInt(STRATEGY_SHOOTING, STRATEGY_DEFENSE);
}

void UniversityData::SetFriendship(int newFriendship) {
    friendship = std::clamp(newFriendship, 0, MAX_FRIENDSHIP);
}

void UniversityData::ReinitRankingPoints() {
    // Clears the counters of the period but leaves Ranking, which is a separate value.
    RankingPoints = 0;
    DraftedPlayers = 0;
}

void UniversityData::FireCoach(std::string newCoachName) {
    CoachName = std::move(newCoachName);
    CoachYearAtUniversity = 0;
    friendship = 0;
    // In baseball the program keeps its strategies when the coach changes; elsewhere the new coach
    // brings a fresh pair.
    if (DataContainer::Instance().Type != GameType::Baseball) DrawStrategies();
}

// The coach, his years, the friendship and the strategies all survive a promotion.
void UniversityData::PromoteToNewLeague() {
    IsInFirstLeague = true;
    Ranking = RANKING_AFTER_PROMOTION;
}

void UniversityData::DemoteToSecondLeague(std::string newCoachName) {
    IsInFirstLeague = false;
    FireCoach(std::move(newCoachName));
}

void UniversityData::ApplySpecialtiesOnPlayer(SportsPlayer& player) const {
    if (!IsInFirstLeague) return;
    // If both strategies are equal, the player receives that specialty twice.
    player.ApplyUniversitySpecialty(FirstStrategy);
    player.ApplyUniversitySpecialty(SecondStrategy);
}

void UniversityData::OnListPlayersGenerated(const PlayerList& listPlayers) {
    const PlayerList own =
        ListExtensions::Where(listPlayers, [this](const auto& player) { return player->universityId == Id; });
    const PlayerList ranked = ListExtensions::OrderByDescending(own, [](const auto& player) {
        // The program misjudges a rating by up to 5 percent either way: an 80 counts as 76 to 84,
        // so it may be placed behind a 78.
        const double misjudgement = RandomExtension::NextDouble(0.95, 1.05);
        return player->DraftRating() * misjudgement;
    });
    // Each draft class replaces the last one. Only ids are kept, so the ranking does not hold on
    // to the players.
    listUniversityRankedPlayers.clear();
    for (const auto& player : ranked) listUniversityRankedPlayers.push_back(player->id);
}

int UniversityData::GetPlayerUniversityRanking(const SportsPlayer& player) const {
    return ListExtensions::IndexOf(listUniversityRankedPlayers, player.id);
}

void UniversityData::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("CoachName", CoachName);
    field("OverrideName", OverrideName);
    field("OverrideDescription", OverrideDescription);
    field("IsInFirstLeague", IsInFirstLeague);
    field("CoachYearAtUniversity", CoachYearAtUniversity);
    field("friendship", friendship);
    field("RankingPoints", RankingPoints);
    field("Ranking", Ranking);
    field("DraftedPlayers", DraftedPlayers);
    field("FirstStrategy", FirstStrategy);
    field("SecondStrategy", SecondStrategy);
    field("listUniversityRankedPlayers", listUniversityRankedPlayers);
    field.JsonOnly("Friendship", friendship);
}

}  // namespace torvek
