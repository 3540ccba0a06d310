/*
 * Carries a football player through games, titles and the end of a season, and lists his stored
 * fields. FinishGame counts games and moves morale, evolvePlayerIfNeeded turns that count into a
 * level, and UpdatePlayerAfterSeason clears the season before ageing him. Ageing works on
 * potential, PotentialBonus and the line ratings and leaves the career counters alone. The table
 * of season counters drives both the reset and the stored fields, so the two cannot drift apart.
 */
#include "engine/football/roster/FootballPlayer.h"

#include <algorithm>

#include "engine/core/model/GameConsts.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MVP_POPULARITY = 2;
// With fewer season games than this, a rookie stays a rookie and nobody reaches the elite level.
constexpr int MIN_GAMES_TO_EVOLVE = 9;
constexpr int ELITE_RATING = 86;

// At 30 a player with no potential left stays as he is; from 31 he declines.
constexpr int LAST_AGE_AT_PEAK = 30;
// Up to 33 the loss of line strength hangs on a die and spares legends; from 34 it is certain, for
// legends too.
constexpr int LAST_AGE_TO_KEEP_STRENGTH = 33;
// From 35 a declining season costs 3 points of PotentialBonus in place of 1.
constexpr int LAST_AGE_OF_SLOW_DECLINE = 34;
constexpr int CHANCE_TO_WEAKEN = 49;
constexpr int LINE_RATING_DECLINE = 5;
constexpr int STEEP_DECLINE = 2;

// Ties a stored name to a member, so that one loop can reach the same counter in any player.
struct Counter {
    std::string_view name;
    // A pointer to a member, not to a value: it needs a player, as in this->*counter.value.
    int FootballPlayer::*value;
};

// In stored order.
constexpr Counter SEASON_COUNTERS[] = {
    {"seasonPassingAttempts", &FootballPlayer::seasonPassingAttempts},
    {"seasonPassingMade", &FootballPlayer::seasonPassingMade},
    {"seasonPassingTotalYards", &FootballPlayer::seasonPassingTotalYards},
    {"seasonPassingTouchdown", &FootballPlayer::seasonPassingTouchdown},
    {"seasonReceivedTouchdown", &FootballPlayer::seasonReceivedTouchdown},
    {"seasonRushedTouchdown", &FootballPlayer::seasonRushedTouchdown},
    {"seasonPassingInterceptions", &FootballPlayer::seasonPassingInterceptions},
    {"seasonPassingSacks", &FootballPlayer::seasonPassingSacks},
    {"seasonReceivingTargets", &FootballPlayer::seasonReceivingTargets},
    {"seasonReceivingReceptions", &FootballPlayer::seasonReceivingReceptions},
    {"seasonReceivingYards", &FootballPlayer::seasonReceivingYards},
    {"seasonDefenseInterceptions", &FootballPlayer::seasonDefenseInterceptions},
    {"seasonDefenseSacks", &FootballPlayer::seasonDefenseSacks},
    {"seasonDefenseTkl", &FootballPlayer::seasonDefenseTkl},
    {"seasonRushingAttempts", &FootballPlayer::seasonRushingAttempts},
    {"seasonRushingYards", &FootballPlayer::seasonRushingYards},
    {"seasonFgAttempts", &FootballPlayer::seasonFgAttempts},
    {"seasonFgMade", &FootballPlayer::seasonFgMade},
    {"seasonFgYards", &FootballPlayer::seasonFgYards},
    {"seasonPuntsMade", &FootballPlayer::seasonPuntsMade},
    {"seasonPuntsYards", &FootballPlayer::seasonPuntsYards},
};

