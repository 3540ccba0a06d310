/*
 * Holds the text templates that articles are written from, in lists grouped by the part of an
 * article they supply. Fields offers the lists to a serial visitor, and the article writers hand
 * them on in pairs of titles and messages.
 */
#pragma once

#include <vector>

#include "engine/narrative/articles/KelvarSample.h"
#include "engine/narrative/feed/PersonaSample.h"

namespace torvek {

// The newspaper's templates. A sport leaves out the lists that it never writes from.
struct KelvarData {
    static constexpr char RESOURCE[] = "Data/kelvar";

    // Has to name every list below; one that is left out is never offered to the visitor.
    void Fields(serial::Visitor& field);

    // The pieces of a baseball recap.
    std::vector<KelvarSample> listArticleTitles;
    std::vector<KelvarSample> articleIntros;
    std::vector<KelvarSample> inningIntros;
    // Entries add outs and hits to the common text and type.
    std::vector<KelvarOutSample> outsLabels;
    std::vector<KelvarHitSample> hitsLabels;
    std::vector<KelvarKSample> kLabels;
    std::vector<KelvarSample> runsLabels;
    std::vector<KelvarInterviewSample> runsInterviews;
    std::vector<KelvarSample> walkLabels;
    std::vector<KelvarSample> inningAdditionnalInfo;
    std::vector<KelvarSample> inningManyRunsLabel;
    std::vector<KelvarPitcherSample> pitcherPerformance;
    std::vector<KelvarPitcherSample> pitcherPerformanceExpectations;
    // Entries of this list and the next two carry a behind value, which those of the same-division
    // list do not.
    std::vector<KelvarConclusionSample> articleConclusions;
    std::vector<KelvarConclusionSample> articleConclusionsPlayoffs;
    std::vector<KelvarConclusionSample> articleConclusionsStanding;
    std::vector<KelvarSample> articleConclusionsSameDivision;

    // Headlines and bodies of the league articles.
    std::vector<PersonaKelvarSample> listAllStarTitles;
    std::vector<PersonaKelvarSample> listAllStarMessages;
    std::vector<PersonaKelvarSample> listPowerRankingsTitles;
    std::vector<PersonaKelvarSample> listPowerRankingsMessages;
    // Basketball and football both hand these titles and the messages below to WriteArticle with
    // BATTERS as the only token they add themselves.
    std::vector<PersonaKelvarSample> listPositionPlayersYearTitles;
    std::vector<PersonaKelvarSample> listPositionPlayersYearMessages;
    std::vector<PersonaKelvarSample> listDefendersYearTitles;
    std::vector<PersonaKelvarSample> listDefendersYearMessages;
    std::vector<PersonaKelvarSample> listStadiumAwardsTitles;
    std::vector<PersonaKelvarSample> listStadiumAwardsMessages;
};

}  // namespace torvek
