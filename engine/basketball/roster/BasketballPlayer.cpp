/*
 * Turns the outcome of games and seasons into lasting changes to a player. ResetGameEnergy fills
 * GameEnergy from his energy before a game, and FinishGame reads what is left of it to adjust that
 * energy, so the next reset has to come after FinishGame. evolvePlayerIfNeeded judges the season's
 * averages, while UpdatePlayerAfterSeason moves those counters into the career and zeroes them, so
 * the averages have to be judged first.
 */
#include "engine/basketball/roster/BasketballPlayer.h"

#include <utility>

#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek {
namespace {

constexpr int MORALE_FOR_RESULT = 10;

// How a game's last stamina carries over into his energy.
constexpr int EXHAUSTED_BELOW = 40;
// Both limits are strict: a last stamina of 39 costs 3 energy, 81 gives 2, and 40 to 80 changes
// nothing.
constexpr int FRESH_ABOVE = 80;
constexpr int ENERGY_WHEN_EXHAUSTED = -3;
constexpr int ENERGY_WHEN_FRESH = 2;
constexpr int ENERGY_FROM_REST = 25;

constexpr double STAMINA_PER_ENERGY = 1.5;
constexpr int EXPERIENCED_ABOVE_POINTS = 20;
constexpr int STAMINA_FROM_EXPERIENCE = 10;

constexpr int MIN_GAMES_TO_EVOLVE = 26;
constexpr int ELITE_ABOVE_GAMES = 60;
constexpr int ELITE_ABOVE_POINTS = 20;
constexpr int ELITE_ABOVE_REBOUNDS = 10;
constexpr int ELITE_ABOVE_ASSISTS = 8;

constexpr int DECLINE_ABOVE_AGE = 30;
constexpr double SHOOTING_DECLINE = 0.01;
constexpr int DEFENSE_DECLINE = 5;

// std::exchange hands over the season's count and leaves 0 behind, so a second call in a row adds
// nothing. With 400 career assists and 35 this season, he ends at 435 and 0.
void FoldSeasonIntoCareer(BasketballPlayer& player) {
    const auto fold = [](int& career, int& season) { career = AddSaturated(career, std::exchange(season, 0)); };
    fold(player.CareerFieldGoalsAttempts, player.SeasonFieldGoalsAttempts);
    fold(player.CareerFieldGoalsMade, player.SeasonFieldGoalsMade);
    fold(player.Career3FieldGoalsAttempts, player.Season3FieldGoalsAttempts);
    fold(player.Career3FieldGoalsMade, player.Season3FieldGoalsMade);
    fold(player.careerOffensiveRebounds, player.SeasonOffensiveRebounds);
    fold(player.careerDefensiveRebounds, player.SeasonDefensiveRebounds);
    fold(player.careerSteals, player.SeasonSteals);
    fold(player.careerTurnovers, player.SeasonTurnovers);
    fold(player.careerFreeThrowsAttempts, player.SeasonFreeThrowsAttempts);
    fold(player.careerFreeThrowsMade, player.SeasonFreeThrowsMade);
    fold(player.careerAssists, player.SeasonAssists);
    fold(player.careerBlocks, player.SeasonBlocks);
    player.SeasonStartedGames = 0;
}

// Age takes its toll only once his potential is used up.
void GrowOrDecline(BasketballPlayer& player) {
    // Each point of potential moves into PotentialBonus, one a call. At age 32 with potential 2,
    // two calls let him grow and the third is the first to wear him down.
    if (player.potential >= 1) {
        --player.potential;
        ++player.PotentialBonus;
    } else if (player.age > DECLINE_ABOVE_AGE) {
        player.BaseFieldGoalPercentage -= SHOOTING_DECLINE;
        player.Base3FieldGoalPercentage -= SHOOTING_DECLINE;
        player.DefenseRating -= DEFENSE_DECLINE;
    }
}

}  // namespace

