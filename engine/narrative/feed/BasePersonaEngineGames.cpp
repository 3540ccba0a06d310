// What fans, commentators and the club post after a game of the coach's team.
#include <algorithm>

#include "engine/core/model/GameScore.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/core/util/Strings.h"
#include "engine/narrative/feed/BasePersonaEngine.h"
#include "engine/narrative/text/DrawTemplate.h"

namespace torvek {
namespace {

// On purpose, the club speaks up more often after a loss.
constexpr int SILENCE_CHANCE_AFTER_WIN = 30;
constexpr int SILENCE_CHANCE_AFTER_LOSS = 10;

}  // namespace

// Sorts the two clubs by side and by result. The members are references, so the score and both
// teams must outlive this object. Members are set in the order the class declares them, and
// noPlayerTeam and loser compare addresses with playerTeam and winner, so those two have to stay
// declared first. With the coach's club at home and a 3 to 5 score, playerTeam is the home team,
// winner the away team and isWin false.
BasePersonaEngine::FinishedGame::FinishedGame(const GameScore& score, const SportsTeam& homeTeam,
                                              const SportsTeam& awayTeam, const std::string& playerTeamId)
    : score(score),
      homeTeam(homeTeam),
      awayTeam(awayTeam),
      playerTeam(homeTeam.id == playerTeamId ? homeTeam : awayTeam),
      noPlayerTeam(&playerTeam == &homeTeam ? awayTeam : homeTeam),
      winner(score.getHomeTeamScore() > score.getVisitorTeamScore() ? homeTeam : awayTeam),
      loser(&winner == &homeTeam ? awayTeam : homeTeam),
      isWin(winner.id == playerTeamId) {}

// The result points into personaData.listMessagesFan, so it is valid only while that list stays
// unchanged.
RefList<PersonaInterviewSample> BasePersonaEngine::FanTemplatesAfter(const FinishedGame& game) const {
    RefList<PersonaInterviewSample> fitting;
    for (const PersonaInterviewSample& sample : personaData.listMessagesFan) {
        // A sample with both flags fits after either result, and one with neither flag is not
        // picked at all.
        if (game.isWin ? sample.fromWinner : sample.fromLoser) fitting.push_back(&sample);
    }
    return fitting;
}

// The two players are drawn apart and may be one and the same, so a template has to read well either way.
void BasePersonaEngine::PostAsFan(const RefList<PersonaInterviewSample>& listMessagesFan, const PersonaData& data,
                                  const RefList<SportsPlayer>& lineup, const SportsTeam& playerTeam,
                                  const SportsTeam& noPlayerTeam, bool fillsGenderTokens) {
    const auto* sample = DrawTemplate(listMessagesFan, "fan post");
    const auto* starter = DrawTemplate(lineup, "starter");
    const auto* fan = DrawTemplate(data.listFans, "fan");
    // All three draws come before any text is built, so a missing one drops the whole post.
    if (!sample || !starter || !fan) return;

    // The drawn entry is itself a pointer, hence the double dereference.
    const SportsPlayer& first = **starter;
    // A starter was found above, so the lineup has at least one player to sample here.
    const SportsPlayer& second = *ListExtensions::Sample(lineup);
    Tokens tokens = TeamTokens(playerTeam, noPlayerTeam);
    tokens.Add(PLAYER_TOKEN, first.name).Add(SECOND_PLAYER_TOKEN, second.name);
    // The gender words follow the first player, so a template cannot use them for PLAYER2.
    if (fillsGenderTokens) tokens.AddGenderWords(first);

    // Not saved yet; CloseGameBatch writes the whole batch at the end.
    addGenericMessage(*fan, Capitalized({(*sample)->message, tokens}), false, PersonaMessage::PRIORITY_NORMAL,
                      PersonaSample::FAN_ID);
}

void BasePersonaEngine::CloseGameBatch(const IStringProvider& stringProvider, const FinishedGame& game,
                                       bool isPlayoffs) {
    // minmax gives the smaller score first, so 3 and 5 become loserScore 3 and winnerScore 5
    // whichever side was at home. The braces select the form that returns copies, which keeps both
    // values valid after this statement.
    const auto [loserScore, winnerScore] =
        std::minmax({game.score.getHomeTeamScore(), game.score.getVisitorTeamScore()});
    addEndSummaryForGame(stringProvider, personaData, game.winner.getTeamCompleteName(true),
                         game.loser.getTeamCompleteName(true), winnerScore, loserScore, isPlayoffs, game.score.id);
    // In the playoffs the batch ends with the summary alone.
    if (!isPlayoffs) {
        addTeamMessageForGame(personaData, game.playerTeam, game.homeTeam.name, game.awayTeam.name, game.score,
                              game.isWin);
    }
    // The posts of the batch were added unsaved, so this one write stores them together.
    SaveMessages();
}

void BasePersonaEngine::addEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& data,
                                             const std::string& winnerTeamName, const std::string& loserTeamName,
                                             int winnerScore, int loserScore, bool isPlayoffs,
                                             const std::string& /*gameScoreId*/) {
    const auto& listSummaries = isPlayoffs ? data.listMessagesPlayoffsEndSummary : data.listMessagesEndSummary;
    const auto* sample = DrawTemplate(listSummaries, "game summary");
    const auto* commentator = DrawTemplate(data.listCommentators, "commentator");
    if (!sample || !commentator) return;

    Tokens tokens;
    // The score reads winner first, such as 5-3, even when the winner was the visitor.
    tokens.AddArguments({winnerTeamName, loserTeamName})
        .Add("ADJSCORE", Strings::getAdjectiveForScore(stringProvider, winnerScore, loserScore))
        .Add("SCORE", std::to_string(winnerScore) + "-" + std::to_string(loserScore));
    addGenericMessage(*commentator, Capitalized({sample->message, tokens}), false, PersonaMessage::PRIORITY_SUMMARY,
                      {});
}

