/*
 * Stands in for the postman engine in tests with overrides that store nothing and send nothing.
 * The queries answer with an empty list or false, the other calls return at once, and no call
 * affects the answer of a later one. A test class derives from it and replaces just the calls it
 * is about. The interface is a virtual base, so a class that also reaches it by a second path
 * still holds one copy of it. Because each method is marked override, a signature that changes in
 * the interface stops the build here instead of leaving a stray method behind.
 */
#pragma once

#include "engine/core/narrative/IPostmanEngine.h"

namespace torvek::test {

// An inbox that stays empty. A test overrides the calls that it wants to see.
class SilentPostman : public virtual IPostmanEngine {
public:
    // There is no state to set up, so the answers are the same whether or not this has run.
    void Init() override {}
    // The braces build a new empty vector for each call, so a caller may change what it got
    // without touching a later answer.
    std::vector<PostmanMessage> GetListAllMessages() override { return {}; }
    std::vector<PostmanMessage> GetListMessagesForInbox(bool) override { return {}; }
    // Empty braces make a bool false, which agrees with the empty lists above for both values of
    // the flag.
    bool HasUnreadMessages(bool) override { return {}; }
    void MarkAsRead(const PostmanMessage&, bool) override {}
    void MarkNewsAsRead() override {}
    void DeleteMessage(const PostmanMessage&) override {}
    void DeleteAllMessages() override {}
    // A sent message is dropped, and the lists stay empty after it. A test that wants to prove a
    // send has to override the sending method; reading the inbox afterwards tells it nothing.
    void SendGenericMessage(const std::string&, const std::string&, const TextTemplate&, const std::string&,
                            bool) override {}
    void sendContractOfferAcceptation(const SportsPlayer&, const std::string&, const SportsTeam&,
                                      const SportsContract&) override {}
    // Neither pointer is read, so a null contract or team does no harm here.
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
    // Both lists come by non-const reference, and they go back to the caller exactly as they came.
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
    // The two engines are bound but not called, so mocks passed here see no call from this method.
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

}  // namespace torvek::test
