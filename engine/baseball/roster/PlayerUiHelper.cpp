/*
 * Turns a player's level, role and hand into display words by picking keys and array entries from
 * the string provider. The role comes from the object's dynamic type and flags, so callers can
 * pass a plain BaseballPlayer.
 */
#include "engine/baseball/roster/PlayerUiHelper.h"

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/baseball/roster/ProdigyTalent.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Strings.h"

namespace torvek::PlayerUiHelper {
namespace {

std::string BatterPositionLabel(const IStringProvider& provider, const std::string& letters) {
    // The two arrays must run in parallel: an acronym found at index 5 takes the sixth name. A
    // change to one needs the same change in the other.
    const int index = ListExtensions::IndexOf(provider.getStringArray("batter_positions_acronyms"), letters);
    return provider.getStringArray("batter_positions").at(index);
}

bool IsLeftHanded(const BaseballPlayer& player) {
    // Whatever isn't HAND_LEFT is labelled right-handed by the callers.
    return player.hand == BaseballPlayer::HAND_LEFT;
}

}  // namespace

std::string GetLevelAndPositionLabel(const IStringProvider& provider, const BaseballPlayer& player) {
    // The level is used directly as an index, so the array needs an entry for each level in use.
    const std::string& level = provider.getStringArray("player_level").at(player.playerLevel);
    return level + " " + GetPlayerPositionLabel(provider, player);
}

std::string GetPlayerPositionLabel(const IStringProvider& provider, const BaseballPlayer& player) {
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    if (!pitcher) return BatterPositionLabel(provider, player.GetPositionLetter());
    // Tested before IsCloser, so a starter is never labelled a closer.
    if (pitcher->isStarter) return provider.getString("starter");
    return provider.getString(pitcher->IsCloser() ? "closer" : "reliever");
}

std::string GetPlayerPositionLabel(const IStringProvider& provider, const ProdigyTalent& character) {
    // A prodigy has no role flag; as a pitcher he is a starter.
    return character.IsPitcher() ? provider.getString("starter") : BatterPositionLabel(provider, character.Position);
}

std::string GetHandLabel(const IStringProvider& provider, const BaseballPlayer& player) {
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    // Switch hitting takes precedence over the stored hand, and a pitcher skips this test because
    // the cast gives null.
    if (batter && batter->IsSwitchHitter) return provider.getString("switch_hitter");
    return provider.getString(IsLeftHanded(player) ? "left_hand" : "right_hand");
}

std::string GetHandLabelAcronym(const IStringProvider& provider, const BaseballPitcher& pitcher) {
    return provider.getString(IsLeftHanded(pitcher) ? "left_hand_pitcher" : "right_hand_pitcher");
}

std::string GetHandLabelRegularAcronym(const IStringProvider& provider, const BaseballPlayer& player) {
    return provider.getString(IsLeftHanded(player) ? "left_hand_acronym" : "right_hand_acronym");
}

std::string FormatInningsPitcher(double innings) {
    return Strings::formatInningsPitcher(innings);
}

}  // namespace torvek::PlayerUiHelper
