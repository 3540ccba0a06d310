/*
 * Turns a finished football game into feed posts. The game is wrapped in a FinishedGame, which
 * supplies the fan templates and tells the coach's team from its opponent, and the lineup the fans
 * talk about is taken from that team's offense. The batch is closed only after the fans have
 * posted.
 */
#include "engine/narrative/feed/FootballPersonaEngine.h"

#include "engine/football/match/FootballGameScore.h"
#include "engine/football/roster/FootballTeam.h"
#include "engine/narrative/text/DrawTemplate.h"

namespace torvek {
namespace {

constexpr int FAN_POSTS_PER_GAME = 2;

}  // namespace

void FootballPersonaEngine::generateMessagesForGame(const IStringProvider& stringProvider,
                                                    const FootballGameScore& gameScore, const FootballTeam& homeTeam,
                                                    const FootballTeam& awayTeam, bool isPlayoffs,
                                                    const std::string& playerTeamId) {
    const FinishedGame game(gameScore, homeTeam, awayTeam, playerTeamId);
    const RefList<PersonaInterviewSample> fanTemplates = FanTemplatesAfter(game);
    // FinishedGame hands back a general SportsTeam, so the football type has to be recovered to
    // reach the offense. The cast is to a reference and throws std::bad_cast if the team is of
    // another sport.
    const FootballPlayerList offense =
        dynamic_cast<const FootballTeam&>(game.playerTeam).getListPlayersOnOffense(false);
    const RefList<PersonaInterviewSample> interviews(personaData.listMessagesInterview);

    for (int post = 0; post < FAN_POSTS_PER_GAME; ++post) {
        // The offense is converted to the general player list that addFanMessage shares with the
        // other sports; the null stands for the starter, which football ignores.
        addFanMessage(fanTemplates, personaData, RefList<SportsPlayer>(offense), nullptr, game.playerTeam,
                      game.noPlayerTeam, gameScore.id);
        if (const auto* journalist = DrawTemplate(personaData.listJournalists, "journalist"))
            addPersonaInterview(*journalist, interviews, game.winner, game.loser, gameScore.id);
    }
    CloseGameBatch(stringProvider, game, isPlayoffs);
}

// Passes everything but the starter and the game's id to the base class, with the filling of
// gender tokens switched off.
void FootballPersonaEngine::addFanMessage(const RefList<PersonaInterviewSample>& listMessagesFan,
                                          const PersonaData& data, const RefList<SportsPlayer>& lineup,
                                          const SportsPlayer* /*starter*/, const SportsTeam& playerTeam,
                                          const SportsTeam& noPlayerTeam, const std::string& /*gamescoreId*/) {
    PostAsFan(listMessagesFan, data, lineup, playerTeam, noPlayerTeam, /*fillsGenderTokens=*/false);
}

}  // namespace torvek
