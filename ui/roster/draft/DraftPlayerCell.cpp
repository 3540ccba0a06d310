/*
 * Shows one prospect of the draft with his college, his rating and a chip for each skill, and
 * passes taps on to a listener. SetPlayer stores what the handlers later need: the listener, the
 * player and whether it is draft day. That last flag decides what a tap on the row means: a star
 * before draft day, a choice of player on it. The row flips its own star, and the listener is left
 * to record it.
 */
#include "ui/roster/draft/DraftPlayerCell.h"

#include <utility>

#include "engine/basketball/market/BasketballDraftClass.h"
#include "engine/basketball/roster/BasketballRatingHelper.h"
#include "engine/basketball/roster/PlayerUiHelper.h"
#include "engine/core/DataContainer.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/theme/ColorUtils.h"

namespace torvek {
namespace {

struct Skill {
    const char* key;
    int (*rate)(const BasketballPlayer&);
};

// The chips appear in this order. A new skill needs only a text key and a function that rates a
// player.
constexpr Skill SKILLS[] = {{"draft_shooting_short", BasketballRatingHelper::GetShootingRating},
                            {"draft_rebounds_short", BasketballRatingHelper::GetReboundsRating},
                            {"draft_passing_short", BasketballRatingHelper::GetPassingRating},
                            {"lineup_defense", BasketballRatingHelper::GetDefenseRating}};

}  // namespace

void DraftPlayerCell::SetPlayer(IDraftPlayerCellListener* newListener, std::shared_ptr<BasketballPlayer> player,
                                bool isFavorite, bool isRevealed, bool isOnDraftDay) {
    // The row does not own the listener, which must outlive it or be replaced. It is stored first
    // because the star's visibility depends on it.
    listener = newListener;
    Player = std::move(player);
    isDraftDay = isOnDraftDay;
    FavoriteButton.SetOn(isFavorite);
    FavoriteButton.SetVisible(listener != nullptr);

    const IStringProvider& strings = DataContainer::Instance().GetStringProvider();
    const UniversityMetadata* college = UniversityEngine::GetInstance().GetMetadataById(Player->universityId);
    PlayerName.SetText(Player->name + " - " + PlayerUiHelper::GetPlayerPositionLabel(strings, *Player));
    PlayerUniversity.SetText(
        GetString("draft_player_subtitle_formatter", Require(college, "the prospect's college").Name, Player->age));
    // Until the prospect is revealed only the overall rating is held back; ShowSkills still shows
    // his letters.
    RatingLabel.SetText(isRevealed ? GetString("draft_rating_formatter", BasketballDraftClass::GetDraftRating(*Player))
                                   : GetString("draft_rating_unknown"));
    RatingLabel.SetColor(isRevealed ? ColorUtils::LeagueGoldColor : ColorUtils::TextColor);
    ShowSkills();
}

void DraftPlayerCell::ShowSkills() {
    // A row may be given another player, and his chips must replace the old ones.
    StatsChips.Clear();
    for (const Skill& skill : SKILLS) {
        const int rating = skill.rate(*Player);
        const std::string text = GetString(skill.key) + ": " + BasketballRatingHelper::GetRatingLetter(rating);
        StatsChips.Add<StatsChip>().SetDetails(text, rating, true, false);
    }
}

void DraftPlayerCell::OnPlayerClick() {
    // Before draft day there is nothing to choose, so the whole row works as the star button.
    if (!isDraftDay) return OnFavoriteClick();
    if (listener) listener->OnPlayerClick(Player);
}

void DraftPlayerCell::OnFavoriteClick() {
    // The star changes here at once, so the listener does not have to rebuild the list to show it.
    FavoriteButton.flip();
    if (listener) listener->OnFavoriteClick(*Player);
}

void DraftPlayerCell::OnUniversityClick() {
    HostScreen().LoadScreen("Clubhouse/University", UniversityArgs{Player->universityId});
}

}  // namespace torvek

#include "moc_DraftPlayerCell.cpp"
