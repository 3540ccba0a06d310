/*
 * Turns a scorebook into an outline: the score, the number of lead changes, one game type and the
 * half-innings worth telling. OutlineRecap feeds the halves in playing order to a Scorekeeper,
 * which adds up the score in the outline's own game data and appends hotspots as it goes. The game
 * type is a single field that later rules overwrite, so the order of the checks is their priority.
 */
#include "engine/narrative/articles/BaseballRecap.h"

#include <algorithm>
#include <set>

#include "engine/baseball/match/BaseballGameScore.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/narrative/articles/BaseballKelvarEngine.h"

namespace torvek {
namespace {

constexpr int REGULATION_INNINGS = 9;
constexpr int BIG_INNING_RUNS = 5;
constexpr int LATE_INNING = 8;
constexpr int BACK_AND_FORTH_LEAD_CHANGES = 4;
constexpr int CLOSE_GAME_MARGIN = 1;
constexpr int CLOSE_GAME_MOST_RUNS = 2;

int CountRuns(const std::vector<GameHit>& plays) {
    return static_cast<int>(std::ranges::count(plays, GameHit::RUN, &GameHit::result));
}

// Every inning that either side batted in: a home side that wins without batting in the ninth has none.
std::set<int> InningsOf(const BaseballGameScore& gameScore) {
    std::set<int> innings;
    for (const auto& [inning, plays] : gameScore.VisitorHitResults) innings.insert(inning);
    for (const auto& [inning, plays] : gameScore.HomeHitResults) innings.insert(inning);
    return innings;
}

// Keeps the score as the halves go by, and marks those that made the game.
class Scorekeeper {
public:
    explicit Scorekeeper(RecapOutline& outline) : outline(outline), game(outline.gameData) {}

    void Play(int inning, bool isHomeTeam, const std::vector<GameHit>& plays) {
        Hotspot hotspot{.inning = inning,
                        .isHomeTeam = isHomeTeam,
                        .id = RandomExtension::GenerateId(),
                        .beforeHomeScore = game.homeScore,
                        .afterHomeScore = game.homeScore,
                        .beforeVisitorScore = game.visitorScore,
                        .afterVisitorScore = game.visitorScore};
        const int runs = CountRuns(plays);
        const bool wasLevel = game.homeScore == game.visitorScore;
        // Read before the runs are added, so the half that opens the scoring is kept even though
        // it changes no lead.
        bool isWorthTelling = runs > 0 && game.homeScore == 0 && game.visitorScore == 0;
        (isHomeTeam ? game.homeScore : game.visitorScore) += runs;
        (isHomeTeam ? hotspot.afterHomeScore : hotspot.afterVisitorScore) += runs;
        isWorthTelling |= runs >= BIG_INNING_RUNS;
        // TakesLead also updates the lead, and |= calls it for every half played; a
        // short-circuiting || would skip that whenever the half was already worth telling.
        isWorthTelling |= TakesLead(inning, wasLevel);
        if (isWorthTelling) outline.hotspots.push_back(std::move(hotspot));
    }

private:
    // A tie changes nobody's lead: the game has changed hands only when the other side is strictly ahead.
    bool TakesLead(int inning, bool wasLevel) {
        // A tie leaves isHomeLeading at the last leader. Visitors ahead 2-1, then level at 2-2,
        // then home ahead 3-2 is one lead change; visitors going back ahead 3-2 instead is none.
        if (game.homeScore == game.visitorScore) return false;
        const bool isHomeLeading = game.homeScore > game.visitorScore;
        const bool hasChangedHands = game.isHomeLeading.has_value() && *game.isHomeLeading != isHomeLeading;
        game.isHomeLeading = isHomeLeading;
        if (!hasChangedHands) return false;

        ++game.leadChanges;
        // A rally goes from behind to ahead within one half: a home side trailing 3-2 in the
        // eighth that scores twice qualifies, while one that breaks a 3-3 tie does not.
        if (inning >= LATE_INNING && !wasLevel) {
            game.gameType = BaseballKelvarEngine::GAME_TYPE_RALLY;
        } else if (game.leadChanges >= BACK_AND_FORTH_LEAD_CHANGES) {
            game.gameType = BaseballKelvarEngine::GAME_TYPE_BACK_FORTH;
        }
        return true;
    }

    RecapOutline& outline;
    KelvarGameData& game;
};

}  // namespace

bool Hotspot::isTakingLeadInning() const {
    // Level counts as ahead here, so breaking a 0-0 tie gives true as well, although TakesLead
    // counts no change for a first lead.
    const bool visitorsLostLead = beforeVisitorScore >= beforeHomeScore && afterVisitorScore < afterHomeScore;
    const bool homeLostLead = beforeHomeScore >= beforeVisitorScore && afterHomeScore < afterVisitorScore;
    return visitorsLostLead || homeLostLead;
}

RecapOutline OutlineRecap(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                          const BaseballTeam& visitorTeam) {
    RecapOutline outline;
    KelvarGameData& game = outline.gameData;
    // The outline keeps only the addresses, so both teams must outlive it.
    game.homeTeam = &homeTeam;
    game.visitorTeam = &visitorTeam;
    if (std::ssize(gameScore.HomeHitResults) > REGULATION_INNINGS ||
        std::ssize(gameScore.VisitorHitResults) > REGULATION_INNINGS) {
        game.gameType = BaseballKelvarEngine::GAME_TYPE_EXTRA_INNING;
    }

    Scorekeeper scorekeeper(outline);
    // The set yields the innings in ascending order, which the running score and the lead changes
    // depend on.
    for (const int inning : InningsOf(gameScore)) {
        if (const auto top = gameScore.VisitorHitResults.find(inning); top != gameScore.VisitorHitResults.end())
            scorekeeper.Play(inning, false, top->second);
        if (const auto bottom = gameScore.HomeHitResults.find(inning); bottom != gameScore.HomeHitResults.end())
            scorekeeper.Play(inning, true, bottom->second);
    }

    const int winnerScore = std::max(game.homeScore, game.visitorScore);
    const int loserScore = std::min(game.homeScore, game.visitorScore);
    // Only 1-0 and 2-1 finals pass. A 1-0 game has no lead change, so the next check makes it
    // dominant.
    if (winnerScore - loserScore == CLOSE_GAME_MARGIN && winnerScore <= CLOSE_GAME_MOST_RUNS)
        game.gameType = BaseballKelvarEngine::GAME_TYPE_CLOSE;
    // A game that never changed hands was one side's, whatever else it was.
    if (game.leadChanges == 0) game.gameType = BaseballKelvarEngine::GAME_TYPE_DOMINANT;
    return outline;
}

}  // namespace torvek
