/*
 * Sets the terms on which league and game events become posts of the feed. A caller hands over
 * players, teams and scores, or a template of its own, and reads the outcome back through
 * GetListMessages, as the posting calls return nothing. Authors come from the look-ups near the
 * end and go back in as `commentator` or `interviewer`. Several calls around a game carry a link
 * id, and a PersonaMessage built with one that is not empty counts as announcing an article.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/narrative/PersonaCommentator.h"
#include "engine/core/narrative/PersonaMessage.h"
#include "engine/core/narrative/PersonaNickname.h"
#include "engine/core/narrative/RefList.h"
#include "engine/core/text/TextTemplate.h"

namespace torvek {

// Declarations are enough here, since these types appear only by reference, by pointer or inside a
// RefList. A caller that converts a list of a derived player class to a RefList needs that class
// in full, for the pointer conversion.
class GameScore;
class IPostmanEngine;
class IStringProvider;
class SportsPlayer;
class SportsTeam;
struct PersonaData;
struct PersonaInterviewSample;

// The social feed: a short list of posts by commentators, journalists, fans and the coach's own club.
class IPersonaEngine {
public:
    virtual ~IPersonaEngine() = default;

    virtual void Init() = 0;

    // A copy of the feed, oldest first.
    virtual std::vector<PersonaMessage> GetListMessages() = 0;

    // Posts that the caller has worded, and that are expanded here. `gameScoreId` is the link id of an article, or
    // empty. A fan without an id is known by name.
    virtual void addGenericMessage(const PersonaCommentator& commentator, const TextTemplate& content, bool shouldSave,
                                   int priority, const std::string& gameScoreId) = 0;
    // The last string means something else than in the overload above: there it links an article,
    // here it identifies the fan. The type of the first argument alone picks the overload.
    virtual void addGenericMessage(const std::string& fanName, const TextTemplate& content, bool shouldSave,
                                   int priority, const std::string& fanId) = 0;
    virtual void addDraftMessage(const PersonaCommentator& commentator, const TextTemplate& content) = 0;
    virtual void addArbitraryFanMessage(const TextTemplate& message) = 0;

    // League news.
    virtual void createNewSeasonMessage() = 0;
    virtual void createOffseasonMessage() = 0;
    virtual void AddEndOffseasonMessages() = 0;
    virtual void createStadiumAwardsMessage(const std::string& articleId) = 0;
    // The lists of players go with the teams by position, the first with coachTeam and the second
    // with secondTeam. Both have the same type, so swapped lists still compile.
    virtual void addTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                                 const std::vector<std::string>& listCoachTeamSelectedPlayers,
                                 const std::vector<std::string>& listSecondTeamSelectedPlayers) = 0;

    // Awards. Each is posted and also sent to the inbox.
    virtual void AddPlayerOfTheWeekMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                           const SportsTeam& team, IPostmanEngine& postmanEngine) = 0;
    virtual void AddPlayerOfTheMonthMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                            const SportsTeam& team, IPostmanEngine& postmanEngine) = 0;
    virtual void AddMvpMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                               const SportsTeam& team, IPostmanEngine& postmanEngine) = 0;
    virtual void AddRotyMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                const SportsTeam& team, IPostmanEngine& postmanEngine) = 0;

    // The single posts around a game, of which each sport makes up its own batch.
    virtual void addStartingSummaryForGame(const PersonaData& personaData, const SportsTeam& firstTeam,
                                           const SportsTeam& secondTeam, bool isPlayoffs,
                                           const std::string& gameScoreId,
                                           const std::vector<std::string>& conferences) = 0;
    virtual void createInGameMessage(const PersonaCommentator& commentator, const TextTemplate& content,
                                     const std::string& gameScoreId) = 0;
    virtual void createInGameMessage(const GameScore& gameScore, const std::string& homeTeamName,
                                     const std::string& visitorTeamName, const SportsPlayer& currentBatter,
                                     const SportsPlayer& currentPitcher) = 0;
    // `starter` is a pointer and may be null, unlike the entries of `lineup`: converting a list
    // that holds a missing player to a RefList throws std::invalid_argument before this call
    // begins.
    virtual void addFanMessage(const RefList<PersonaInterviewSample>& listMessagesFan, const PersonaData& personaData,
                               const RefList<SportsPlayer>& lineup, const SportsPlayer* starter,
                               const SportsTeam& playerTeam, const SportsTeam& noPlayerTeam,
                               const std::string& gamescoreId) = 0;
    virtual void addPersonaInterview(const PersonaCommentator& interviewer,
                                     const RefList<PersonaInterviewSample>& listSamples, const SportsTeam& winnerTeam,
                                     const SportsTeam& loserTeam, const std::string& gamescoreId) = 0;
    // Names and scores are ordered by result, not by venue: a visitor's 5 to 3 win passes the
    // visitor's name first, and 5 before 3.
    virtual void addEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& personaData,
                                      const std::string& winnerTeamName, const std::string& loserTeamName,
                                      int winnerScore, int loserScore, bool isPlayoffs,
                                      const std::string& gameScoreId) = 0;
    // Ordered by venue this time, home before away, so the result comes separately in isWin.
    virtual void addTeamMessageForGame(const PersonaData& personaData, const SportsTeam& playerTeam,
                                       const std::string& homeTeamName, const std::string& awayTeamName,
                                       const GameScore& gameScore, bool isWin) = 0;

    // Authors. A look-up by id may give null.
    virtual PersonaCommentator getRandomReporter() = 0;
    // The pointer is borrowed, so test it for null and copy the commentator if it must be kept.
    // The id is a bare int that does not say which of the three look-ups it belongs to.
    virtual const PersonaCommentator* getCommentatorById(int id) = 0;
    virtual const PersonaCommentator* getJournalistById(int id) = 0;
    virtual const PersonaCommentator* getAnalystById(int id) = 0;

    // Words for the caller's own use; nothing is posted.
    virtual NicknameResult getNicknameForPlayer(const SportsPlayer& player) = 0;
    virtual std::string GetMoundVisitMessage(const SportsPlayer& player) = 0;
    virtual int getAdviceType(const SportsTeam& team, bool doesCoaching) = 0;
};

}  // namespace torvek
