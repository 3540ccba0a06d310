/*
 * Gives the narrative interfaces implementations whose methods either have an empty body or return
 * an empty value. Four classes cover the general interfaces for mail, persona messages, articles
 * and story, and three baseball classes build on the first three of these to add the baseball
 * calls. No class has a field, so there is no state to set up, save or restart, and calls may come
 * in any order. Arguments are never read or changed.
 */
#pragma once

#include "engine/baseball/IBaseballNarrative.h"
#include "engine/core/narrative/INeverendingEngine.h"

// Until baseball has its own words, its career runs on engines that post, mail and write nothing.
namespace torvek::quiet {

// The base is virtual so that a class that also inherits the interface virtually along another
// path has one shared copy of it, which the overrides here serve. Without that, BaseballPostman
// could end up with two copies, one of them without these methods. Persona, Kelvar and Neverending
// inherit in the same way for the same reason.
class Postman : public virtual IPostmanEngine {
public:
    // There is nothing to load, so the other methods answer the same whether or not this has been
    // called.
    void Init() override {}
    // A new empty list on each call, whatever has been sent before.
    std::vector<PostmanMessage> GetListAllMessages() override { return {}; }
    std::vector<PostmanMessage> GetListMessagesForInbox(bool) override { return {}; }
    // An empty initializer for a bool is false. It fits the empty lists above: no messages, so
    // none unread.
    bool HasUnreadMessages(bool) override { return {}; }
    // Marking and deleting find nothing to act on, as no message is ever kept.
    void MarkAsRead(const PostmanMessage&, bool) override {}
    void MarkNewsAsRead() override {}
    void DeleteMessage(const PostmanMessage&) override {}
    void DeleteAllMessages() override {}
    // Drops the message without filling in its template, so a missing text or placeholder does not
    // show up here.
    void SendGenericMessage(const std::string&, const std::string&, const TextTemplate&, const std::string&,
                            bool) override {}
    // Only the message is dropped. The contract itself is not touched here, so a caller must not
    // count on this call to settle it.
    void sendContractOfferAcceptation(const SportsPlayer&, const std::string&, const SportsTeam&,
                                      const SportsContract&) override {}
    // The rival contract and team come as pointers, which are never followed here, so null will do
    // for both.
    void sendContractOfferRefusal(const SportsPlayer&, const std::string&, const SportsTeam&, const SportsContract&,
                                  const SportsContract*, const SportsTeam*, bool) override {}
    void sendContractExpiringMessage(const SportsTeam&, const SportsPlayer&) override {}
    void sendFreeAgencyOpeningMessage(const RefList<SportsPlayer>&) override {}
    void sendNewFreeAgentsMessage(const SportsTeam&, const RefList<SportsPlayer>&) override {}
    void sendTutorialMessage(const SportsTeam&, const std::vector<std::string>&) override {}
    void sendRateTheAppMessage(const SportsTeam&) override {}
    void sendSpringTrainingBeginningMessage() override {}
    void sendSpringTrainingEndMessage() override {}
    void SendYearProjectionsMessage(const RefList<SportsTeam>&, const std::string&) override {}
    void sendPowerRankingsMessage(const RefList<SportsTeam>&, const std::string&) override {}
    void sendTradeDeadlineMessages(const SportsTeam&) override {}
    void sendPlayoffsMessage() override {}
    void sendMinorTeamReportMessage(const SportsTeam&, const MinorTeam&) override {}
    // The two squads come by non-const reference but are left as they are. A caller gets back the
    // same players in the same order.
    void SendAllStarPreview(std::vector<TeamAndPlayer>&, std::vector<TeamAndPlayer>&) override {}
    void sendLegendsContestCityMessage(const std::string&) override {}
    void sendLegendsContestMessage(const std::string&) override {}
    void sendPositionPlayersOfYearMessage(const std::string&) override {}
    void sendCoachOfTheYearAwardMessage(const SportsTeam&) override {}
    void sendUlvikAwardMessage(const SportsTeam&) override {}
    void sendOstrandAwardMessage(const SportsTeam&) override {}
    void sendQvlCoverMessage(const SportsPlayer&, const SportsTeam&) override {}
    void sendHofMessage(const SportsTeam&, const SportsPlayer&) override {}
    void sendHappyPlayerMessage(const SportsTeam&) override {}
    void sendAngryPlayerMessage(const SportsTeam&) override {}
    void sendNicknameMessage(const SportsPlayer&, const NicknameResult&) override {}
    void SendInjuryReport(const SportsTeam&, const SportsPlayer&) override {}
    void sendSoonRetiringPlayerMessage(const SportsTeam&, const SportsPlayer&) override {}
    void sendRetiringPlayersMessage(const SportsTeam&, const RefList<SportsPlayer>&) override {}
    void sendStadiumBeginningMessage(const SportsTeam&, const Stadium&) override {}
    void sendStadiumExtensionsMessage(const Stadium&) override {}
    void sendStadiumAfterEventMessage(const Stadium&, const StadiumEvent&, int) override {}
    void sendStadiumAwardsMessage(const std::string&) override {}
    void sendDraftBeginningMessage(const SportsTeam&) override {}
    // Takes the persona and article engines as well but calls neither, so a draft ranking sets off
    // no post and no article through this path.
    void sendPostDraftRankingMessage(IPersonaEngine&, IKelvarEngine&, const DraftPicksByTeam&,
                                     const RefList<SportsTeam>&, const std::vector<int>&, const std::string&) override {
    }
    void SendUniversitiesNudgeMessage() override {}
    void SendUniversityBestPlayerMessage(const UniversityData&, const UniversityMetadata&,
                                         const SportsPlayer&) override {}
    void SendUniversityRankingMessages(const RefList<UniversityMetadata>&, const RefList<UniversityData>&,
                                       const RefList<UniversityData>&) override {}
    void SendUniversityBestFriendFiredMessage(const SportsTeam&, const UniversityData&,
                                              const UniversityMetadata&) override {}
    void SendScoutRetiringMessage(const std::string&, int) override {}
    void SendScoutOfYearMessage(const SportsTeam&, const DraftScout&) override {}
};

// Besides posting, this interface answers questions, so some methods have to return something.
// Those at the end give a default commentator, null, an empty text or zero.
class Persona : public virtual IPersonaEngine {
public:
    void Init() override {}
    std::vector<PersonaMessage> GetListMessages() override { return {}; }
    // The two overloads differ only in the first argument, a commentator or a string. Both have to
    // be overridden, or the class would lack one of the interface's methods.
    void addGenericMessage(const PersonaCommentator&, const TextTemplate&, bool, int, const std::string&) override {}
    void addGenericMessage(const std::string&, const TextTemplate&, bool, int, const std::string&) override {}
    void addDraftMessage(const PersonaCommentator&, const TextTemplate&) override {}
    void addArbitraryFanMessage(const TextTemplate&) override {}
    void createNewSeasonMessage() override {}
    void createOffseasonMessage() override {}
    void AddEndOffseasonMessages() override {}
    void createStadiumAwardsMessage(const std::string&) override {}
    void addTradeMessage(const SportsTeam&, const SportsTeam&, const std::vector<std::string>&,
                         const std::vector<std::string>&) override {}
    // The award methods are handed the mail engine too. It is not called, so no mail goes out by
    // this way either.
    void AddPlayerOfTheWeekMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&,
                                   IPostmanEngine&) override {}
    void AddPlayerOfTheMonthMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&,
                                    IPostmanEngine&) override {}
    void AddMvpMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&, IPostmanEngine&) override {}
    void AddRotyMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&, IPostmanEngine&) override {}
    void addStartingSummaryForGame(const PersonaData&, const SportsTeam&, const SportsTeam&, bool, const std::string&,
                                   const std::vector<std::string>&) override {}
    void createInGameMessage(const PersonaCommentator&, const TextTemplate&, const std::string&) override {}
    void createInGameMessage(const GameScore&, const std::string&, const std::string&, const SportsPlayer&,
                             const SportsPlayer&) override {}
    // The single player comes as a pointer that is never followed, so null is accepted. The lists
    // may be empty as well.
    void addFanMessage(const RefList<PersonaInterviewSample>&, const PersonaData&, const RefList<SportsPlayer>&,
                       const SportsPlayer*, const SportsTeam&, const SportsTeam&, const std::string&) override {}
    void addPersonaInterview(const PersonaCommentator&, const RefList<PersonaInterviewSample>&, const SportsTeam&,
                             const SportsTeam&, const std::string&) override {}
    void addEndSummaryForGame(const IStringProvider&, const PersonaData&, const std::string&, const std::string&, int,
                              int, bool, const std::string&) override {}
    void addTeamMessageForGame(const PersonaData&, const SportsTeam&, const std::string&, const std::string&,
                               const GameScore&, bool) override {}
    // Returned by value and built from empty braces, so a caller always has an object to read,
    // though one with only default contents.
    PersonaCommentator getRandomReporter() override { return {}; }
    // Empty braces make a null pointer here, for any id. Callers of the three lookups by id must
    // check before they read a name or anything else from the result, unlike with
    // getRandomReporter.
    const PersonaCommentator* getCommentatorById(int) override { return {}; }
    const PersonaCommentator* getJournalistById(int) override { return {}; }
    const PersonaCommentator* getAnalystById(int) override { return {}; }
    // A default result, with no nickname put into it here.
    NicknameResult getNicknameForPlayer(const SportsPlayer&) override { return {}; }
    std::string GetMoundVisitMessage(const SportsPlayer&) override { return {}; }
    // Empty braces give 0 for an int, so each team gets the same advice type whatever the flag
    // says.
    int getAdviceType(const SportsTeam&, bool) override { return {}; }
};

