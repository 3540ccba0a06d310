/*
 * Writes football's all-star and positional awards articles and formats one line of its power
 * rankings. Both article methods turn their players into tokens and hand them to WriteArticle with
 * a title list and a message list from kelvarData. Position labels are made with the string
 * provider of the DataContainer instance.
 */
#include "engine/narrative/articles/FootballKelvarEngine.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/football/roster/FootballPlayer.h"
#include "engine/football/roster/PlayerUiHelper.h"

namespace torvek {

std::string FootballKelvarEngine::createArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                                const std::vector<TeamAndPlayer>& listAllStarPlayers,
                                                                const std::vector<TeamAndPlayer>& /*second squad*/,
                                                                const std::string& firstCoachName,
                                                                const std::string& secondCoachName) {
    // Nothing here depends on a random draw, so a finished set of tokens is enough and no function
    // is passed.
    const Tokens tokens = Tokens()
                              .Add("PLAYERS", AllStarRoster(listAllStarPlayers))
                              .Add("COACH1", firstCoachName)
                              .Add("COACH2", secondCoachName);
    return WriteArticle(commentator, kelvarData.listAllStarTitles, kelvarData.listAllStarMessages, tokens,
                        Teaser::None);
}

std::string FootballKelvarEngine::createArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const std::vector<TeamAndPlayer>& listPlayersAndTeams,
    const std::vector<std::string>& /*listPositionsAcronyms*/, const std::vector<std::string>& /*listPositions*/) {
    const IStringProvider& strings = DataContainer::Instance().GetStringProvider();
    MarkupText winners;
    for (const TeamAndPlayer& winner : listPlayersAndTeams) {
        // The cast is to a reference, so a player that is not a FootballPlayer throws
        // std::bad_cast and no article is written.
        const auto& player = dynamic_cast<const FootballPlayer&>(*winner.player);
        winners += PlayerOfYearLine(PlayerUiHelper::GetPlayerPositionLabel(strings, player), winner);
    }
    // With no winners the loop leaves the markup empty, and the article is still requested.
    return WriteArticle(commentator, kelvarData.listPositionPlayersYearTitles,
                        kelvarData.listPositionPlayersYearMessages, Tokens().Add("BATTERS", winners), Teaser::OnFeed);
}

// Rank 3, city Rivertown and name Foxes give "3 Rivertown Foxes", whatever isCoachTeam says.
MarkupText FootballKelvarEngine::PowerRankingLine(int rank, const SportsTeam& team, bool /*isCoachTeam*/) const {
    return MarkupText::Format("{0} {1} {2}", rank, team.city, team.name);
}

}  // namespace torvek
