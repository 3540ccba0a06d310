#pragma once

#include <string>
#include <vector>

#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/text/BaseProceduralTextEngine.h"
#include "engine/narrative/feed/PersonaData.h"

namespace torvek {

// The feed itself, and every post that the sports word alike. A sport adds its fans' posts, its interviews and the
// batch that follows a game. A post whose template or author is missing is logged and skipped.
class BasePersonaEngine : public virtual IPersonaEngine, public BaseProceduralTextEngine {
public:
    static constexpr char PREFS_PERSONA[] = "PREFS_PERSONA";
    static constexpr int MAX_PERSONA_MESSAGES = 24;

    void Init() override;

    // The feed.
    std::vector<PersonaMessage> GetListMessages() override;
    void addGenericMessage(const PersonaCommentator& commentator, const TextTemplate& content, bool shouldSave,
                           int priority, const std::string& gameScoreId) override;
    void addGenericMessage(const std::string& fanName, const TextTemplate& content, bool shouldSave, int priority,
                           const std::string& fanId) override;
    void SaveMessages();
    void ClearMessages();  // leaves the saved feed as it is

    // League news.
    void addDraftMessage(const PersonaCommentator& commentator, const TextTemplate& content) override;
    void createNewSeasonMessage() override;
    void createOffseasonMessage() override;
    void AddEndOffseasonMessages() override;
    void addTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                         const std::vector<std::string>& listCoachTeamSelectedPlayers,
                         const std::vector<std::string>& listSecondTeamSelectedPlayers) override;

    // Awards.
    void addGenericRewardMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                 const SportsTeam& team, const std::vector<std::string>& listTemplates,
                                 const std::string& subject, IPostmanEngine& postmanEngine, bool isNews);
    void AddPlayerOfTheWeekMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                   const SportsTeam& team, IPostmanEngine& postmanEngine) override;
    void AddPlayerOfTheMonthMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                    const SportsTeam& team, IPostmanEngine& postmanEngine) override;
    void AddMvpMessage(const IStringProvider& stringProvider, const SportsPlayer& player, const SportsTeam& team,
                       IPostmanEngine& postmanEngine) override;
    void AddRotyMessage(const IStringProvider& stringProvider, const SportsPlayer& player, const SportsTeam& team,
                        IPostmanEngine& postmanEngine) override;

    // After a game. Neither saves.
    void addEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& data,
                              const std::string& winnerTeamName, const std::string& loserTeamName, int winnerScore,
                              int loserScore, bool isPlayoffs, const std::string& gameScoreId) override;
    void addTeamMessageForGame(const PersonaData& data, const SportsTeam& playerTeam, const std::string& homeTeamName,
                               const std::string& awayTeamName, const GameScore& gameScore, bool isWin) override;

    // No sport posts these.
    void createStadiumAwardsMessage(const std::string&) override {}
    void addStartingSummaryForGame(const PersonaData&, const SportsTeam&, const SportsTeam&, bool, const std::string&,
                                   const std::vector<std::string>&) override {}
    void createInGameMessage(const PersonaCommentator&, const TextTemplate&, const std::string&) override {}
    void createInGameMessage(const GameScore&, const std::string&, const std::string&, const SportsPlayer&,
                             const SportsPlayer&) override {}

    // Authors. A post carries its author's name, so nobody is looked up by id.
    PersonaCommentator getRandomReporter() override;
    const PersonaCommentator* getCommentatorById(int) override { return nullptr; }
    const PersonaCommentator* getJournalistById(int) override { return nullptr; }
    const PersonaCommentator* getAnalystById(int) override { return nullptr; }

    NicknameResult getNicknameForPlayer(const SportsPlayer& player) override;
    std::string GetMoundVisitMessage(const SportsPlayer& player) override;
    int getAdviceType(const SportsTeam&, bool) override { return 0; }

    PersonaData personaData;

protected:
    static constexpr char PLAYER_TOKEN[] = "PLAYER";
    static constexpr char SECOND_PLAYER_TOKEN[] = "PLAYER2";
    static constexpr char TEAM_TOKEN[] = "TEAM";
    static constexpr char SECOND_TEAM_TOKEN[] = "TEAM2";

    // A finished game, from the coach's side.
    struct FinishedGame {
        FinishedGame(const GameScore& score, const SportsTeam& homeTeam, const SportsTeam& awayTeam,
                     const std::string& playerTeamId);

        const GameScore& score;
        const SportsTeam& homeTeam;
        const SportsTeam& awayTeam;
        const SportsTeam& playerTeam;
        const SportsTeam& noPlayerTeam;
        const SportsTeam& winner;
        const SportsTeam& loser;
        bool isWin;
    };

    // The steps of a sport's batch. The last one posts the summary and the club's own word, and saves.
    RefList<PersonaInterviewSample> FanTemplatesAfter(const FinishedGame& game) const;
    void PostAsFan(const RefList<PersonaInterviewSample>& listMessagesFan, const PersonaData& data,
                   const RefList<SportsPlayer>& lineup, const SportsTeam& playerTeam, const SportsTeam& noPlayerTeam,
                   bool fillsGenderTokens);
    void CloseGameBatch(const IStringProvider& stringProvider, const FinishedGame& game, bool isPlayoffs);

    // "COACH", "TEAM" and "TEAM2", for somebody who speaks for `ownTeam`.
    static Tokens TeamTokens(const SportsTeam& ownTeam, const SportsTeam& otherTeam);

    // Expands a template that may open with a club's "the".
    static TextTemplate Capitalized(const TextTemplate& content);

    // Posts a random template as a random journalist, and sends it to the inbox as well.
    void AnnounceAward(const IStringProvider& stringProvider, const std::vector<std::string>& listTemplates,
                       Tokens tokens, const std::string& subject, IPostmanEngine& postmanEngine, bool isNews);

private:
    void Load();
    void Append(PersonaMessage message, bool shouldSave);
    void PostAsJournalist(const TextTemplate& content);
    void PostNews(const std::vector<std::string>& listTemplates, const char* what, Tokens tokens = {});

    std::vector<PersonaMessage> listMessages;  // oldest first
    bool isLoaded = false;                     // until then the saved feed must not be written over
};

}  // namespace torvek
