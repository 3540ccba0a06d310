/*
 * Ties the members of the inbox's templates to the names they have in the stored data. Each Fields
 * method hands the visitor a name and a member, one pair after another; the two specialised
 * messages first let PostmanMessage do the same for the part they inherit. The names are plain
 * strings that the compiler can't check against the members, so a slip in one shows up only when
 * data is read or written.
 */
#include "engine/narrative/inbox/PostmanData.h"

#include <utility>

#include "platform/serial/Visitor.h"

namespace torvek {

// The string names the record type for the serialiser and isn't derived from the C++ name, so it
// has to stay as it is even if the class or its namespace is renamed.
const serial::RecordType PostmanRefusalMessage::RECORD_TYPE =
    serial::RecordType::Of<PostmanRefusalMessage>("TorvekEngine20.Models.PostmanRefusalMessage");

// Takes the texts by value and moves them into the base. The remaining base arguments are passed
// empty or false, since a refusal brings just its two flags. In each flag's initialiser the outer
// name is the member and the inner one the parameter.
PostmanRefusalMessage::PostmanRefusalMessage(std::string id, std::string sender, std::string subject, std::string body,
                                             bool isPreferringAnotherOffer, bool isNegociating)
    : PostmanMessage(std::move(id), std::move(sender), std::move(subject), std::move(body), {}, {}, {}, false),
      isPreferringAnotherOffer(isPreferringAnotherOffer),
      isNegociating(isNegociating) {}

// The base call must stay: without it the inherited members would not reach the visitor.
void PostmanRefusalMessage::Fields(serial::Visitor& field) {
    PostmanMessage::Fields(field);
    field("isPreferringAnotherOffer", isPreferringAnotherOffer);
    field("isNegociating", isNegociating);
}

const serial::RecordType PostmanDraftScoutingMessage::RECORD_TYPE =
    serial::RecordType::Of<PostmanDraftScoutingMessage>("TorvekEngine20.Models.PostmanDraftScoutingMessage");

// Built like a refusal, with the potential as its one extra value, stored as given without a range
// check.
PostmanDraftScoutingMessage::PostmanDraftScoutingMessage(std::string id, std::string sender, std::string subject,
                                                         std::string body, int potential)
    : PostmanMessage(std::move(id), std::move(sender), std::move(subject), std::move(body), {}, {}, {}, false),
      potential(potential) {}

void PostmanDraftScoutingMessage::Fields(serial::Visitor& field) {
    PostmanMessage::Fields(field);
    field("potential", potential);
}

// A list added to PostmanData needs a line here as well, or loading leaves it empty. Some names
// begin with a small letter and others with a capital; they are keys in the data, so evening them
// out would break the match with existing files.
void PostmanData::Fields(serial::Visitor& field) {
    field("listFreeAgencyOpening", listFreeAgencyOpening);
    field("listFreeAgencyTeam", listFreeAgencyTeam);
    field("listAcceptanceMessagesForContractExtension", listAcceptanceMessagesForContractExtension);
    field("listAcceptanceMessagesForFreeAgent", listAcceptanceMessagesForFreeAgent);
    // This list and the next hold refusals rather than plain messages, so that the two flags are
    // stored with each text.
    field("listRefusalMessagesForContractExtension", listRefusalMessagesForContractExtension);
    field("listRefusalMessagesForFreeAgent", listRefusalMessagesForFreeAgent);
    field("listDraftBeginningMessages", listDraftBeginningMessages);
    field("listDraftScoutingMessages", listDraftScoutingMessages);
    field("listContractExpiringMessages", listContractExpiringMessages);
    field("listMvpBatterRaceMessages", listMvpBatterRaceMessages);
    field("listMvpPitcherRaceMessages", listMvpPitcherRaceMessages);
    field("listPowerRankingsMessages", listPowerRankingsMessages);
    field("listTradeDeadlineMessages", listTradeDeadlineMessages);
    field("listLegendsContestMessage", listLegendsContestMessage);
    field("listPositionPlayersYearMessage", listPositionPlayersYearMessage);
    field("listCoachOfTheYearMessages", listCoachOfTheYearMessages);
    field("listPlayoffsMessages", listPlayoffsMessages);
    field("listHappyPlayerMessages", listHappyPlayerMessages);
    field("listAngryPlayerMessages", listAngryPlayerMessages);
    field("listUlvikAwardMessages", listUlvikAwardMessages);
    field("listOstrandAwardMessages", listOstrandAwardMessages);
    field("listMinorTeamBonusMessages", listMinorTeamBonusMessages);
    field("listStadiumBeginningMessage", listStadiumBeginningMessage);
    field("listStadiumBadPerfsMessage", listStadiumBadPerfsMessage);
    field("listStadiumGoodPerfsMessage", listStadiumGoodPerfsMessage);
    field("listStadiumAwardsMessages", listStadiumAwardsMessages);
    field("listStadiumExtensionsMessages", listStadiumExtensionsMessages);
    field("listStadiumHelpMessages", listStadiumHelpMessages);
    field("listStadiumAfterEventMessages", listStadiumAfterEventMessages);
    field("listTutorialMessages", listTutorialMessages);
    field("listRateAppMessages", listRateAppMessages);
    field("listUniversityBestPlayerMessages", listUniversityBestPlayerMessages);
    field("listUniversitiesRankingMessages", listUniversitiesRankingMessages);
    field("listPostDraftRankingMessages", listPostDraftRankingMessages);
    field("listPostDraftRankingArticles", listPostDraftRankingArticles);
    field("listRetiringPlayersMessages", listRetiringPlayersMessages);
    field("listHofMessages", listHofMessages);
    field("listSoonRetiringPlayerMessages", listSoonRetiringPlayerMessages);
    field("listMinorTeamReportMessages", listMinorTeamReportMessages);
    field("listLegendsContestCityMessages", listLegendsContestCityMessages);
    field("listSpringTrainingBeginningMessages", listSpringTrainingBeginningMessages);
    field("listSpringTrainingEndMessages", listSpringTrainingEndMessages);
    field("listNicknameMessages", listNicknameMessages);
    field("listUniversityBestFriendFiredMessages", listUniversityBestFriendFiredMessages);
    field("ListInjuryReportMessages", ListInjuryReportMessages);
    field("ListAllStarPreviewMessages", ListAllStarPreviewMessages);
    field("ListMpMessages", ListMpMessages);
    field("ListUniversityNudgeMessages", ListUniversityNudgeMessages);
    field("ListYearProjectionMessages", ListYearProjectionMessages);
    field("ListScoutRetiringMessages", ListScoutRetiringMessages);
    field("ListScoutOfYearMessages", ListScoutOfYearMessages);
    // These three hold plain strings rather than messages; the call looks the same because the
    // visitor goes by the member's type.
    field("listMvpBatterMessages", listMvpBatterMessages);
    field("listMvpPitcherMessages", listMvpPitcherMessages);
    field("listCloserPitcherMessages", listCloserPitcherMessages);
    field("listDefenderYearMessages", listDefenderYearMessages);
    field("listQvlCoverMessages", listQvlCoverMessages);
}

}  // namespace torvek
