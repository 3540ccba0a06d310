/*
 * Draws the playoffs from the present round back to the first. Each round is a list of team ids in
 * which two neighbours form a series, and the winners of a round are found by reading the list of
 * the round after it. The present round goes with its scores into both the main list and its
 * bracket column. Earlier columns show only who won, ordered to line up with the column to their
 * right.
 */
#include "ui/shell/season/PlayoffsView.h"

#include <algorithm>
#include <array>

#include "engine/basketball/season/BasketballPlayoffsEngine.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/shell/season/SeasonCells.h"

namespace torvek {
namespace {

using TeamIds = std::vector<std::string>;

struct Stage {
    TeamIds BasketballSeason::*teamIds;
    std::string_view titleKey;
    std::string_view formatKey;
};

// The position matters: index 0 belongs to playoffs step 1, and each entry's teams must be the
// winners of the entry before.
constexpr std::array<Stage, 4> STAGES{{
    {&BasketballSeason::ListPlayoffsWildcardTeamIds, "playoffs_first_round", "playoffs_best_of_five"},
    {&BasketballSeason::ListPlayoffsFirstRoundTeamIds, "playoffs_second_round", "playoffs_best_of_seven"},
    {&BasketballSeason::ListPlayoffsSecondRoundTeamIds, "playoffs_third_round", "playoffs_best_of_seven"},
    {&BasketballSeason::listPlayoffsFinaleTeamIds, "playoffs_finale_series", "playoffs_best_of_seven"},
}};

ScoreboardCell& AddSeries(Rows& rows, const BasketballSeason& season, const TeamIds& teamIds, int first) {
    auto& cell = rows.Add<ScoreboardCell>();
    cell.SetTeams(Require(season.getTeamById(teamIds.at(first)), "a playoff team"),
                  Require(season.getTeamById(teamIds.at(first + 1)), "a playoff team"));
    return cell;
}

void ListCurrentSeries(Rows& rows, const BasketballSeason& season, const TeamIds& teamIds) {
    const auto winsOf = [&](int index) {
        return Require(season.getTeamStatsById(teamIds.at(index)), "a team's record").playoffsWins;
    };
    for (int first = 0; first < std::ssize(teamIds); first += 2) {
        ScoreboardCell& cell = AddSeries(rows, season, teamIds, first);
        const int homeWins = winsOf(first);
        const int visitorWins = winsOf(first + 1);
        // A series with no win on either side keeps its score unset.
        if (homeWins + visitorWins > 0) cell.SetScore(homeWins, visitorWins);
        // Until one side has the required wins, or the playoffs as a whole are over, neither side
        // is dimmed.
        if (season.arePlayoffsFinished ||
            std::max(homeWins, visitorWins) >= BasketballPlayoffsEngine::WinsRequired(season)) {
            cell.SetWinner(homeWins > visitorWins);
        }
    }
}

// Lists the series that each of `winners` came from, and gives their teams in that order.
TeamIds ListSeriesWonBy(Rows& rows, const BasketballSeason& season, const TeamIds& teamIds, const TeamIds& winners) {
    TeamIds listed;
    for (const std::string& winner : winners) {
        const int place = ListExtensions::IndexOf(teamIds, winner);
        // Rounds down to the even place where the pair starts. A winner at place 5 gives 4, so it
        // was the visitor of the series 4 and 5; one at place 4 was the home team.
        const int first = place - place % 2;
        AddSeries(rows, season, teamIds, first).SetWinner(place == first);
        // Both teams go back to the caller, as they are the winners to look for one round earlier.
        // Keeping this order puts the two series that fed a pairing next to each other.
        listed.insert(listed.end(), {teamIds.at(first), teamIds.at(first + 1)});
    }
    return listed;
}

}  // namespace

void PlayoffsView::UpdateUi(const BasketballSeason& season) {
    Rounds.Clear();
    PlayoffsContent.Clear();
    // Step 0 gives -1 and leaves both lists empty, step 1 gives index 0, and a step beyond 4 stays
    // on the finale at index 3.
    const int current = std::min<int>(static_cast<int>(season.CurrentPlayoffsStep), STAGES.size()) - 1;
    if (current < 0) return;

    // All columns are added first, since they are fetched by index below; rounds still to come
    // show just their title.
    for (const Stage& stage : STAGES) Rounds.Add<PlayoffsRound>().RoundTitle.SetText(GetString(stage.titleKey));
    Rounds.At<PlayoffsRound>(current).RoundTitle.SetColor(ColorUtils::BrightTextColor);

    const Stage& stage = STAGES.at(current);
    RoundTitle.SetText(GetString(stage.titleKey));
    RoundFormatLabel.SetText(GetString(stage.formatKey));
    TeamIds later = season.*stage.teamIds;
    ListCurrentSeries(PlayoffsContent, season, later);
    ListCurrentSeries(Rounds.At<PlayoffsRound>(current).Series, season, later);
    // The list doubles on the way back: from a finale of 2 teams, round 2 gets 2 series and
    // returns 4 teams, round 1 gets 4 series and returns 8, and round 0 gets 8 series.
    for (int round = current - 1; round >= 0; --round) {
        later =
            ListSeriesWonBy(Rounds.At<PlayoffsRound>(round).Series, season, season.*STAGES.at(round).teamIds, later);
    }
}

}  // namespace torvek

#include "moc_PlayoffsView.cpp"
