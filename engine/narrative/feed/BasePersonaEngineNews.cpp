// What the journalists post: the calendar, trades and awards.
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/narrative/feed/BasePersonaEngine.h"
#include "engine/narrative/text/DrawTemplate.h"

namespace torvek {
namespace {

// The two values of the isNews argument, which AnnounceAward hands on to the postman unchanged.
constexpr bool AS_NEWS = true;
constexpr bool AS_MAIL = false;

// A club that gives only draft picks would leave a hole in the sentence.
std::string TradedPlayers(const std::vector<std::string>& names) {
    if (names.empty()) return DataContainer::Instance().GetStringProvider().getString("persona_trade_no_players");
    // A single name comes out with no separator; two come out as "A, B".
    return StringExtensions::Join(", ", names);
}

}  // namespace

// Unlike the other news, this post has its author and text chosen by the caller, so nothing is
// drawn here. It is saved at once.
void BasePersonaEngine::addDraftMessage(const PersonaCommentator& commentator, const TextTemplate& content) {
    addGenericMessage(commentator, content, true, PersonaMessage::PRIORITY_NORMAL, {});
}

// This post and the two below pass no tokens, so their templates have to read well without any
// filled in.
void BasePersonaEngine::createNewSeasonMessage() {
    PostNews(personaData.listEndSeasonMessages, "new-season post");
}

void BasePersonaEngine::createOffseasonMessage() {
    PostNews(personaData.listOffseasonMessages, "offseason post");
}

void BasePersonaEngine::AddEndOffseasonMessages() {
    PostNews(personaData.listEndOffseasonMessages, "end-of-offseason post");
}

// TEAM is the coach's club and TEAM2 its partner, and each list of names belongs to the club that
// gives those players up. Either list may be empty, as TradedPlayers then puts a stock phrase in
// its place.
void BasePersonaEngine::addTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                                        const std::vector<std::string>& listCoachTeamSelectedPlayers,
                                        const std::vector<std::string>& listSecondTeamSelectedPlayers) {
    PostNews(personaData.listTradeMessages, "trade post",
             Tokens()
                 .Add("COACH_PLAYERS", TradedPlayers(listCoachTeamSelectedPlayers))
                 .Add("TEAM2_PLAYERS", TradedPlayers(listSecondTeamSelectedPlayers))
                 .Add(SECOND_TEAM_TOKEN, secondTeam.getTeamCompleteName(true))
                 .Add(TEAM_TOKEN, coachTeam.getTeamCompleteName(true)));
}

// Serves awards with a single winner. An award shared by a batter and a pitcher needs other tokens
// and goes to AnnounceAward directly.
void BasePersonaEngine::addGenericRewardMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                                const SportsTeam& team, const std::vector<std::string>& listTemplates,
                                                const std::string& subject, IPostmanEngine& postmanEngine,
                                                bool isNews) {
    // The player's name goes in as a link, where the posts after a game use the plain name.
    AnnounceAward(stringProvider, listTemplates,
                  Tokens().Add(PLAYER_TOKEN, makePlayerLink(player)).Add(TEAM_TOKEN, team.getTeamCompleteName(true)),
                  subject, postmanEngine, isNews);
}

// Of the four awards in this class, the weekly one goes out as news and the month, MVP and rookie
// ones as mail.
void BasePersonaEngine::AddPlayerOfTheWeekMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                                  const SportsTeam& team, IPostmanEngine& postmanEngine) {
    addGenericRewardMessage(stringProvider, player, team, personaData.listPlayersWeekMessages,
                            stringProvider.getString("players_title_week"), postmanEngine, AS_NEWS);
}

void BasePersonaEngine::AddPlayerOfTheMonthMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                                   const SportsTeam& team, IPostmanEngine& postmanEngine) {
    addGenericRewardMessage(stringProvider, player, team, personaData.listPlayersMonthMessages,
                            stringProvider.getString("players_title_month"), postmanEngine, AS_MAIL);
}

void BasePersonaEngine::AddMvpMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                      const SportsTeam& team, IPostmanEngine& postmanEngine) {
    addGenericRewardMessage(stringProvider, player, team, personaData.listMvpMessages,
                            stringProvider.getString("season_mvp_election"), postmanEngine, AS_MAIL);
}

void BasePersonaEngine::AddRotyMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                       const SportsTeam& team, IPostmanEngine& postmanEngine) {
    addGenericRewardMessage(stringProvider, player, team, personaData.listRookiePlayerYearMessages,
                            stringProvider.getString("rookie_year_election"), postmanEngine, AS_MAIL);
}

// The inbox draws the choice groups anew, so the mail and the post may differ in a word.
void BasePersonaEngine::AnnounceAward(const IStringProvider& stringProvider,
                                      const std::vector<std::string>& listTemplates, Tokens tokens,
                                      const std::string& subject, IPostmanEngine& postmanEngine, bool isNews) {
    const std::string* text = DrawTemplate(listTemplates, "award post");
    // With no template there is neither a post nor a mail.
    if (!text) return;

    // The template is drawn once and shared, so the post and the mail are built on the same
    // sentence. The tokens are moved into it and must not be used after this line.
    const TextTemplate content(*text, std::move(tokens));
    // A missing journalist drops the post alone; the mail below is still sent, as nothing reports
    // back from this call.
    PostAsJournalist(content);
    postmanEngine.SendGenericMessage(stringProvider.getString("skarvelling_baseball_team"), subject, content, {},
                                     isNews);
}

// The label in `what` names the kind of text for DrawTemplate, so each caller passes its own. The
// tokens are used up only when a template was found.
void BasePersonaEngine::PostNews(const std::vector<std::string>& listTemplates, const char* what, Tokens tokens) {
    if (const std::string* text = DrawTemplate(listTemplates, what)) PostAsJournalist({*text, std::move(tokens)});
}

// The last step for calendar news, trades and awards alike. The save writes the whole feed, so
// posts that were added before without saving are stored along with this one.
void BasePersonaEngine::PostAsJournalist(const TextTemplate& content) {
    if (const auto* journalist = DrawTemplate(personaData.listJournalists, "journalist"))
        addGenericMessage(*journalist, content, true, PersonaMessage::PRIORITY_NORMAL, {});
}

}  // namespace torvek