void BasePersonaEngine::addTeamMessageForGame(const PersonaData& data, const SportsTeam& playerTeam,
                                              const std::string& homeTeamName, const std::string& awayTeamName,
                                              const GameScore& gameScore, bool isWin) {
    // The limit itself still means silence: after a win a roll of 30 posts nothing and 31 goes on,
    // while after a loss 11 is enough. Rolling first means that a silent club draws no template.
    if (RandomExtension::RollD100() <= (isWin ? SILENCE_CHANCE_AFTER_WIN : SILENCE_CHANCE_AFTER_LOSS)) return;

    const int type = isWin ? PersonaTeamSample::TYPE_WIN : PersonaTeamSample::TYPE_LOSS;
    const auto* sample =
        DrawTemplate(data.listTeamMessages, "team post", [type](const auto& post) { return post.type == type; });
    if (!sample) return;

    Tokens tokens;
    // These scores go by side and not by result: a home loss of 3 to 5 gives HOMESCORE 3 and
    // AWAYSCORE 5, where the summary says 5-3.
    tokens.Add("HOMENAME", homeTeamName)
        .Add("AWAYNAME", awayTeamName)
        .Add("HOMESCORE", gameScore.getHomeTeamScore())
        .Add("AWAYSCORE", gameScore.getVisitorTeamScore())
        .Add(NAME_TOKEN, playerTeam.name)
        .Add(COACH_TOKEN, playerTeam.coachName)
        .Add("UCITY", StringExtensions::ToUpper(playerTeam.city))
        .Add("CITY", playerTeam.city);
    // The club is its own author here, with its team id in place of a fan's.
    addGenericMessage(playerTeam.name, {sample->message, tokens}, false, PersonaMessage::PRIORITY_TEAM, playerTeam.id);
}

// The words depend on who speaks: the same game swaps TEAM and TEAM2 when the other side talks, so
// callers must pass the speaker's club first.
Tokens BasePersonaEngine::TeamTokens(const SportsTeam& ownTeam, const SportsTeam& otherTeam) {
    return Tokens()
        .Add(COACH_TOKEN, ownTeam.coachName)
        .Add(TEAM_TOKEN, ownTeam.getTeamCompleteName(true))
        .Add(SECOND_TEAM_TOKEN, otherTeam.getTeamCompleteName(true));
}

TextTemplate BasePersonaEngine::Capitalized(const TextTemplate& content) {
    // Expansion has to come first, because the opening letter may come from a token: a template
    // that starts with TEAM only shows its "the" once the name is in. The result is wrapped as
    // verbatim text because addGenericMessage expands what it is given once more.
    return TextTemplate::Verbatim(StringExtensions::UcFirst(content.Expand()));
}

}  // namespace torvek
