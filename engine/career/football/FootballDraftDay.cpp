#include "engine/career/football/FootballDraftDay.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/model/SportsContract.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/football/draft/FootballDraftClass.h"
#include "engine/football/draft/FootballDraftEngine.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"
#include "franchise/colleges/UniversityEngine.h"
#include "platform/Log.h"

namespace torvek::FootballDraftDay {
namespace {

constexpr int ROOKIE_CONTRACT_YEARS = 1;
constexpr int DRAFTED_MORALE_BONUS = 50;
constexpr int POINTS_PER_GRADE = 2;
constexpr int MAX_GRADE = 80;

struct Pick {
    std::shared_ptr<FootballTeam> team;
    std::shared_ptr<FootballPlayer> player;  // null for a pass
    int round = 1;
};

// A class whose prospects already play in the league was left behind by a process killed at the end of a draft.
bool CanServe(const FootballDraftClass& draftClass, const FootballSeason& season) {
    const auto isSigned = [&season](const auto& prospect) { return season.GetPlayerTeamById(prospect->id) != nullptr; };
    return std::ssize(draftClass.ListPlayers) >= season.DraftRoundsNumber() * std::ssize(season.listTeams) &&
           std::ranges::none_of(draftClass.ListPlayers, isSigned);
}

std::shared_ptr<FootballDraftClass> LoadOrMakeClass(const FootballSeason& season) {
    DataContainer& store = DataContainer::Instance();
    if (auto stored = store.GetDraftClass<FootballDraftClass>(); stored && CanServe(*stored, season)) return stored;

    auto made = DraftClass::GenerateDraftClass<FootballDraftClass>(store.GetPersonaEngine(), store.GetPostmanEngine(),
                                                                   season.IsWomenLeague);
    UniversityEngine::GetInstance().SaveListUniversities();  // each has ranked its new prospects
    return made;
}

std::vector<Pick> HoldRounds(const FootballSeason& season, FootballDraftClass& undrafted) {
    const FootballTeamList order = CommonDraftEngine::GetSortedTeamsForDraft(season, season.listTeams);
    IPersonaEngine& personaEngine = DataContainer::Instance().GetPersonaEngine();
    std::vector<Pick> picks;
    for (int round = 1; round <= season.DraftRoundsNumber(); ++round) {
        for (const auto& team : order) {
            auto prospect =
                As<FootballPlayer>(FootballDraftEngine().ChoosePlayerToDraft(undrafted, personaEngine, *team));
            if (prospect) Rosters::RemoveById(undrafted.ListPlayers, prospect->id);
            Logger::Log(prospect ? prospect->name + " is drafted by " + team->city : team->city + " passes");
            picks.push_back({team, std::move(prospect), round});
        }
    }
    return picks;
}

void Sign(const Pick& pick) {
    pick.player->draftRound = pick.round;
    pick.player->currentContract =
        std::make_shared<SportsContract>(ROOKIE_CONTRACT_YEARS, 0, /*isExtension=*/false, /*isMinorTeam=*/true);
    pick.player->addOrRemoveMorale(DRAFTED_MORALE_BONUS);
    pick.team->addNewPlayer(pick.player, true);
}

void CreditColleges(const std::vector<Pick>& picks, const std::string& coachTeamId) {
    for (const Pick& pick : picks) {
        if (pick.player && pick.team->id == coachTeamId) CommonDraftEngine::AddUniversityDraftedPlayer(*pick.player);
    }
    UniversityEngine::GetInstance().OnDraftEnded();
    UniversityEngine::GetInstance().SaveListUniversities();
}

// A team that had no pick is not ranked; equal points keep the order of the first picks.
void SendRankings(const std::vector<Pick>& picks, const DraftClass& draftClass, const std::string& coachTeamId) {
    FootballTeamList teams;
    DraftPicksByTeam drafted;
    OrderedMap<std::string, int> points;
    for (const Pick& pick : picks) {
        if (!drafted.contains(pick.team->id)) teams.push_back(pick.team);
        RefList<SportsPlayer>& players = drafted[pick.team->id];
        if (!pick.player) continue;
        players.push_back(pick.player.get());
        points[pick.team->id] += draftClass.getDraftPickQuality(*pick.player, pick.round - 1);
    }

    teams = ListExtensions::OrderByDescending(teams, [&points](const auto& team) { return points[team->id]; });
    std::vector<int> grades;
    for (const auto& team : teams) grades.push_back(std::min(MAX_GRADE, points[team->id] / POINTS_PER_GRADE));

    DataContainer& store = DataContainer::Instance();
    store.GetPostmanEngine().sendPostDraftRankingMessage(store.GetPersonaEngine(), store.GetKelvarEngine(), drafted,
                                                         ToTeamList(teams), grades, coachTeamId);
}

}  // namespace

void RunDraft(FootballSeason& season) {
    if (!season.isDraftOpen()) return;

    const auto draftClass = LoadOrMakeClass(season);
    FootballDraftClass undrafted;
    undrafted.ListPlayers = draftClass->ListPlayers;
    const std::vector<Pick> picks = HoldRounds(season, undrafted);
    for (const Pick& pick : picks) {
        if (pick.player) Sign(pick);
    }
    season.setHasDraftedPlayers(true);

    // This one write holds every signing. Killed before it, the draft is held again; killed after it, the next visit
    // finds the class used up.
    FootballDataContainer::Instance().SaveSeason(false);
    DataContainer& store = DataContainer::Instance();
    store.SaveDraftClass(nullptr);

    const std::string coachTeamId = store.getPlayerTeamId();
    CreditColleges(picks, coachTeamId);
    Require(store.GetPlayer(), "coach profile").OnDraftEnd();
    store.SavePlayer();
    SendRankings(picks, *draftClass, coachTeamId);
}

}  // namespace torvek::FootballDraftDay