std::string BasketballPlayer::ToString() const {
    return StringExtensions::format("BasketballPlayer{{id='{0}', name='{1}', Position='{2}', rating='{3}'}}", id, name,
                                    Position, GetPlayerRating());
}

// Expects the position's number as text: "4" matches a center, "C" does not.
bool BasketballPlayer::isPlayingAtPosition(std::string_view position) const {
    return position == std::to_string(Position);
}

void BasketballPlayer::addTitle(int title) {
    SportsPlayer::addTitle(title);
    if (title == TITLE_CUP_MVP || title == TITLE_MVP_CANDIDATE) AddPopularity(1);
    if (title == TITLE_MVP) AddPopularity(2);
}

bool BasketballPlayer::HasTitle(int title) const {
    return ListExtensions::Contains(listTitles, title);
}

void BasketballPlayer::becomesAllStar() {
    SportsPlayer::becomesAllStar();
    addTitle(TITLE_ALL_STAR);
}

void BasketballPlayer::ResetGameEnergy() {
    // With energy 60 and playerLevel 2, 90 is cut to the ceiling of 60; energy 30 gives 45.
    GameEnergy = std::min(GameEnergyCeiling(), ToInt(energy * STAMINA_PER_ENERGY));
    // This may lift him above his ceiling, until he first sits down.
    if (GetCareerPointsMade() > EXPERIENCED_ABOVE_POINTS) GameEnergy += STAMINA_FROM_EXPERIENCE;
}

void BasketballPlayer::ResetHalfGameEnergy() {
    // Saved first because ResetGameEnergy overwrites it. If a full reset gives 70, a player with
    // 20 left resumes at 35, and one with 50 left keeps his 50.
    const int left = GameEnergy;
    ResetGameEnergy();
    GameEnergy = std::max(left, GameEnergy / 2);
}

void BasketballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore, bool isStarter) {
    addOrRemoveMorale(hasTeamWon ? MORALE_FOR_RESULT : -MORALE_FOR_RESULT);
    if (wasPlaying) {
        ++seasonGames;
        if (GameEnergy < EXHAUSTED_BELOW) addOrRemoveEnergy(ENERGY_WHEN_EXHAUSTED);
        if (GameEnergy > FRESH_ABOVE) addOrRemoveEnergy(ENERGY_WHEN_FRESH);
        RestForInjury(true);
    } else {
        Rest();
    }
    if (isStarter) ++SeasonStartedGames;
    LastGameScore = std::max(LastGameScore, gameScore);
}

void BasketballPlayer::Rest() {
    addOrRemoveEnergy(ENERGY_FROM_REST);
    RestForInjury(false);
}

void BasketballPlayer::evolvePlayerIfNeeded() {
    if (seasonGames < MIN_GAMES_TO_EVOLVE) return;
    if (IsRookie()) {
        // A rookie moves up on games alone, and the return keeps him from reaching elite in the
        // same call.
        upgradePlayerLevel(PLAYER_LEVEL_NORMAL);
        return;
    }
    const bool hasStoodOut = GetSeasonPtsPerGame() > ELITE_ABOVE_POINTS ||
                             GetSeasonReboundsPerGame() > ELITE_ABOVE_REBOUNDS ||
                             GetSeasonAssistsPerGame() > ELITE_ABOVE_ASSISTS;
    if (seasonGames > ELITE_ABOVE_GAMES && hasStoodOut) upgradePlayerLevel(PLAYER_LEVEL_ELITE);
}

void BasketballPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    FoldSeasonIntoCareer(*this);
    // CalculateBaseStats leaves 0 for a career without assists; this lifts it to the floor that
    // generated players have too.
    BaseAssistsPerGame = std::max(MIN_ASSISTS_PER_GAME, BaseAssistsPerGame);
    ResetLastGamescore();
    GrowOrDecline(*this);
    // Comes last so that it overrides any level set earlier in this update.
    if (HasTitle(TITLE_ALL_STAR)) playerLevel = PLAYER_LEVEL_ALL_STAR;
}

}  // namespace torvek