// Takes one season of ageing off a player who has no potential left. At 35 with a PotentialBonus
// of 4 and a line rating of 60, he ends with 4 - 1 - 2 = 1 and 60 - 5 = 55.
void Decline(FootballPlayer& player) {
    player.potential = 0;
    --player.PotentialBonus;
    // The tests run left to right, so no die is rolled for a player over 33 or for a legend.
    const bool weakens = player.age > LAST_AGE_TO_KEEP_STRENGTH ||
                         (!player.IsLegendary() && RandomExtension::RollD100() <= CHANCE_TO_WEAKEN);
    // One outcome covers all four ratings. The floor matters for ratings that start low: 3 becomes
    // 0, not -2.
    for (int* rating : player.LineRatings()) *rating = std::max(0, *rating - (weakens ? LINE_RATING_DECLINE : 0));
    if (player.age > LAST_AGE_OF_SLOW_DECLINE) player.PotentialBonus -= STEEP_DECLINE;
}

// Moves a player one season along. Remaining potential is tested before age, so a man of 32 with
// potential 2 still grows, to potential 1 and one more point of PotentialBonus, and does not
// decline until it runs out. Without potential, a player of 30 or less is left unchanged.
void GrowOlder(FootballPlayer& player) {
    if (player.potential > 0) {
        --player.potential;
        ++player.PotentialBonus;
    } else if (player.age > LAST_AGE_AT_PEAK) {
        Decline(player);
    }
}

}  // namespace

// The name is given as text, so renaming the C++ class or its namespace leaves it as it is.
const serial::RecordType FootballPlayer::RECORD_TYPE =
    serial::RecordType::Of<FootballPlayer>("TorvekEngine20.Models.FootballPlayer");

std::string FootballPlayer::ToString() const {
    return SportsPlayer::ToString() + "- position " + std::to_string(playerPosition);
}

// Compares with the plain decimal form of the code: "6" matches a wide receiver, while "06" or a
// position's name does not.
bool FootballPlayer::isPlayingAtPosition(std::string_view position) const {
    return position == std::to_string(playerPosition);
}

// Gives pointers into this player, so that Decline can change the ratings in a loop. They must not
// outlive him.
std::array<int*, 4> FootballPlayer::LineRatings() {
    return {&offensiveLinePassingRating, &offensiveLineRunningRating, &defensiveLinePassingRating,
            &defensiveLineRunningRating};
}

// Being a candidate and then winning counts twice: each of the two titles sets the level again and
// adds its own popularity. Other titles are just handed to the base class.
void FootballPlayer::addTitle(int title) {
    SportsPlayer::addTitle(title);
    if (title == TITLE_PLAYER_MVP_CANDIDATE || title == TITLE_PLAYER_MVP) {
        playerLevel = PLAYER_LEVEL_ALL_STAR;
        AddPopularity(MVP_POPULARITY);
    }
}

bool FootballPlayer::HasTitle(int title) const {
    return ListExtensions::Contains(listTitles, title);
}

// The title is what lasts here: UpdatePlayerAfterSeason looks for it to set the level again. It is
// not one of the MVP titles, so addTitle brings no extra popularity for it.
void FootballPlayer::becomesAllStar() {
    SportsPlayer::becomesAllStar();
    addTitle(TITLE_PLAYER_ALL_STAR);
}

// UpdatePlayerAfterSeason does not clear this flag, and it is stored with the player.
void FootballPlayer::BecomesQvlCoverAthlete() {
    IsKtzCoverAthlete = true;
    AddPopularity(1);
}

// The score argument is ignored, because his plays have already built up lastGameScore. A player
// who sat out keeps his morale and his count of games.
void FootballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int /*gameScore*/) {
    if (wasPlaying) {
        ++seasonGames;
        addOrRemoveMorale(hasTeamWon ? GameConsts::MORAL_WIN_BONUS : GameConsts::MORAL_LOSS_MALUS);
    }
    // Runs for those who sat out as well, since an injured player rests by missing games.
    RestForInjury(wasPlaying);
}

