/*
 * Builds baseball's batch of posts after a game and words the awards that a batter and a pitcher
 * share. GenerateMessagesForGame clears the feed, adds fan posts with interviews in between, and
 * leaves the summary, the club's word and the single save to CloseGameBatch. Awards go through
 * AnnounceAward, which posts and mails them, and are saved as they are posted. Players for the
 * interviews come from the team's batting lineup or its list of starters, so the teams passed in
 * must be baseball teams.
 */
#include "engine/narrative/feed/BaseballPersonaEngine.h"

#include "engine/baseball/match/BaseballGameScore.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/narrative/text/DrawTemplate.h"

namespace torvek {
namespace {

constexpr bool AS_NEWS = true;
constexpr bool AS_MAIL = false;
constexpr int INTERVIEWS_FROM_FANS_COUNT = 3;  // with fewer fans the journalists stay at home

// The base class keeps its own token names protected, out of reach of the free functions here, so
// TEAM and TEAM2 are declared again. They must stay equal to the base's, as both kinds fill the
// same templates.
constexpr char BATTER_TOKEN[] = "BATTER";
constexpr char PITCHER_TOKEN[] = "PITCHER";
constexpr char PITCHER_TEAM_TOKEN[] = "PTEAM";
constexpr char CLUB_TOKEN[] = "TEAM";
constexpr char OTHER_CLUB_TOKEN[] = "TEAM2";

// An interview's condition names a batter for any speaker but the starter.
std::shared_ptr<SportsPlayer> ChooseSpeaker(int condition, const SportsTeam& team) {
    switch (condition) {
        case PersonaSample::PERSONA_CONDITION_NONE:
        case PersonaSample::PERSONA_CONDITION_BATTER:
        case PersonaSample::PERSONA_CONDITION_COACH: return BaseballPersonaEngine::getRandomBatter(team);
        case PersonaSample::PERSONA_CONDITION_PITCHER: return BaseballPersonaEngine::getStarter(team);
        // No speaker for a condition not listed above; addPersonaInterview then leaves that
        // player's token out.
        default: return nullptr;
    }
}

std::string LowerCaseNameOf(const SportsTeam& team) {
    return team.getTeamCompleteName(true);
}

// A batter and a pitcher of the same award, each beside his club.
Tokens PairTokens(const TeamAndPlayer& batter, const TeamAndPlayer& pitcher, std::string_view pitcherTeamToken) {
    // TEAM is the batter's club. The pitcher's club goes under the caller's token, because the
    // templates differ: TEAM2 for the week and the month, PTEAM for the MVP and the rookie. Both
    // players and both teams are dereferenced, so they must be set.
    return Tokens()
        .Add(BATTER_TOKEN, BaseProceduralTextEngine::makePlayerLink(*batter.player))
        .Add(PITCHER_TOKEN, BaseProceduralTextEngine::makePlayerLink(*pitcher.player))
        .Add(pitcherTeamToken, LowerCaseNameOf(*pitcher.team))
        .Add(CLUB_TOKEN, LowerCaseNameOf(*batter.team));
}

std::string StripMarkup(std::string text) {
    for (const char* tag : {"<i>", "</i>", "<b>", "</b>"}) text = StringExtensions::ReplaceAll(text, tag, "");
    return text;
}

}  // namespace

// Replaces the feed with the posts of one game. With a count of 4 there are four fan posts,
// interviews after the first and the third, and then the closing posts; with 2 there are no
// interviews, and with 0 just the closing posts.
void BaseballPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider,
                                                    const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                                                    const BaseballTeam& awayTeam, bool isPlayoffs,
                                                    const std::string& playerTeamId, int fanMessagesCount) {
    // Has to come first: it empties the list and marks it as loaded, so the first post does not
    // pull the old feed back in. The save at the end then overwrites the stored feed.
    ClearMessages();
    const FinishedGame game(gameScore, homeTeam, awayTeam, playerTeamId);
    const RefList<PersonaInterviewSample> fanTemplates = FanTemplatesAfter(game);
    // Fans talk about the coach's club, so its lineup is used whether it won or lost.
    const BaseballBatterList lineup = dynamic_cast<const BaseballTeam&>(game.playerTeam).BattingLineup();
    const RefList<PersonaInterviewSample> interviews(personaData.listMessagesInterview);

    // The feed's limit of 24 applies here too: 15 fans bring 8 interviews, and with the summary
    // and the club's post that makes 25, so the first fan post drops out.
    for (int post = 0; post < fanMessagesCount; ++post) {
        // The starter is passed as null because addFanMessage does not use it.
        addFanMessage(fanTemplates, personaData, RefList<SportsPlayer>(lineup), nullptr, game.playerTeam,
                      game.noPlayerTeam, gameScore.id);
        if (fanMessagesCount < INTERVIEWS_FROM_FANS_COUNT || post % 2 != 0) continue;
        // A journalist is drawn anew for each interview, and the chosen sample decides whether
        // winners or losers speak.
        if (const auto* journalist = DrawTemplate(personaData.listJournalists, "journalist"))
            addPersonaInterview(*journalist, interviews, game.winner, game.loser, gameScore.id);
    }
    CloseGameBatch(stringProvider, game, isPlayoffs);
}

