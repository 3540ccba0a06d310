/*
 * Creates the year's rookies, and weighs a pick by the player's rating and the round in which he
 * went.
 */
#include "engine/football/draft/FootballDraftClass.h"

#include "engine/football/roster/FootballRatingHelper.h"
#include "engine/football/season/FootballGenerator.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int QUALITY_PER_ROUND = 20;

}  // namespace

const serial::RecordType FootballDraftClass::RECORD_TYPE =
    serial::RecordType::Of<FootballDraftClass>("TorvekEngine20.Models.FootballDraftClass");

// The new list has to be stored before Prospects reads it, or the caller would get the previous
// class.
PlayerList FootballDraftClass::GeneratePlayers() {
    ListPlayers = FootballGenerator::generateListPlayers(PLAYERS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    return Prospects();
}

int FootballDraftClass::GetDraftRating(const FootballPlayer& player) {
    return FootballRatingHelper::GetDraftRating(player);
}

// The same rating scores higher the later he is picked: a 60 gives 80 in round 1 and 120 in round
// 3.
int FootballDraftClass::getDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    return QUALITY_PER_ROUND * draftRound + GetDraftRating(dynamic_cast<const FootballPlayer&>(player));
}

void FootballDraftClass::Fields(serial::Visitor& field) {
    DraftClass::Fields(field);
    field("ListPlayers", ListPlayers);
}

}  // namespace torvek