// Judges the season from seasonGames, so it has to run while that count still stands. A rookie
// with enough games becomes a normal player and no more, even when rated 90; the elite test is
// reached on a later call, once he is no longer a rookie.
void FootballPlayer::evolvePlayerIfNeeded() {
    if (seasonGames < MIN_GAMES_TO_EVOLVE) return;
    if (IsRookie()) {
        playerLevel = PLAYER_LEVEL_NORMAL;
    } else if (GetPlayerRating() >= ELITE_RATING) {
        upgradePlayerLevel(PLAYER_LEVEL_ELITE);
    }
}

// Closes a preseason or a season. Both wipe the season's counters and scores, but a preseason
// skips GrowOlder, so that a player ages once and not twice in a year.
void FootballPlayer::UpdatePlayerAfterSeason(bool isPreseason) {
    SportsPlayer::UpdatePlayerAfterSeason(isPreseason);
    // A score not yet moved by ResetLastGamescore is dropped here, not added to the season.
    lastGameScore = 0;
    seasonGameScore = 0;
    for (const Counter& counter : SEASON_COUNTERS) this->*counter.value = 0;
    // Comes after the base class's update, so the age tests see whatever age that update leaves.
    if (!isPreseason) GrowOlder(*this);
    // Done last, so that a holder of the title ends at this level whatever the steps above made of
    // it.
    if (HasTitle(TITLE_PLAYER_ALL_STAR)) playerLevel = PLAYER_LEVEL_ALL_STAR;
}

// Names are written out as text, so a member can be renamed in C++ without changing what is
// stored. The base class's fields come first.
void FootballPlayer::Fields(serial::Visitor& field) {
    SportsPlayer::Fields(field);
    field("playerPosition", playerPosition);
    // Visits the table that the season's reset uses, so a new season counter needs an entry there
    // to be both stored and cleared.
    for (const Counter& counter : SEASON_COUNTERS) field(counter.name, this->*counter.value);
    field("careerPassingAttempts", careerPassingAttempts);
    field("careerPassingMade", careerPassingMade);
    field("careerPassingTotalYards", careerPassingTotalYards);
    field("careerPassingTouchdown", careerPassingTouchdown);
    field("careerReceivedTouchdown", careerReceivedTouchdown);
    field("careerRushedTouchdown", careerRushedTouchdown);
    field("careerPassingInterceptions", careerPassingInterceptions);
    field("careerPassingSacks", careerPassingSacks);
    field("careerRushingAttempts", careerRushingAttempts);
    field("careerRushingYards", careerRushingYards);
    field("careerReceivingTargets", careerReceivingTargets);
    field("careerReceivingReceptions", careerReceivingReceptions);
    field("careerReceivingYards", careerReceivingYards);
    field("careerDefenseInterceptions", careerDefenseInterceptions);
    field("careerDefenseInterceptionsYards", careerDefenseInterceptionsYards);
    field("careerDefenseFumbles", careerDefenseFumbles);
    field("careerDefenseSacks", careerDefenseSacks);
    field("careerDefenseTkl", careerDefenseTkl);
    field("careerDefenseTklAst", careerDefenseTklAst);
    field("careerFgAttempts", careerFgAttempts);
    field("careerFgMade", careerFgMade);
    field("careerFgYards", careerFgYards);
    field("careerPuntsMade", careerPuntsMade);
    field("careerPuntsYards", careerPuntsYards);
    field("offensiveLinePassingRating", offensiveLinePassingRating);
    field("offensiveLineRunningRating", offensiveLineRunningRating);
    field("defensiveLinePassingRating", defensiveLinePassingRating);
    field("defensiveLineRunningRating", defensiveLineRunningRating);
    field.Property("lastGameScore", lastGameScore);
    field.Property("seasonGameScore", seasonGameScore);
    field("teamId", teamId);
    field("PotentialBonus", PotentialBonus);
    field("IsKtzCoverAthlete", IsKtzCoverAthlete);
}

}  // namespace torvek
