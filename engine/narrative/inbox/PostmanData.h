/*
 * Holds the wording of the inbox's mails as data: an engine passes the list for an occasion to
 * Send, with the values for its tokens. Two kinds of mail need more than PostmanMessage offers and
 * get a subclass, with flags for a refusal and a number for a scouted prospect. Their lists are
 * typed by the subclass, because a vector of PostmanMessage would slice the extra members away.
 * The serialiser reaches the struct through Fields, so the members and the names in that method
 * have to be kept in step.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/narrative/PostmanMessage.h"

namespace torvek {

// A template in which a player turns an offer down, with the situation that its words fit.
class PostmanRefusalMessage : public PostmanMessage {
public:
    // Lets an empty record be created first and filled through Fields afterwards.
    PostmanRefusalMessage() = default;
    PostmanRefusalMessage(std::string id, std::string sender, std::string subject, std::string body,
                          bool isPreferringAnotherOffer, bool isNegociating);

    // Declares the RECORD_TYPE and Fields that the source file defines for this class.
    SERIAL_RECORD();

    // The two flags are independent, so the type allows both or neither; both start out false.
    bool isPreferringAnotherOffer = false;
    bool isNegociating = false;
};

// A template about a prospect of the given potential.
class PostmanDraftScoutingMessage : public PostmanMessage {
public:
    PostmanDraftScoutingMessage() = default;
    PostmanDraftScoutingMessage(std::string id, std::string sender, std::string subject, std::string body,
                                int potential);

    SERIAL_RECORD();

    // Any int is accepted; a record built without a value has 0.
    int potential = 0;
};

// The inbox's templates, one list for each kind of mail. A sport leaves out the lists that it never sends from.
struct PostmanData {
    using Templates = std::vector<PostmanMessage>;

    // Names the resource that holds the templates, kept on the struct so that path and type are
    // found together.
    static constexpr char RESOURCE[] = "Data/postman";

    void Fields(serial::Visitor& field);

    Templates listFreeAgencyOpening;
    Templates listFreeAgencyTeam;
    Templates listAcceptanceMessagesForContractExtension;
    Templates listAcceptanceMessagesForFreeAgent;
    std::vector<PostmanRefusalMessage> listRefusalMessagesForContractExtension;
    std::vector<PostmanRefusalMessage> listRefusalMessagesForFreeAgent;
    Templates listDraftBeginningMessages;
    std::vector<PostmanDraftScoutingMessage> listDraftScoutingMessages;
    Templates listContractExpiringMessages;
    Templates listMvpBatterRaceMessages;
    Templates listMvpPitcherRaceMessages;
    Templates listPowerRankingsMessages;
    Templates listTradeDeadlineMessages;
    Templates listLegendsContestMessage;
    Templates listPositionPlayersYearMessage;
    Templates listCoachOfTheYearMessages;
    Templates listPlayoffsMessages;
    Templates listHappyPlayerMessages;
    Templates listAngryPlayerMessages;
    Templates listUlvikAwardMessages;
    Templates listOstrandAwardMessages;
    Templates listMinorTeamBonusMessages;
    Templates listStadiumBeginningMessage;
    Templates listStadiumBadPerfsMessage;
    Templates listStadiumGoodPerfsMessage;
    Templates listStadiumAwardsMessages;
    Templates listStadiumExtensionsMessages;
    Templates listStadiumHelpMessages;
    Templates listStadiumAfterEventMessages;
    Templates listTutorialMessages;
    Templates listRateAppMessages;
    Templates listUniversityBestPlayerMessages;
    Templates listUniversitiesRankingMessages;
    Templates listPostDraftRankingMessages;
    Templates listPostDraftRankingArticles;
    Templates listRetiringPlayersMessages;
    Templates listHofMessages;
    Templates listSoonRetiringPlayerMessages;
    Templates listMinorTeamReportMessages;
    Templates listLegendsContestCityMessages;
    Templates listSpringTrainingBeginningMessages;
    Templates listSpringTrainingEndMessages;
    Templates listNicknameMessages;
    Templates listUniversityBestFriendFiredMessages;
    Templates ListInjuryReportMessages;
    Templates ListAllStarPreviewMessages;
    Templates ListMpMessages;
    Templates ListUniversityNudgeMessages;
    Templates ListYearProjectionMessages;
    Templates ListScoutRetiringMessages;
    Templates ListScoutOfYearMessages;
    // Bare strings, with no id, sender or subject, so these three lists can't be passed where
    // Templates is expected.
    std::vector<std::string> listMvpBatterMessages;
    std::vector<std::string> listMvpPitcherMessages;
    std::vector<std::string> listCloserPitcherMessages;
    Templates listDefenderYearMessages;
    Templates listQvlCoverMessages;
};

}  // namespace torvek
