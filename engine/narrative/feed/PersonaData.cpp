/*
 * Shows the members of PersonaData to a serial::Visitor, each under the key that it goes by in the
 * data. There is no logic beyond this pairing, and the order of the lines follows the order of the
 * members in the struct.
 */
#include "engine/narrative/feed/PersonaData.h"

#include "platform/serial/Visitor.h"

namespace torvek {

// A member without a line here does not reach the visitor, so a list added to the struct needs its
// line as well. The keys repeat the member names letter for letter, but they belong to the data:
// when a member is renamed, its key has to stay, or it no longer matches what is stored.
void PersonaData::Fields(serial::Visitor& field) {
    field("listCommentators", listCommentators);
    field("listFans", listFans);
    field("listTradeMessages", listTradeMessages);
    field("listKelvarIntroductions", listKelvarIntroductions);
    field("listJournalists", listJournalists);
    field("listAnalysts", listAnalysts);
    field("listMessagesSummary", listMessagesSummary);
    field("listMessagesPlayoffsSummary", listMessagesPlayoffsSummary);
    field("listMessagesEndSummary", listMessagesEndSummary);
    field("listMessagesPlayoffsEndSummary", listMessagesPlayoffsEndSummary);
    field("listMessagesInterview", listMessagesInterview);
    field("listMessagesFan", listMessagesFan);
    field("listStats", listStats);
    field("listPitcherStats", listPitcherStats);
    field("listInGameResults", listInGameResults);
    field("listTeamMessages", listTeamMessages);
    field("listPlayersWeekMessages", listPlayersWeekMessages);
    field("listPlayersMonthMessages", listPlayersMonthMessages);
    field("listCloserPitcherMessages", listCloserPitcherMessages);
    field("listMvpMessages", listMvpMessages);
    field("listDpoyMessages", listDpoyMessages);
    field("listEndSeasonMessages", listEndSeasonMessages);
    field("listDraftMessages", listDraftMessages);
    field("listAllStarMessages", listAllStarMessages);
    field("listRookieBatterYearMessages", listRookieBatterYearMessages);
    field("listRookiePitcherYearMessages", listRookiePitcherYearMessages);
    field("listRookiePlayerYearMessages", listRookiePlayerYearMessages);
    field("listOffseasonMessages", listOffseasonMessages);
    field("listEndOffseasonMessages", listEndOffseasonMessages);
    field("listStadiumAwardsMessages", listStadiumAwardsMessages);
    field("listMoundVisitMessages", listMoundVisitMessages);
    field("listNicknameCategories", listNicknameCategories);
}

}  // namespace torvek
