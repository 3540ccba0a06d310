/*
 * Fills one cell of the saga map from the level, the map and the user's progression. SetLevel may
 * be called again on the same cell to refresh it, and builds its texts with two static helpers
 * that depend only on their arguments.
 */
#include "ui/online/saga/MpSagaLevelCell.h"

#include "engine/basketball/match/BasketGameConfig.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "online/saga/MpSagaMap.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

void MpSagaLevelCell::SetLevel(const BasketballTeam& coachTeam, const GlobalPlayerProfile& userProfile,
                               const MpSagaMap& map, const MpSagaMapLevel& level, int levelIndex,
                               const std::vector<int>& mapStarsProgression) {
    // Only the address is kept, so the level has to outlive the cell. The profile's
    // SagaProgression is read without a check and must exist by now.
    Level = &level;
    const SagaProgression& progression = *userProfile.SagaProgression;
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(level.TeamLogo));
    LevelName.SetText(level.GetCompleteTeamName());
    Modifiers.SetText(GetModifiersLabel(level.GameConfig));
    // Both ids must match, since a level id alone does not say which map it belongs to.
    const bool isBeingPlayed = progression.CurrentSagaMapId == map.Id && progression.CurrentSagaMapLevelId == level.Id;
    Progression.SetText(isBeingPlayed ? GetProgressionLabel(coachTeam, progression, level) : "");
    // Stars are looked up by the level's id, not by its place in the list. A negative id becomes a
    // huge unsigned number, so the one bound check covers both ends and gives 0 stars.
    const auto id = static_cast<std::size_t>(level.Id);
    const int stars = id < mapStarsProgression.size() ? mapStarsProgression[id] : 0;
    Stars.SetValue(stars, SagaProgression::MAX_STARS);
    // Opens each level up to the current one: with a current level of 3, indexes 0 to 3 can be
    // tapped and 4 is dimmed.
    const bool isEnabled = progression.CurrentSagaMapLevelId >= levelIndex;
    Button.SetEnabled(isEnabled);
    SetOpacity(isEnabled ? 1 : DISABLED_ALPHA);
    LogoBackground.SetColor(ColorUtils::ParseColor(level.TeamColor));
    BossMark.SetVisible(level.IsBossLevel());
}

std::string MpSagaLevelCell::GetModifiersLabel(const BasketGameConfig& config) {
    std::vector<std::string_view> keys;
    if (config.IsStreetGame) keys.push_back("saga_modifiers_blacktop");
    // Hard mode takes precedence, so a config with both flags set lists only the hard label.
    if (config.IsHardMode) {
        keys.push_back("saga_modifiers_hard");
    } else if (config.IsExtremeMode) {
        keys.push_back("saga_modifiers_extreme");
    }
    if (!config.AreThreePointersAllowed) keys.push_back("saga_modifiers_no_threes");
    if (config.IsFourPointsBonusEnabled) keys.push_back("saga_modifiers_four_pointers");
    if (config.IsDunkBonusEnabled) keys.push_back("saga_modifiers_dunks");
    if (config.IsRookieFriday) keys.push_back("saga_modifiers_rookies");
    if (config.IsSuperBlockEnabled) keys.push_back("saga_modifiers_blocks");
    if (config.IsSuperStealEnabled) keys.push_back("saga_modifiers_steals");
    std::string text;
    for (const std::string_view key : keys) text += (text.empty() ? "" : ", ") + GetString(key);
    return text;
}

// The leader is named first with the larger count, whichever side leads: 2 wins to 1 loss passes
// the coach's team, 2, 1, and 1 to 2 passes the level's team, 2, 1.
std::string MpSagaLevelCell::GetProgressionLabel(const BasketballTeam& coachTeam,
                                                 const SagaProgression& sagaProgression, const MpSagaMapLevel& level) {
    const int wins = sagaProgression.CurrentSeriesWins;
    const int losses = sagaProgression.CurrentSeriesLoses;
    if (wins > losses) return GetString("mp_saga_series_progression", coachTeam.name, wins, losses);
    if (losses > wins) return GetString("mp_saga_series_progression", level.TeamName, losses, wins);
    // The counts are equal from here on, so zero wins also means zero losses and a series not yet
    // begun; 1 to 1 goes to the tied text, which needs one number.
    if (wins == 0) return GetString("mp_saga_ready_to_play");
    return GetString("mp_saga_series_progression_tied", wins);
}

}  // namespace torvek

#include "moc_MpSagaLevelCell.cpp"
