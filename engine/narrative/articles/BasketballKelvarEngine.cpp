/*
 * Writes basketball's all-star and positional awards articles by filling named tokens into titles
 * and messages from kelvarData. Each method prepares its tokens, then passes them with both
 * template lists to WriteArticle. The all-star tokens go as a function, the awards tokens as a
 * finished value.
 */
#include "engine/narrative/articles/BasketballKelvarEngine.h"

#include <algorithm>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr int MIN_ALL_STAR_SCORE = 100;
constexpr int MAX_ALL_STAR_SCORE = 140;

}  // namespace

std::string BasketballKelvarEngine::createArticleAboutAllStarGame(
    const PersonaCommentator& commentator, const std::vector<TeamAndPlayer>& listWestAllStarPlayers,
    const std::vector<TeamAndPlayer>& listEastAllStarPlayers, const std::string& firstCoach,
    const std::string& secondCoach) {
    // Calling front() on an empty vector is undefined, so this check has to come before the
    // captains are read; the caller gets an empty string.
    if (listWestAllStarPlayers.empty() || listEastAllStarPlayers.empty()) {
        Log::Write(Log::Kind::Error, "The all-star article is skipped for want of a second roster");
        return {};
    }
    const std::string& westCaptain = listWestAllStarPlayers.front().player->name;
    const std::string& eastCaptain = listEastAllStarPlayers.front().player->name;

    // The score is drawn after the headline and the body.
    const auto tokensOnceDrawn = [&] {
        // The lambda holds this method's locals by reference, so it must run before the method
        // returns.
        int westScore = RandomExtension::NextInt(MIN_ALL_STAR_SCORE, MAX_ALL_STAR_SCORE);
        const int eastScore = RandomExtension::NextInt(MIN_ALL_STAR_SCORE, MAX_ALL_STAR_SCORE);
        // A draw of 118-118 becomes 119-118, so a tie always goes to West.
        if (westScore == eastScore) ++westScore;
        // std::minmax returns references to its arguments, so both must be named variables and not
        // temporaries. West 112 and East 127 give a SCORE of 127-112 and the East captain as
        // WINNER.
        const auto [loserScore, winnerScore] = std::minmax(westScore, eastScore);

        Tokens tokens;
        tokens.Add("WEST", AllStarRoster(listWestAllStarPlayers))
            .Add("EAST", AllStarRoster(listEastAllStarPlayers))
            .Add("WCAPTAIN", westCaptain)
            .Add("ECAPTAIN", eastCaptain)
            .Add("COACH1", firstCoach)
            .Add("COACH2", secondCoach)
            .Add("SCORE", StringExtensions::format("{0}-{1}", winnerScore, loserScore))
            .Add("WINNER", westScore > eastScore ? westCaptain : eastCaptain);
        return tokens;
    };
    return WriteArticle(commentator, kelvarData.listAllStarTitles, kelvarData.listAllStarMessages, tokensOnceDrawn,
                        Teaser::None);
}

std::string BasketballKelvarEngine::createArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const std::vector<TeamAndPlayer>& listPlayersAndTeams,
    const std::vector<std::string>& /*listPositionsAcronyms*/, const std::vector<std::string>& listPositions) {
    MarkupText winners;
    for (const TeamAndPlayer& winner : listPlayersAndTeams) {
        // A player of another class throws std::bad_cast here, and a Position outside
        // listPositions makes at() throw std::out_of_range.
        const int position = dynamic_cast<const BasketballPlayer&>(*winner.player).Position;
        winners += PlayerOfYearLine(listPositions.at(position), winner);
    }
    return WriteArticle(commentator, kelvarData.listPositionPlayersYearTitles,
                        kelvarData.listPositionPlayersYearMessages, Tokens().Add("BATTERS", winners), Teaser::OnFeed);
}

}  // namespace torvek