// The create methods return a string and build no article. Each one returns it empty, which a
// caller can test for before it offers anything to read.
class Kelvar : public virtual IKelvarEngine {
public:
    void Init() override {}
    // A null pointer for any id, the empty one included, as no article is ever stored.
    std::shared_ptr<KelvarArticle> GetArticleById(const std::string&) override { return {}; }
    std::string createArticleAboutAllStarGame(const PersonaCommentator&, const std::vector<TeamAndPlayer>&,
                                              const std::vector<TeamAndPlayer>&, const std::string&,
                                              const std::string&) override {
        return {};
    }
    std::string createArticleAboutPowerRankings(const PersonaCommentator&, const RefList<SportsTeam>&,
                                                const std::string&) override {
        return {};
    }
    std::string CreateArticleAboutDraftRankings(const PersonaCommentator&, const std::string&,
                                                const TextTemplate&) override {
        return {};
    }
    std::string createArticleAboutPositionPlayersOfYear(const PersonaCommentator&, const std::vector<TeamAndPlayer>&,
                                                        const std::vector<std::string>&,
                                                        const std::vector<std::string>&) override {
        return {};
    }
    std::string createArticleAboutStadiumAwards(const PersonaCommentator&, const Stadium&, const Stadium&,
                                                const Stadium&, const Stadium&) override {
        return {};
    }
    // Takes the season, the score and both teams' statistics but reads none of them, so it costs
    // next to nothing to call after each game.
    std::string createArticleAboutGamescore(const Season&, const GameScore&, const SportsTeam&, const SportsTeam&,
                                            const KelvarTeamStats&, const KelvarTeamStats&, const PersonaCommentator&,
                                            bool) override {
        return {};
    }
    // Gives the same empty string whatever the three flags are.
    std::string getArticleAboutGame(const PersonaCommentator&, const GameScore&, const SportsTeam&, const SportsTeam&,
                                    const KelvarTeamStats&, const KelvarTeamStats&, bool, bool, bool) override {
        return {};
    }
};

