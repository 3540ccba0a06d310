/*
 * Looks up one player and paints his card, condition, skills, awards and statistics, together with
 * the buttons and menu entries that his situation allows. A forward visit runs Open, which turns
 * the arguments into a team, a player and a set of flags; UpdateUi then paints from those fields
 * alone. Coming back skips Open and repaints the player already held. The click handlers share the
 * same fields, so one that changes them must repaint what depends on them.
 */
#include "ui/roster/player_details/PlayerDetailsScreen.h"

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/roster/BasketballRatingHelper.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/basketball/CoachRoster.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "ui/kit/theme/Markup.h"

namespace torvek {

// SearchScreen::SelectPlayer loads the screen by this very string, so the two must stay equal.
REGISTER_SCREEN(PlayerDetailsScreen, "PlayerDetailsScreen");

std::string_view PlayerDetailsScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_PLAYER_DETAILS;
}

// With no player to show, the screen closes itself instead of painting, since UpdateUi needs one.
// On a return the arguments are not read again, so a move to or from the farm made here in the
// meantime stays in isMinorTeam.
void PlayerDetailsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (const auto* details = args.As<PlayerDetailsArgs>(); details && !fromBack) Open(*details);
    selectedPlayer ? UpdateUi() : FinishSoon();
}

// The order counts: FindPlayer reads isMinorTeam, isHof and selectedTeam, and isEditable is built
// from the flags above it. An unknown team ends the method before its id is read.
void PlayerDetailsScreen::Open(const PlayerDetailsArgs& args) {
    isFreeAgent = args.IsFreeAgents;
    isMinorTeam = args.IsMinorTeam;
    // The farm wins when both flags are passed, so the two are never true together after this.
    isHof = args.IsHof && !isMinorTeam;
    // For free agents the TeamId in the arguments is ignored.
    selectedTeam = isFreeAgent ? season->GetFreeAgentsTeam() : season->getTeamById(args.TeamId);
    if (!selectedTeam) return;

    selectedPlayer = FindPlayer(args.PlayerId);
    isPlayerTeam = selectedTeam->id == coachTeam->id;
    isGameInProgress = HasGameInProgress();
    isEditable = !isGameInProgress && isPlayerTeam && !isHof;
    // The dialog changes the player by itself; this callback is how the card and the hint learn of
    // his new name.
    PlayerRenameDialog.onRenamed = [this] { UpdateUi(); };
}

// Searches one of three places: the farm, the team's own players or the hall of fame kept under
// the team's id. The hall's list holds players of a general type, so the cast gives null for one
// who is not a BasketballPlayer.
std::shared_ptr<BasketballPlayer> PlayerDetailsScreen::FindPlayer(const std::string& playerId) const {
    if (isMinorTeam) return DataContainer::Instance().getMinorTeam<BasketballMinorTeam>()->GetPlayerById(playerId);
    if (!isHof) return selectedTeam->getBasketballPlayerById(playerId);

    const PlayerList hall = ListExtensions::GetValueOrDefault(season->mapHallOfFame, selectedTeam->id);
    return std::dynamic_pointer_cast<BasketballPlayer>(FindById(hall, playerId));
}

BasketballPlayer& PlayerDetailsScreen::Player() const {
    return Require(selectedPlayer, "the player to show");
}

// Asks the engine each time instead of keeping a flag, so the menu's text is right as soon as it
// is set again.
bool PlayerDetailsScreen::IsFavorite() const {
    return PlayerGoalsEngine::GetInstance().GetFavoritePlayerId() == Player().id;
}

// Reads selectedTeam without a check: Open reaches the player only once it has a team.
void PlayerDetailsScreen::UpdateUi() {
    const BasketballPlayer& player = Player();
    Card.SetPlayer(player, *selectedTeam);
    Morale.SetValue(player.morale);
    Energy.SetValue(player.energy);
    InjuryStatus.SetVisible(player.IsInjured());
    InjuryStatus.SetText(GetString("status_injured", player.InjuryDays));
    // The coach can type a name in the rename dialog, so it is escaped before it goes into text
    // that may be read as markup.
    FavoritePlayerHint.SetText(GetString("favorite_player_hint", Markup::Escape(player.name)));
    SeasonStats.SetSeason(player);
    SeasonStats.SetVisible(!isFreeAgent);
    CareerStats.SetCareer(player);
    CareerStats.SetVisible(!player.IsRookie());

    UpdateSkillsUi();
    UpdateAwardsUi();
    UpdateButtonsUi();
    SetGameMenuOptions();
}

