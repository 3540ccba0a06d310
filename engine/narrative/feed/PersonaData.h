/*
 * Holds in one record what the social feed is made from: the authors who post, and the wordings
 * for their posts. Fields walks the lists by key. The lists start empty, so one that the data
 * leaves out has no entries, and whoever draws from it must expect that. Wordings that need a type
 * or conditions use the sample structs, while the others are bare text.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/narrative/PersonaCommentator.h"
#include "engine/core/narrative/PersonaNickname.h"
#include "engine/narrative/feed/PersonaSample.h"

namespace torvek {

// The feed's authors and templates. A sport leaves out the lists that it never posts from.
struct PersonaData {
    static constexpr char RESOURCE[] = "Data/persona";

    void Fields(serial::Visitor& field);

    std::vector<PersonaCommentator> listCommentators;
    std::vector<std::string> listFans;
    std::vector<std::string> listTradeMessages;
    // In these samples a condition of -1 means none, unlike the interview samples below, where
    // none is 0.
    std::vector<PersonaKelvarSample> listKelvarIntroductions;
    std::vector<PersonaCommentator> listJournalists;
    std::vector<PersonaCommentator> listAnalysts;
    std::vector<PersonaSummarySample> listMessagesSummary;
    std::vector<PersonaSummarySample> listMessagesPlayoffsSummary;
    std::vector<PersonaSummarySample> listMessagesEndSummary;
    std::vector<PersonaSummarySample> listMessagesPlayoffsEndSummary;
    std::vector<PersonaInterviewSample> listMessagesInterview;
    // Shares the interview type, so a fan's line also carries the winner, loser and teammate flags
    // and two conditions.
    std::vector<PersonaInterviewSample> listMessagesFan;
    std::vector<PersonaStatsSample> listStats;
    std::vector<PersonaStatsSample> listPitcherStats;
    std::vector<PersonaStatsSample> listInGameResults;
    std::vector<PersonaTeamSample> listTeamMessages;
    std::vector<std::string> listPlayersWeekMessages;
    std::vector<std::string> listPlayersMonthMessages;
    std::vector<std::string> listCloserPitcherMessages;
    std::vector<std::string> listMvpMessages;
    std::vector<std::string> listDpoyMessages;
    std::vector<std::string> listEndSeasonMessages;  // posted when the next season opens
    std::vector<std::string> listDraftMessages;
    std::vector<std::string> listAllStarMessages;
    std::vector<std::string> listRookieBatterYearMessages;
    std::vector<std::string> listRookiePitcherYearMessages;
    std::vector<std::string> listRookiePlayerYearMessages;
    std::vector<std::string> listOffseasonMessages;
    std::vector<std::string> listEndOffseasonMessages;
    std::vector<std::string> listStadiumAwardsMessages;
    std::vector<PersonaMoundVisitMessage> listMoundVisitMessages;
    std::vector<PersonaNicknameCategory> listNicknameCategories;
};

}  // namespace torvek
