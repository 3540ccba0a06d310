/*
 * Draws one player as a row of five skill columns, and the header over those columns. The row and
 * the header take the same StatsDisplay, which FavoriteOf reads from the profile and PickDisplay
 * stores there, and a list must give both the same value for headings and figures to agree.
 * SetPlayer comes first on a row, because it hides the buttons and the offer mark that the other
 * methods then switch on.
 */
#include "ui/roster/lineup/LineupCell.h"

#include <array>
#include <utility>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballRatingHelper.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/Require.h"
#include "ui/kit/overlays/GenericStringPickerPopup.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/widgets/StatsChip.h"

namespace torvek {
namespace {

using namespace BasketballRatingHelper;
using StringExtensions::format;

// The order of the keys is the order of the columns, shared with GradesOf, StatisticsOf and the
// StatsLabels array in SetPlayer. Both key arrays need the same length, or the conditional in
// SetDisplay no longer compiles.
constexpr std::array GRADE_KEYS{"draft_shooting_short", "draft_3shooting_short", "draft_rebounds_short",
                                "draft_passing_short", "lineup_defense"};
constexpr std::array STATISTIC_KEYS{"lineup_ppg", "lineup_3fg", "lineup_rpg", "lineup_apg", "lineup_defense"};

// The last column is a rating here too, but as a number and from GetDefenseRating, whereas
// GradesOf uses the rating with training. The two displays can thus rank defenders differently.
std::array<std::string, 5> StatisticsOf(const BasketballPlayer& player) {
    return {format("{0:0.0}", player.GetSeasonPtsPerGame()), format("{0:0.00}", player.Get3SeasonFieldGoalPercentage()),
            format("{0:0.0}", player.GetSeasonReboundsPerGame()), format("{0:0.0}", player.GetSeasonAssistsPerGame()),
            std::to_string(GetDefenseRating(player))};
}

}  // namespace

std::array<std::string, 5> LineupCell::GradesOf(const BasketballPlayer& player) {
    return {GetRatingLetter(GetShootingRating(player)), GetRatingLetter(Get3PtsShootingRating(player)),
            GetRatingLetter(GetReboundsRating(player)), GetRatingLetter(GetPassingRating(player)),
            GetRatingLetter(GetDefenseRatingWithTraining(player))};
}

void LineupCell::SetPlayer(const BasketballPlayer& player, const QColor& color, bool isRosterMode,
                           StatsDisplay statsDisplay) {
    PlayerPositionLabel.SetText(GetStringArray("player_positions_acronyms").at(player.Position));
    PlayerPositionLabel.SetColor(ColorUtils::Legible(color));
    PlayerName.SetText(player.name);
    // Every extra starts hidden, so a list enables what it needs after this call. Calling
    // EnableSwapButton, EnableClearButton or MarkPendingOffer before SetPlayer would have no
    // visible effect.
    SwapButton.SetVisible(false);
    ClearButton.SetVisible(false);
    OfferMark.SetVisible(false);

    if (!isRosterMode) {
        const std::string level = GetStringArray("player_level").at(player.playerLevel);
        PlayerDetail.SetText(
            GetString(player.IsInjured() ? "lineup_injured" : "lineup_age_and_level", player.age, level));
        // The colour is set only for the special case, here and for an expiring contract below.
        // Otherwise the label keeps the colour it has, which suits lists that add a new cell for
        // each player.
        if (player.IsInjured()) PlayerDetail.SetColor(ColorUtils::RedChipColor);
    } else if (const auto& contract = player.currentContract) {
        PlayerDetail.SetText(
            GetString("roster_batter_name_formatter", player.contractFormatted(), contract->remainingDuration));
        if (player.isContractSoonExpiring()) PlayerDetail.SetColor(ColorUtils::OrangeChipColor);
    } else {
        // Without a contract, as for a free agent, the line shows the price he asks for.
        PlayerDetail.SetText(GetString("roster_asks_for", player.GetPlayerPrice()));
    }

    const bool showsGrades = statsDisplay == StatsDisplay::Grades;
    const auto texts = showsGrades ? GradesOf(player) : StatisticsOf(player);
    const std::array<Label*, 5> StatsLabels{&Shooting, &Threes, &Rebounds, &Passing, &Defense};
    for (std::size_t column = 0; column < texts.size(); ++column) {
        StatsLabels[column]->SetText(texts[column]);
        // Grades are coloured by their letter. Plain statistics get a default QColor, which is an
        // invalid colour and so carries no tint of its own.
        StatsLabels[column]->SetColor(showsGrades ? LetterChip::ColorOf(texts[column]) : QColor());
    }
}

void LineupCell::MarkPendingOffer(const BasketballPlayer& player, const SportsTeam& coachTeam) {
    const bool isPending = player.hasAlreadyReceivedOfferFromTeam(coachTeam.id);
    OfferMark.SetVisible(isPending);
    if (!isPending) return;
    OfferMark.SetText(GetString("lineup_offer_made"));
    OfferMark.SetColor(ColorUtils::GreenChipColor);
}

void LineupCell::EnableSwapButton(std::function<void()> handler) {
    onSwap = std::move(handler);
    SwapButton.SetVisible(true);
}

void LineupCell::EnableClearButton(std::function<void()> handler) {
    onClear = std::move(handler);
    ClearButton.SetVisible(true);
}

// The profile stores the enum's number, 0 for Grades and 1 for GeneralStats. Reordering the enum
// would change the meaning of profiles already saved.
StatsDisplay StatsHeader::FavoriteOf(const PlayerProfile& profile) {
    return static_cast<StatsDisplay>(profile.FavoriteStatsDisplay);
}

Task<> StatsHeader::PickDisplay(GenericStringPickerPopup* popup) {
    auto choosing =
        popup->Show(GetString("lineup_batters_stats_display"), GetStringArray("lineup_batters_stats_options"));
    const int choice = co_await choosing;
    if (choice == GenericStringPickerPopup::NOTHING_SELECTED) co_return;
    // The index of the picked option is stored as it is, so the options in
    // lineup_batters_stats_options must follow the order of StatsDisplay. The lists are not
    // redrawn from here: the caller awaits this task and then does it.
    Require(DataContainer::Instance().GetPlayer(), "the coach's profile").FavoriteStatsDisplay = choice;
    DataContainer::Instance().SavePlayer();
}

void StatsHeader::SetDisplay(StatsDisplay statsDisplay) {
    StatsHeaderLabels.Clear();
    for (const char* key : statsDisplay == StatsDisplay::Grades ? GRADE_KEYS : STATISTIC_KEYS) {
        StatsHeaderLabels.Add<Label>().SetText(GetString(key));
    }
}

}  // namespace torvek

#include "moc_LineupCell.cpp"