void BaseballPersonaEngine::addFanMessage(const RefList<PersonaInterviewSample>& listMessagesFan,
                                          const PersonaData& data, const RefList<SportsPlayer>& lineup,
                                          const SportsPlayer* /*starter*/, const SportsTeam& playerTeam,
                                          const SportsTeam& noPlayerTeam, const std::string& /*gamescoreId*/) {
    // Baseball's fan templates may use gender words, so they are filled from the first player
    // drawn.
    PostAsFan(listMessagesFan, data, lineup, playerTeam, noPlayerTeam, /*fillsGenderTokens=*/true);
}

void BaseballPersonaEngine::addPersonaInterview(const PersonaCommentator& interviewer,
                                                const RefList<PersonaInterviewSample>& listSamples,
                                                const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                const std::string& /*gamescoreId*/) {
    const auto* drawn = DrawTemplate(listSamples, "interview");
    if (!drawn) return;
    const PersonaInterviewSample& sample = **drawn;

    // The side that speaks supplies the first player and the TEAM token, so in a loser's interview
    // TEAM is the losing club and TEAM2 the winning one.
    const SportsTeam& ownTeam = sample.fromWinner ? winnerTeam : loserTeam;
    const SportsTeam& otherTeam = sample.fromWinner ? loserTeam : winnerTeam;
    // The winners talk of a teammate or of a rival; the losers always of a winner.
    const SportsTeam& secondSide = sample.fromWinner && !sample.fromTeammate ? loserTeam : winnerTeam;
    const auto first = ChooseSpeaker(sample.condition, ownTeam);
    const auto second = ChooseSpeaker(sample.condition2, secondSide);

    Tokens tokens = TeamTokens(ownTeam, otherTeam);
    // Either speaker may be null, for instance when a team lists no starters; the interview is
    // then posted without that name. Gender words follow the first speaker.
    if (second) tokens.Add(SECOND_PLAYER_TOKEN, second->name);
    if (first) tokens.Add(PLAYER_TOKEN, first->name).AddGenderWords(*first);
    addGenericMessage(interviewer, Capitalized({sample.message, tokens}), false, PersonaMessage::PRIORITY_NORMAL, {});
}

// Stands apart from the game batch, so it saves at once. The caller's text is used as it is, with
// no capital letter forced on it.
void BaseballPersonaEngine::addArbitraryFanMessage(const TextTemplate& message) {
    if (const auto* fan = DrawTemplate(personaData.listFans, "fan"))
        addGenericMessage(*fan, message, true, PersonaMessage::PRIORITY_NORMAL, {});
}

void BaseballPersonaEngine::AddPlayersOfTheWeekMessage(const IStringProvider& context,
                                                       const TeamAndPlayer& batterOfTheWeek,
                                                       const TeamAndPlayer& pitcherOfTheWeek,
                                                       IPostmanEngine& postmanEngine) {
    // Both winners share one post and one mail, so a single template has to name the two of them.
    AnnounceAward(context, personaData.listPlayersWeekMessages,
                  PairTokens(batterOfTheWeek, pitcherOfTheWeek, OTHER_CLUB_TOKEN),
                  context.getString("players_title_week"), postmanEngine, AS_NEWS);
}

