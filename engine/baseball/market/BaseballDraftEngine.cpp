// The computer's choice, and the draft as one sitting.
#include "engine/baseball/market/BaseballDraftEngine.h"

#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/baseball/market/BaseballDraftClass.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/rules/DraftClassOfYear.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "platform/Log.h"

namespace torvek {
namespace {

using Pick = CommonDraftEngine::FinishedPick;

// The first of the best: equal scores go to the prospect listed first.
template <class List, class Score>
auto FirstWithBestScore(const List& prospects, Score score) {
    typename List::value_type best;
    int bestScore = 0;
    for (const auto& prospect : prospects) {
        const int value = score(*prospect);
        if (!best || value > bestScore) {
            best = prospect;
            bestScore = value;
        }
    }
    return best;
}

}  // namespace

std::shared_ptr<SportsPlayer> BaseballDraftEngine::ChoosePlayerToDraft(DraftClass& draftClass, IPersonaEngine&,
                                                                       const SportsTeam& team) {
    const auto& prospects = dynamic_cast<const BaseballDraftClass&>(draftClass);
    const auto& club = dynamic_cast<const BaseballTeam&>(team);
    const auto advice = BaseballStatsEngine::getAdviceType(club, false);
    const bool wantsPitcher =
        advice == BaseballStatsEngine::ADVICE_TYPE_ERA || advice == BaseballStatsEngine::ADVICE_TYPE_BULLPEN;

    if (prospects.listBatters.empty() || (!prospects.listPitchers.empty() && wantsPitcher)) {
        return FirstWithBestScore(prospects.listPitchers, [&](const BaseballPitcher& pitcher) {
            return BaseballDraftClass::getPitchersStrategySorter(pitcher, club.draftPitchersStrategy);
        });
    }
    return FirstWithBestScore(prospects.listBatters, [&](const BaseballBatter& batter) {
        return BaseballDraftClass::getBattersStrategySorter(batter, club.draftBattersStrategy);
    });
}

void BaseballDraftEngine::RunDraft(BaseballSeason& season) {
    if (!season.isDraftOpen()) return;
    DataContainer& store = DataContainer::Instance();
    const std::string coachTeamId = store.getPlayerTeamId();
    const auto draftClass = DraftClassOfYear<BaseballDraftClass>(
        season, [&season](BaseballDraftClass& made) { made.AddProspectsFromHallOfFame(season); });
    const BaseballTeamList order = GetSortedTeamsForDraft(season, season.ListTeams);

    BaseballDraftEngine engine;
    std::vector<Pick> picks;
    for (int round = 1; round <= season.DraftRoundsNumber(); ++round) {
        for (const auto& team : order) {
            std::shared_ptr<BaseballPlayer> prospect;
            try {
                prospect = As<BaseballPlayer>(engine.ChoosePlayerToDraft(*draftClass, store.GetPersonaEngine(), *team));
            } catch (const std::exception& error) {
                Logger::LogException(error);  // a pass, so that the draft is not stuck on this pick
            }
            if (prospect) draftClass->RemovePlayerFromList(*prospect);
            Logger::Log(prospect ? prospect->name + " is drafted by " + team->city : team->city + " passes");
            picks.push_back({team, prospect, round});
        }
    }

    for (const Pick& pick : picks) {
        if (!pick.player) continue;
        SignDraftedPlayer(pick, dynamic_cast<const BaseballPitcher*>(pick.player.get()) != nullptr);
        // Between the signings, not after them as in the other sports: the jerseys and the colleges' acclaim draw
        // random numbers in turn, and this order keeps every seed's career as it was.
        if (pick.team->id == coachTeamId) AddUniversityDraftedPlayer(*pick.player);
    }
    season.setHasDraftedPlayers(true);

    // This one write holds every signing. Killed before it, the draft is held again; after it, the class is gone.
    BaseballDataContainer::Instance().SaveSeason(false);
    store.SaveDraftClass(nullptr);

    UniversityEngine::GetInstance().OnDraftEnded();
    UniversityEngine::GetInstance().SaveListUniversities();
    Require(store.GetPlayer(), "coach profile").OnDraftEnd();
    store.SavePlayer();
    SendDraftRankings(picks, *draftClass, coachTeamId);
}

}  // namespace torvek
