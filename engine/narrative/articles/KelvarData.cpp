/*
 * Binds each template list of KelvarData to its serialized name, by offering name and member to a
 * visitor one pair at a time.
 */
#include "engine/narrative/articles/KelvarData.h"

#include "platform/serial/Visitor.h"

namespace torvek {

// The visitor is given the strings, not the member names: renaming a member alone changes no key,
// while changing a string breaks the match with data stored under the old one. A new list needs a
// line here, or the visitor never meets it.
void KelvarData::Fields(serial::Visitor& field) {
    field("listArticleTitles", listArticleTitles);
    field("articleIntros", articleIntros);
    field("inningIntros", inningIntros);
    field("outsLabels", outsLabels);
    field("hitsLabels", hitsLabels);
    field("kLabels", kLabels);
    field("runsLabels", runsLabels);
    field("runsInterviews", runsInterviews);
    field("walkLabels", walkLabels);
    // The key has a double n and must agree with the data letter for letter.
    field("inningAdditionnalInfo", inningAdditionnalInfo);
    field("inningManyRunsLabel", inningManyRunsLabel);
    field("pitcherPerformance", pitcherPerformance);
    field("pitcherPerformanceExpectations", pitcherPerformanceExpectations);
    field("articleConclusions", articleConclusions);
    field("articleConclusionsPlayoffs", articleConclusionsPlayoffs);
    field("articleConclusionsStanding", articleConclusionsStanding);
    field("articleConclusionsSameDivision", articleConclusionsSameDivision);
    field("listAllStarTitles", listAllStarTitles);
    field("listAllStarMessages", listAllStarMessages);
    field("listPowerRankingsTitles", listPowerRankingsTitles);
    field("listPowerRankingsMessages", listPowerRankingsMessages);
    field("listPositionPlayersYearTitles", listPositionPlayersYearTitles);
    field("listPositionPlayersYearMessages", listPositionPlayersYearMessages);
    field("listDefendersYearTitles", listDefendersYearTitles);
    field("listDefendersYearMessages", listDefendersYearMessages);
    field("listStadiumAwardsTitles", listStadiumAwardsTitles);
    field("listStadiumAwardsMessages", listStadiumAwardsMessages);
}

}  // namespace torvek
