/*
 * Creates and keeps the year's prospects and grades them for the draft board. GeneratePlayers
 * replaces the whole list and must do so before it asks Prospects for the result.
 */
#include "engine/basketball/market/BasketballDraftClass.h"

#include "engine/basketball/season/BasketballGenerator.h"
#include "engine/core/util/Numbers.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int QUALITY_PER_ROUND = 10;

}  // namespace

const serial::RecordType BasketballDraftClass::RECORD_TYPE =
    serial::RecordType::Of<BasketballDraftClass>("TorvekEngine20.Models.BasketballDraftClass");

PlayerList BasketballDraftClass::GeneratePlayers() {
    ListPlayers = BasketballGenerator::generateListPlayers(PROSPECTS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    return Prospects();
}

int BasketballDraftClass::GetDraftRating(const SportsPlayer& player) {
    return ToInt(player.DraftRating());
}

// The same player is a better pick the later he goes: a rating of 70 gives 70 in round 0 and 80 in
// round 1.
int BasketballDraftClass::getDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    return GetDraftRating(player) + QUALITY_PER_ROUND * draftRound;
}

void BasketballDraftClass::Fields(serial::Visitor& field) {
    DraftClass::Fields(field);
    field("ListPlayers", ListPlayers);
}

}  // namespace torvek
