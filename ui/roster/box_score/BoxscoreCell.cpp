/*
 * Fills one player's row of the box score and tells whether his figures stand out. SetPlayer has
 * to come first: it stores the player, writes the fixed labels and puts in blank figures.
 * UpdateStats can then run as often as the figures change, and it ends with the stamina bar, which
 * is read from the stored player and not from the stats.
 */
#include "ui/roster/box_score/BoxscoreCell.h"

#include <utility>

#include "engine/basketball/match/BasketGameStats.h"
#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/util/Require.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

constexpr QColor StarterBackgroundColor{0x15, 0x1a, 0x25};

// With fewer shots than this the percentage is ignored, so a single miss makes nobody cold.
constexpr int TELLING_ATTEMPTS = 6;
constexpr float HOT_SHOOTING = 0.6F;
constexpr float COLD_SHOOTING = 0.33F;
constexpr int HOT_REBOUNDS_PER_QUARTER = 5;
constexpr int HOT_ASSISTS_PER_QUARTER = 4;

constexpr double SPENT_STAMINA = 0.2;
constexpr double LOW_STAMINA = 0.45;

}  // namespace

std::string BoxscoreCell::NameWithPosition(const BasketballPlayer& player, const std::vector<std::string>& positions) {
    // Position is an index into the list, and at() throws if the list is too short for it.
    return StringExtensions::format("{0} ({1})", player.name, positions.at(player.Position));
}

// Rebounds and assists are measured against the quarter, shooting is not: in quarter 3 it takes 15
// rebounds or 12 assists. One of the three is enough, so a poor shooter with many rebounds can be
// hot here and cold in IsPlayerCold too.
bool BoxscoreCell::IsPlayerHot(const BasketGameStats& stats, int quarter) {
    return (stats.GetFieldGoalsAttempts() >= TELLING_ATTEMPTS && stats.GetFieldGoalPercentage() >= HOT_SHOOTING) ||
           stats.ReboundsMade() >= HOT_REBOUNDS_PER_QUARTER * quarter ||
           stats.assists >= HOT_ASSISTS_PER_QUARTER * quarter;
}

bool BoxscoreCell::IsPlayerCold(const BasketGameStats& stats) {
    return stats.GetFieldGoalsAttempts() >= TELLING_ATTEMPTS && stats.GetFieldGoalPercentage() < COLD_SHOOTING;
}

void BoxscoreCell::SetPlayer(std::shared_ptr<BasketballPlayer> player, const std::vector<std::string>& positions,
                             bool isStarter) {
    Player = std::move(player);
    PlayerName.SetText(NameWithPosition(Require(Player, "the row's player"), positions));
    PlayerJersey.SetText(Player->JerseyNumber);
    if (isStarter) CellBackground.SetColor(StarterBackgroundColor);
    // Player must be stored by now, because UpdateStats goes on to read his energy.
    UpdateStats(BasketGameStats(), false);
}

void BoxscoreCell::UpdateStats(const BasketGameStats& stats, bool isPlaying) {
    PlayerPoints.SetText(stats.PointsMade());
    PlayerRebounds.SetText(stats.ReboundsMade());
    PlayerAssists.SetText(stats.assists);
    PlayerFg.SetText(StringExtensions::format("{0}/{1}", stats.GetFieldGoals(), stats.GetFieldGoalsAttempts()));
    IsPlaying.SetOn(isPlaying);
    UpdateStamina();
}

void BoxscoreCell::UpdateStamina() {
    const double stamina = static_cast<double>(Player->GameEnergy) / Player->GameEnergyCeiling();
    PlayerStamina.SetValue(stamina);
    // The limits belong to the better colour: exactly 0.2 is orange and exactly 0.45 is green.
    PlayerStamina.SetColor(stamina < SPENT_STAMINA ? ColorUtils::RedChipColor
                           : stamina < LOW_STAMINA ? ColorUtils::OrangeChipColor
                                                   : ColorUtils::GreenChipColor);
}

}  // namespace torvek

#include "moc_BoxscoreCell.cpp"
