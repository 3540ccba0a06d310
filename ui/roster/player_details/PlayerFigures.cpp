/*
 * Turns a player's ratings, condition and statistics into chips, gauges and rows of figures. A
 * single table gives each statistic its label and two getters, one for the season and one for the
 * career, and Fill walks it along the column it is told to use. Both blocks therefore show the
 * same statistics in the same order. Gauges choose their icon and colour from a second table by
 * dividing the percentage into five bands.
 */
#include "ui/roster/player_details/PlayerFigures.h"

#include <algorithm>
#include <array>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballRatingHelper.h"
#include "engine/core/util/NumberExtensions.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

using Player = BasketballPlayer;
using Figure = double (Player::*)() const;

// The getters are member pointers of one type, so a new one must be const, take no arguments and
// return a double.
struct Statistic {
    const char* key;
    Figure season;
    Figure career;
    bool isPercentage = false;
};

// The order here is the order on the screen, and a row added here appears in both blocks.
constexpr Statistic STATISTICS[] = {
    {"player_stat_points", &Player::GetSeasonPtsPerGame, &Player::GetCareerPtsPerGame},
    {"player_stat_rebounds", &Player::GetSeasonReboundsPerGame, &Player::GetCareerReboundsPerGame},
    {"player_stat_assists", &Player::GetSeasonAssistsPerGame, &Player::GetAssistsPerGame},
    {"player_stat_fg", &Player::GetSeasonFieldGoalPercentage, &Player::GetCareerFieldGoalPercentage, true},
    {"player_stat_3fg", &Player::Get3SeasonFieldGoalPercentage, &Player::GetCareer3FieldGoalPercentage, true},
    {"player_stat_oreb", &Player::GetSeasonOffensiveReboundsPerGame, &Player::GetCareerOffensiveReboundsPerGame},
    {"player_stat_dreb", &Player::GetSeasonDefensiveReboundsPerGame, &Player::GetCareerDefensiveReboundsPerGame},
    {"player_stat_ft", &Player::GetSeasonFreeThrowPercentage, &Player::GetFreeThrowPercentage, true},
    {"player_stat_steals", &Player::GetSeasonStealsPerGame, &Player::GetStealsPerGame},
    {"player_stat_blocks", &Player::GetSeasonBlocksPerGame, &Player::GetBlocksPerGame},
    {"player_stat_efg", &Player::GetSeasonEffectiveFieldGoalPercentage, &Player::GetCareerEffectiveFieldGoalPercentage,
     true},
};

struct Mood {
    const char* glyph;
    QColor color;
};

// Runs from worst to best, as ConditionGauge uses the band as index. Morale draws on it as well as
// energy, and the two best bands differ by icon alone.
constexpr std::array<Mood, 5> EnergyImages{{{"sentiment_very_dissatisfied", ColorUtils::RedChipColor},
                                            {"sentiment_dissatisfied", ColorUtils::OrangeChipColor},
                                            {"sentiment_neutral", ColorUtils::YellowChipColor},
                                            {"sentiment_satisfied", ColorUtils::GreenChipColor},
                                            {"sentiment_very_satisfied", ColorUtils::GreenChipColor}}};

// The last parameter points to a field of Statistic, season or career, not to a getter.
void Fill(Rows& figures, const Player& player, Figure Statistic::*span) {
    figures.Clear();
    for (const Statistic& statistic : STATISTICS) {
        // First picks the getter from the row, then calls it on the player.
        const double value = (player.*(statistic.*span))();
        auto& cell = figures.Add<TextCell>();
        cell.Text.SetText(statistic.isPercentage ? NumberExtensions::ToDoublePercentageString(value)
                                                 : NumberExtensions::toSimplePercentageString(value));
        cell.Detail.SetText(QuorvelComponent::GetString(statistic.key));
    }
}

}  // namespace

void SkillChip::SetDetails(const std::string& text, int rating, bool over100, bool withRating) {
    StatsChip::SetDetails(text, rating, over100, withRating);
    Level.SetValue(std::max(rating, 1), 100);  // even the worst skill leaves a dot of its colour
    // The letter comes from the rating as given, without the minimum used for the bar: a 0 fills
    // the bar to 1 but is graded as 0.
    Grade.SetText(BasketballRatingHelper::GetRatingLetter(rating));
}

void ConditionGauge::SetValue(int percent) {
    // 45 / 20 gives 2, the middle mood. The limit of 99 keeps 100 in the last band, as 99 / 20 is
    // 4; 100 / 20 would be 5, past the end, and at() would throw. Negative values land in band 0.
    const Mood& mood = EnergyImages.at(std::clamp(percent, 0, 99) / 20);
    Glyph.SetText(mood.glyph);
    Level.SetValue(percent, 100);
    Level.SetColor(mood.color);
}

void PlayerStatsBlock::SetSeason(const BasketballPlayer& player) {
    Title.SetText(
        GetString(player.seasonGames > 0 ? "this_season_with_games" : "player_this_season", player.seasonGames));
    Fill(Figures, player, &Statistic::season);
    // The rows are filled all the same, so this label is what marks a season without games.
    NoGames.SetVisible(player.seasonGames <= 0);
    NoGames.SetText(GetString("player_no_game_this_season"));
}

void PlayerStatsBlock::SetCareer(const BasketballPlayer& player) {
    Title.SetText(GetString("player_career"));
    Fill(Figures, player, &Statistic::career);
    // Set outright, so a block that showed a season before does not keep its notice.
    NoGames.SetVisible(false);
}

}  // namespace torvek

#include "moc_PlayerFigures.cpp"
