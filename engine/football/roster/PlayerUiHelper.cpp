/*
 * Uses a player's stored level and position codes as indexes into word lists, given by the caller
 * or fetched from the provider; at() throws std::out_of_range when a list has no entry for the
 * code.
 */
#include "engine/football/roster/PlayerUiHelper.h"

#include "engine/core/services/IStringProvider.h"
#include "engine/football/roster/FootballPlayer.h"

namespace torvek::PlayerUiHelper {

std::string GetLevelAndPositionLabel(const FootballPlayer& player, const std::vector<std::string>& positions,
                                     const std::vector<std::string>& levels) {
    return levels.at(player.playerLevel) + " " + positions.at(player.playerPosition);
}

std::string GetPlayerPositionLabel(const IStringProvider& provider, const FootballPlayer& player) {
    return provider.getStringArray("player_positions").at(player.playerPosition);
}

}  // namespace torvek::PlayerUiHelper