// Used as it stands, as there is no baseball class on top of it here. The profile and the teams
// come by non-const reference, yet no method changes them, so a career's story does not move
// forward.
class Neverending : public virtual INeverendingEngine {
public:
    void Init() override {}
    // Makes no rival: the profile and both teams are the same after the call as before.
    void createNewRival(PlayerProfile&, SportsTeam&, SportsTeam&, IPostmanEngine&) override {}
    // Always false, whatever the day. The second team is a pointer that is never followed, so null
    // will do when there is no such team.
    bool onSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam*, int, bool, IPostmanEngine&) override { return {}; }
    void onSeasonFinished(PlayerProfile&, SportsTeam&, SportsTeam*, bool, IPostmanEngine&) override {}
    // False for every profile, even one from a career in which the chapter had begun.
    bool hasStartedVoskarChapter(const PlayerProfile&) override { return {}; }
    void disableRivalry(PlayerProfile&, SportsTeam&) override {}
    void sendBallparkSponsorMessage(const SportsTeam&, IPostmanEngine&) override {}
};

// Persona supplies the general methods and this class only the baseball ones. A new pure virtual
// method in either interface needs an override in one of the two, or the class becomes abstract
// and can no longer be created.
class BaseballPersona : public Persona, public IBaseballPersonaEngine {
public:
    using Persona::AddMvpMessage;
    void GenerateMessagesForGame(const IStringProvider&, const BaseballGameScore&, const BaseballTeam&,
                                 const BaseballTeam&, bool, const std::string&, int) override {}
    void AddPlayersOfTheWeekMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&,
                                    IPostmanEngine&) override {}
    void AddPlayersOfTheMonthMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&,
                                     IPostmanEngine&) override {}
    // Shares its name with a method of Persona that takes four arguments instead of five.
    // Declaring it here would hide that one from calls on this class, so the using-declaration
    // brings it back. The third player is a pointer and may be null here.
    void AddMvpMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&, const TeamAndPlayer*,
                       IPostmanEngine&) override {}
    void AddRookieOfTheYearMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&,
                                   IPostmanEngine&) override {}
    void AddKelvarInterviewMessage(const PersonaCommentator&, const std::string&) override {}
};

// Built like BaseballPersona, with Postman supplying the general mail.
class BaseballPostman : public Postman, public IBaseballPostmanEngine {
public:
    using Postman::SendYearProjectionsMessage;
    // Takes a whole season where Postman's method of the same name takes a list of teams. The
    // using-declaration keeps both callable on this class, and the first argument decides between
    // them.
    void SendYearProjectionsMessage(const BaseballSeason&, const std::string&) override {}
    void SendDefendersOfYearMessage(const std::string&) override {}
    void SendMpMessage() override {}
};

// Needs no using-declaration. The all-star method differs from Kelvar's in the case of its first
// letter, so to the language these are two names and neither hides the other.
class BaseballKelvar : public Kelvar, public IBaseballKelvarEngine {
public:
    // Takes squads and three strings, where the method in Kelvar takes lists of players and two
    // strings. Both return an empty string.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator&, const AllStarSquad&, const AllStarSquad&,
                                              const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::string CreateArticleAboutDefendersOfYear(const PersonaCommentator&,
                                                  const std::vector<TeamAndPlayer>&) override {
        return {};
    }
};

}  // namespace torvek::quiet
