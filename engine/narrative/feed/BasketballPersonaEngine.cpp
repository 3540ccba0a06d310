/*
 * Turns a finished basketball game into feed posts and announces the defensive award. The game is
 * first wrapped in a FinishedGame, which supplies the fan templates and tells the coach's team
 * from its opponent; the fans then post, and the batch is closed last. Both posts go through
 * addFanMessage, which hands the work to the base class.
 */
#include "engine/narrative/feed/BasketballPersonaEngine.h"

#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/services/IStringProvider.h"

namespace torvek {
namespace {

constexpr int FAN_POSTS_PER_GAME = 2;

}  // namespace

// Both teams arrive as plain SportsTeam references, but the coach's team must really be a
// BasketballTeam: the cast to a reference below throws std::bad_cast for any other type.
void BasketballPersonaEngine::generateMessagesForGame(const IStringProvider& stringProvider,
                                                      const BasketballGameScore& gameScore, const SportsTeam& homeTeam,
                                                      const SportsTeam& awayTeam, bool isPlayoffs,
                                                      const std::string& playerTeamId) {
    const FinishedGame game(gameScore, homeTeam, awayTeam, playerTeamId);
    // Templates and starters are gathered once, before the loop, and shared by both posts.
    const RefList<PersonaInterviewSample> fanTemplates = FanTemplatesAfter(game);
    const BasketballPlayerList starters = dynamic_cast<const BasketballTeam&>(game.playerTeam).GetStarters();

    // The null is the starter, a parameter that addFanMessage leaves unnamed and never reads.
    for (int post = 0; post < FAN_POSTS_PER_GAME; ++post)
        addFanMessage(fanTemplates, personaData, starters, nullptr, game.playerTeam, game.noPlayerTeam, gameScore.id);
    CloseGameBatch(stringProvider, game, isPlayoffs);
}

void BasketballPersonaEngine::AddDpoyMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                             const SportsTeam& team, IPostmanEngine& postmanEngine) {
    addGenericRewardMessage(stringProvider, player, team, personaData.listDpoyMessages,
                            stringProvider.getString("players_dpoy"), postmanEngine, /*isNews=*/false);
}

// The starter and the game's id are part of the common signature but have no use here.
void BasketballPersonaEngine::addFanMessage(const RefList<PersonaInterviewSample>& listMessagesFan,
                                            const PersonaData& data, const RefList<SportsPlayer>& lineup,
                                            const SportsPlayer* /*starter*/, const SportsTeam& playerTeam,
                                            const SportsTeam& noPlayerTeam, const std::string& /*gamescoreId*/) {
    PostAsFan(listMessagesFan, data, lineup, playerTeam, noPlayerTeam, /*fillsGenderTokens=*/false);
}

}  // namespace torvek