void BaseballPersonaEngine::AddPlayersOfTheMonthMessage(const IStringProvider& context,
                                                        const TeamAndPlayer& batterOfTheMonth,
                                                        const TeamAndPlayer& pitcherOfTheMonth,
                                                        IPostmanEngine& postmanEngine) {
    AnnounceAward(context, personaData.listPlayersMonthMessages,
                  PairTokens(batterOfTheMonth, pitcherOfTheMonth, OTHER_CLUB_TOKEN),
                  context.getString("players_title_month"), postmanEngine, AS_NEWS);
}

void BaseballPersonaEngine::AddMvpMessage(const IStringProvider& context, const TeamAndPlayer& batterMvp,
                                          const TeamAndPlayer& mvpPitcher, const TeamAndPlayer* closerPitcher,
                                          IPostmanEngine& postmanEngine) {
    AnnounceAward(context, personaData.listMvpMessages, PairTokens(batterMvp, mvpPitcher, PITCHER_TEAM_TOKEN),
                  context.getString("season_mvp_election"), postmanEngine, AS_MAIL);
    // The closer is optional. When there is one, he gets a post and a mail of his own, with a
    // separate template list and subject, after the MVP pair.
    if (!closerPitcher) return;
    AnnounceAward(context, personaData.listCloserPitcherMessages,
                  Tokens()
                      .Add(PLAYER_TOKEN, makePlayerLink(*closerPitcher->player))
                      .Add(TEAM_TOKEN, LowerCaseNameOf(*closerPitcher->team)),
                  context.getString("season_closer_election"), postmanEngine, AS_MAIL);
}

// The pitcher's club goes under PTEAM here, as for the MVP, so these templates must not expect it
// under TEAM2.
void BaseballPersonaEngine::AddRookieOfTheYearMessage(const IStringProvider& context, const TeamAndPlayer& batterTuple,
                                                      const TeamAndPlayer& pitcherTuple,
                                                      IPostmanEngine& postmanEngine) {
    AnnounceAward(context, personaData.listRookiePlayerYearMessages,
                  PairTokens(batterTuple, pitcherTuple, PITCHER_TEAM_TOKEN), context.getString("rookie_year_election"),
                  postmanEngine, AS_MAIL);
}

// The quote's first sentence; a quote with no full stop is a sentence of its own.
void BaseballPersonaEngine::AddKelvarInterviewMessage(const PersonaCommentator& commentator,
                                                      const std::string& wholeInterviewText) {
    // When there is no full stop, find returns npos and substr takes the whole quote. Otherwise
    // the stop itself is left out: "We won. What a day." gives "We won".
    const std::string firstSentence = wholeInterviewText.substr(0, wholeInterviewText.find('.'));
    // Tags go after the cut, because the cut may part an opening tag from its closing one.
    const std::string text = StripMarkup(firstSentence);
    // Catches an empty quote, one that opens with a full stop and one made of nothing but tags or
    // spaces. The trimmed copy serves this test alone; the post keeps its spaces.
    if (StringExtensions::Trim(text).empty()) return;
    // The quote is finished text, so it goes in verbatim and not as a template with tokens.
    addGenericMessage(commentator, TextTemplate::Verbatim(text), true, PersonaMessage::PRIORITY_NORMAL, {});
}

// The cast is to a reference, so a team of another sport throws std::bad_cast instead of giving a
// null player.
std::shared_ptr<BaseballBatter> BaseballPersonaEngine::getRandomBatter(const SportsTeam& team) {
    return ListExtensions::Sample(dynamic_cast<const BaseballTeam&>(team).BattingLineup());
}

// Takes the first pitcher on the list of starters, or null when the list is empty, so callers have
// to check the result.
std::shared_ptr<BaseballPitcher> BaseballPersonaEngine::getStarter(const SportsTeam& team) {
    return ListExtensions::FirstOrDefault(dynamic_cast<const BaseballTeam&>(team).ListStarters());
}

}  // namespace torvek
