/*
 * Turns a player's numeric level and position into words by using them as zero-based indexes into
 * lists of labels; an index outside its list throws std::out_of_range.
 */
#include "engine/basketball/roster/PlayerUiHelper.h"

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/services/IStringProvider.h"

namespace torvek::PlayerUiHelper {

std::string GetLevelAndPositionLabel(const BasketballPlayer& player, const std::vector<std::string>& positions,
                                     const std::vector<std::string>& levels) {
    return levels.at(player.playerLevel) + " " + positions.at(player.Position);
}

std::string GetPlayerPositionLabel(const IStringProvider& provider, const BasketballPlayer& player) {
    return provider.getStringArray("player_positions").at(player.Position);
}

}  // namespace torvek::PlayerUiHelper
