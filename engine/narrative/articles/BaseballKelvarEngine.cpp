/*
 * Turns squads and lists of award winners into newspaper articles, and loads the translated words
 * that the recaps of single games are built from. The methods that write an article first render
 * the players as text, store it under named tokens, and hand those tokens with the headlines and
 * bodies of that kind to WriteArticle, which gives back the link id. Init has to run first,
 * because it fills the word lists.
 */
#include "engine/narrative/articles/BaseballKelvarEngine.h"

#include "engine/baseball/roster/BaseballPlayer.h"
#include "engine/baseball/roster/PlayerUiHelper.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek {
namespace {

using StringExtensions::format;

// One player of an all-star squad, on a line of his own.
std::string RosterOf(const std::vector<TeamAndPlayer>& squad) {
    std::string roster;
    for (const auto& [team, player] : squad) {
        // The nickname brings its own leading blank, so a player without one leaves no double
        // blank: A "Ace" from Denver, or A from Denver.
        const std::string nickname = player->nickname.empty() ? "" : format(" \"{0}\"", player->nickname);
        roster += player->name + nickname + format(" from {0}", team->city) + "\n";
    }
    return roster;
}

// The captain is whoever stands first among the batters, so the order of the squad matters. A
// squad without batters has an empty captain, even if it has pitchers.
std::string CaptainOf(const IBaseballKelvarEngine::AllStarSquad& squad) {
    return squad.batters.empty() ? "" : squad.batters.front().player->name;
}

// The cast is to a reference, so a player of another sport throws std::bad_cast here instead of
// getting an empty label.
std::string PositionOf(const SportsPlayer& player) {
    const IStringProvider& strings = DataContainer::Instance().GetStringProvider();
    return PlayerUiHelper::GetPlayerPositionLabel(strings, dynamic_cast<const BaseballPlayer&>(player));
}

}  // namespace

void BaseballKelvarEngine::Init() {
    BaseKelvarEngine::Init();
    const IStringProvider& strings = DataContainer::Instance().GetStringProvider();
    // Assignment replaces the lists, so a second call leaves no duplicates behind.
    pitchLabels = strings.getStringArray("kelvar_pitches");
    outLabels = strings.getStringArray("kelvar_outs");
    linkLabels = strings.getStringArray("kelvar_links");
    pitchersReportLinks = strings.getStringArray("kelvar_pitchers_report");
    batterAltDescriptions = strings.getStringArray("kelvar_batter_alt_desc");
    pitcherAltDescriptions = strings.getStringArray("kelvar_pitcher_alt_desc");
    topLabel = strings.getString("kelvar_inning_top");
    bottomLabel = strings.getString("kelvar_inning_bottom");
}

std::string BaseballKelvarEngine::createArticleAboutAllStarGame(const PersonaCommentator&,
                                                                const std::vector<TeamAndPlayer>&,
                                                                const std::vector<TeamAndPlayer>&, const std::string&,
                                                                const std::string&) {
    return {};
}

std::string BaseballKelvarEngine::CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                                const AllStarSquad& league, const AllStarSquad& legends,
                                                                const std::string& score, const std::string& winner,
                                                                const std::string& legendsContestCity) {
    Tokens tokens;
    // Tokens ending in 1 belong to the league and those ending in 2 to the legends. The captains
    // differ: ACAPTAIN is the league's, LCAPTAIN the legends'.
    tokens.Add("BATTERS1", RosterOf(league.batters))
        .Add("PITCHERS1", RosterOf(league.pitchers))
        .Add("ACAPTAIN", CaptainOf(league))
        .Add("BATTERS2", RosterOf(legends.batters))
        .Add("PITCHERS2", RosterOf(legends.pitchers))
        .Add("LCAPTAIN", CaptainOf(legends))
        .Add("SCORE", score)
        .Add("WINNER", winner)
        .Add("CITY", legendsContestCity)
        .Add("COACH1", league.coachName)
        .Add("COACH2", legends.coachName);
    return WriteArticle(commentator, kelvarData.listAllStarTitles, kelvarData.listAllStarMessages, tokens,
                        Teaser::OnFeed);
}

// The nickname goes inside the line, right after the name.
std::string BaseballKelvarEngine::createArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const std::vector<TeamAndPlayer>& listPlayersAndTeams,
    const std::vector<std::string>& /*listPositionsAcronyms*/, const std::vector<std::string>& /*listPositions*/) {
    MarkupText winners;
    for (const auto& [team, player] : listPlayersAndTeams) {
        // Placeholder 3 is the last argument but stands right after the name. It carries its own
        // blank, so the pattern has none between the two.
        winners += MarkupText::Format("<b>{0}:</b> {1}{3} from {2}\n", PositionOf(*player), player->name, team->city,
                                      QuotedNickname(*player));
    }
    return WriteArticle(commentator, kelvarData.listPositionPlayersYearTitles,
                        kelvarData.listPositionPlayersYearMessages, Tokens().Add("BATTERS", winners), Teaser::OnFeed);
}

std::string BaseballKelvarEngine::CreateArticleAboutDefendersOfYear(
    const PersonaCommentator& commentator, const std::vector<TeamAndPlayer>& listPlayersAndTeams) {
    // The defenders' texts read the same BATTERS token as those of the position players, so a new
    // name for it must be changed in the templates too.
    MarkupText winners;
    for (const auto& [team, player] : listPlayersAndTeams) {
        winners += MarkupText::Format("<b>{0}:</b> {1}{3} from {2}\n", PositionOf(*player), player->name, team->city,
                                      QuotedNickname(*player));
    }
    return WriteArticle(commentator, kelvarData.listDefendersYearTitles, kelvarData.listDefendersYearMessages,
                        Tokens().Add("BATTERS", winners), Teaser::OnFeed);
}

}  // namespace torvek