void PlayerDetailsScreen::UpdateSkillsUi() {
    using namespace BasketballRatingHelper;
    const auto add = [this](std::string_view key, int rating, bool withRating) {
        Skills.Add<SkillChip>().SetDetails(GetString(key), rating, true, withRating);
    };
    // Rows are added, not replaced, and UpdateUi runs many times on one screen; without this the
    // five chips would pile up.
    Skills.Clear();
    add("draft_shooting", GetShootingRating(Player()), false);
    add("draft_3shooting", Get3PtsShootingRating(Player()), false);
    add("draft_rebounds", GetReboundsRating(Player()), false);
    add("draft_passing", GetPassingRating(Player()), false);
    // Defense alone passes true for withRating, and its figure comes from the variant with
    // training, which is why UpdateUi must follow a defense training.
    add("draft_defense", GetDefenseRatingWithTraining(Player()), true);
}

void PlayerDetailsScreen::UpdateAwardsUi() {
    AwardsContainer.Clear();
    for (const std::string& title : PlayerCard::GetListTitlesToDisplay(Player())) {
        AwardsContainer.Add<AwardChipCell>().SetAward(title);
    }
}

// A game in progress or a hall of fame player takes away all but the info button, which follows
// its own rule. For the coach's own player in the offseason, with no game on, the info, menu and
// extension buttons show; trade and extension exclude each other through isPlayerTeam.
void PlayerDetailsScreen::UpdateButtonsUi() {
    const bool canAct = !isGameInProgress && !isHof;
    InfoButton.SetVisible(!isFreeAgent && !isHof);
    MenuButton.SetVisible(canAct);
    FreeAgentButton.SetVisible(canAct && isFreeAgent);
    TradeButton.SetVisible(canAct && !isPlayerTeam && !isFreeAgent && season->areTradesOpen());
    ExtensionButton.SetVisible(canAct && isPlayerTeam && season->isOffseason);
}

void PlayerDetailsScreen::SetGameMenuOptions() {
    const BasketballPlayer& player = Player();
    // Training also serves players on the farm, while being sent down, released or made the
    // favorite asks for a place on the main roster.
    const bool isOnRoster = isEditable && !isMinorTeam;
    TrainingEntry.SetVisible(isEditable);
    DefenseTrainingEntry.SetVisible(isEditable && !player.HasTrainedDefense);
    FavoritePlayerEntry.SetVisible(isOnRoster && CoachRoster::CanBeFavorite(*coachTeam, player));
    FavoritePlayerEntry.SetText(GetString(IsFavorite() ? "favorite_player_title" : "favorite_player_make"));
    // Not tied to isEditable, since another team's player may be renamed too.
    RenameEntry.SetVisible(!isGameInProgress && !isMinorTeam && !isFreeAgent);
    WatchListEntry.SetText(GetString(CoachRoster::IsWatched(player) ? "remove_watch_list" : "add_watch_list"));
    SendMinorTeamEntry.SetVisible(isOnRoster);
    RecallMinorTeamEntry.SetVisible(isEditable && isMinorTeam);
    ReleaseEntry.SetVisible(isOnRoster && player.isReadyForRetirement());
    DebugEntry.SetVisible(Logger::canLog);
}

void PlayerDetailsScreen::OnSeasonFgClick() {
    ToastWithTranslation("player_fg_season_details", Player().SeasonFieldGoalsMade, Player().SeasonFieldGoalsAttempts);
}

void PlayerDetailsScreen::OnSeason3FgClick() {
    ToastWithTranslation("player_3fg_season_details", Player().Season3FieldGoalsMade,
                         Player().Season3FieldGoalsAttempts);
}

void PlayerDetailsScreen::OnCareerFgClick() {
    ToastWithTranslation("player_fg_career_details", Player().GetCareerPointsMade() + Player().GetSeasonPointsMade());
}

void PlayerDetailsScreen::OnEnergyClick() {
    ToastWithTranslation("energy_hint", Player().energy);
}

void PlayerDetailsScreen::OnMoraleClick() {
    ToastWithTranslation("moral_s_hint", Player().morale);
}

void PlayerDetailsScreen::OnInjuriesClick() {
    ToastWithTranslation("status_injured_help", Player().name, Player().InjuryDays);
}

void PlayerDetailsScreen::ShowDebugInfo() {
    const BasketballPlayer& player = Player();
    // Shows the player's base figures, not those of the season. Rebounds are the two kinds added:
    // 1.5 and 4.0 give 5.5.
    DebugText.SetText(StringExtensions::format(
        "{0}\nPPG: {1}\nFG: {2}\n3FG: {3}\nReb: {4}\nAst: {5}\nSteals: {6}\nBlocks: {7}", player.name,
        player.BasePointsPerGame, player.BaseFieldGoalPercentage, player.Base3FieldGoalPercentage,
        player.BaseOffenseReboundsPerGame + player.BaseDefenseReboundsPerGame, player.BaseAssistsPerGame,
        player.BaseStealsPerGame, player.BaseBlocksPerGame));
    // Has to come before Show, as it hides the overlays it finds under this screen and could take
    // the debug one with them.
    OnCloseDialogsClick();
    DebugOverlay.Show();
}

}  // namespace torvek

#include "moc_PlayerDetailsScreen.cpp"
