// The scouts abroad: their days and the prospects that they find.
#include <algorithm>

#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Runs the scouts' days abroad and keeps the prospects they find. GenerateScoutingDay visits each
// scout: a busy one goes on until GoOnWithProspect writes his report, an idle one may draw a new
// player in LookForProspect. SetScoutingDecision is the coach's way to get a report between days.
// A scout and his prospect are tied only by ScoutedPlayerId, so the scouts, the batters, the
// pitchers and the reports are held as separate lists in memory, and each is saved to the slot
// after it changes.
constexpr bool IN_SLOT = true;
// Roughly two prospects in three are batters, and of the pitchers roughly two in three are
// starters.
constexpr int BATTER_BELOW_ROLL = 66;
constexpr int STARTER_BELOW_ROLL = 66;
constexpr int YOUNGEST_PROSPECT = 20;
constexpr int OLDEST_PROSPECT = 26;

// A report speaks of a prospect as of the league that he would join.
int LeagueGender() {
    // With no season under way there is no league to ask, and the prospect is a man.
    const auto season = BaseballDataContainer::Instance().GetSeason();
    return season ? season->LeagueGender() : SportsPlayer::GENDER_MALE;
}

}  // namespace

// When the slot has no scouts the list stays absent, which callers must test for, and the next
// call asks the slot again.
std::optional<ScoutingEngine::ScoutList>& ScoutingEngine::GetListScouts() {
    if (!listScouts) {
        if (auto stored = Saver().Load<ScoutList>(PREFS_SCOUTS, IN_SLOT)) {
            // Callers use each entry without a check, so null ones are dropped here.
            std::erase(*stored, nullptr);
            listScouts = std::move(stored);
        }
    }
    return listScouts;
}

// Replaces whatever list there was with one scout for each continent, and saves it at once.
void ScoutingEngine::GenerateListScouts() {
    ScoutList scouts;
    for (const Continent& continent : ScoutingMetadata.ListContinents) {
        auto scout = Scout::GenerateNewScout(Draw(continent.ListNames), continent.Id, Draw(continent.ListCities));
        GenerateGenericScout(*scout);
        scouts.push_back(std::move(scout));
    }
    listScouts = std::move(scouts);
    SaveListScouts();
}

void ScoutingEngine::SaveListScouts() {
    // A list that was never read or made is not written, so the one in the slot stays as it is.
    if (listScouts) Saver().Save(PREFS_SCOUTS, *listScouts, IN_SLOT);
}

bool ScoutingEngine::IsAnyScoutBusy() {
    const auto& scouts = GetListScouts();
    return scouts && std::ranges::any_of(*scouts, &Scout::IsBusy);
}

bool ScoutingEngine::IsAnyScoutWaiting() {
    const auto& scouts = GetListScouts();
    return scouts && std::ranges::any_of(*scouts, [](const auto& scout) { return scout->IsWaitingADecision; });
}

// After this call both lists hold a value, perhaps an empty one, and other methods may use them
// without a test.
void ScoutingEngine::LoadProspects() {
    if (ListScoutedBatters && ListScoutedPitchers) return;
    auto batters = Saver().Load<BaseballBatterList>(PREFS_SCOUTING_BATTERS, IN_SLOT);
    auto pitchers = Saver().Load<BaseballPitcherList>(PREFS_SCOUTING_PITCHERS, IN_SLOT);
    // The stored batters decide whether there is anything to resume: without them both lists start
    // empty.
    if (!batters) {
        ListScoutedBatters.emplace();
        ListScoutedPitchers.emplace();
        return;
    }
    std::erase(*batters, nullptr);
    ListScoutedBatters = std::move(batters);
    ListScoutedPitchers = pitchers ? std::move(pitchers) : BaseballPitcherList();
    std::erase(*ListScoutedPitchers, nullptr);
}

// The result is a new list that shares the players: adding to it or removing from it leaves the
// two kept lists alone.
ScoutingEngine::ProspectList ScoutingEngine::GetListAllProspects() {
    LoadProspects();
    ProspectList prospects(ListScoutedBatters->begin(), ListScoutedBatters->end());
    prospects.insert(prospects.end(), ListScoutedPitchers->begin(), ListScoutedPitchers->end());
    return prospects;
}

ScoutingEngine::ProspectList ScoutingEngine::GetListAvailableProspects() {
    const ProspectList prospects = GetListAllProspects();
    const auto& scouts = GetListScouts();
    // With no scouts nobody can be following a prospect, so all of them are available.
    if (!scouts) return prospects;
    return ListExtensions::Where(prospects, [&](const auto& prospect) {
        return std::ranges::none_of(*scouts, [&](const auto& scout) { return scout->ScoutedPlayerId == prospect->id; });
    });
}

std::shared_ptr<BaseballPlayer> ScoutingEngine::GetScoutProspect(const Scout& scout) {
    return ListExtensions::FirstOrDefault(GetListAllProspects(),
                                          [&](const auto& prospect) { return prospect->id == scout.ScoutedPlayerId; });
}

void ScoutingEngine::SaveListProspects() {
    // Loads first, since the lists are dereferenced below and may not have been read yet.
    LoadProspects();
    Saver().Save(PREFS_SCOUTING_BATTERS, *ListScoutedBatters, IN_SLOT);
    Saver().Save(PREFS_SCOUTING_PITCHERS, *ListScoutedPitchers, IN_SLOT);
}

// The player is only made here: he joins no list and nothing is saved until LookForProspect
// decides to keep him.
std::shared_ptr<BaseballPlayer> ScoutingEngine::GenerateNewProspect(const Continent& continent) const {
    const int roll = RandomExtension::RollD100();
    std::string name = Draw(continent.ListNames);
    std::shared_ptr<BaseballPlayer> prospect;
    if (roll < BATTER_BELOW_ROLL) {
        prospect = BaseballBatter::generateBatter(std::move(name), ListExtensions::Sample(BaseballBatter::POSITIONS),
                                                  SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
    } else {
        const bool isStarter = RandomExtension::RollD100() < STARTER_BELOW_ROLL;
        prospect = BaseballPitcher::generatePitcher(std::move(name), SportsPlayer::PLAYER_LEVEL_ROOKIE, isStarter, 0);
    }
    prospect->Gender = LeagueGender();
    prospect->age = RandomExtension::NextInt(YOUNGEST_PROSPECT, OLDEST_PROSPECT);
    prospect->ContinentId = continent.Id;
    prospect->OriginCity = Draw(continent.ListCities);
    return prospect;
}

// A continent's id is used as its position, so the ids must run from 0 in the order of the list.
// With five continents, ids 0 to 4 find one, while -1 and 5 give null.
const Continent* ScoutingEngine::FindContinent(int continentId) const {
    const auto& continents = ScoutingMetadata.ListContinents;
    if (continentId < 0 || continentId >= std::ssize(continents)) return nullptr;
    return &continents[static_cast<std::size_t>(continentId)];
}

// The thresholds are inclusive: if the medium one were 50, a rating of 50 would be kept and 49
// dropped.
bool ScoutingEngine::KeepsProspect(const Scout& scout, int rating) const {
    switch (scout.MinPlayerSkillLevel) {
        case Scout::MinPlayerLevel::LOW: return true;
        case Scout::MinPlayerLevel::MEDIUM: return rating >= ScoutingMetadata.ScoutSkillMediumThreshold;
        case Scout::MinPlayerLevel::HIGH: return rating >= ScoutingMetadata.ScoutSkillHighThreshold;
    }
    return false;
}

void ScoutingEngine::GenerateScoutingDay() {
    // This also loads both prospect lists, which LookForProspect adds to without a check. Players
    // found today are missing from this copy, but their scouts have had their turn already.
    const ProspectList prospects = GetListAllProspects();
    if (!GetListScouts() || listScouts->empty()) GenerateListScouts();

    bool prospectsChanged = false;
    bool reportsChanged = false;
    for (const auto& scout : *listScouts) {
        if (scout->IsBusy()) {
            // The call stands to the right of |= so that it runs for every scout; a
            // short-circuiting || would skip the rest after the first success.
            reportsChanged |= GoOnWithProspect(*scout, prospects);
        } else {
            prospectsChanged |= LookForProspect(*scout);
        }
    }

    if (prospectsChanged) {
        SaveListProspects();
        Logger::Log("We have saved our prospect!");
    }
    if (reportsChanged) SaveListScoutingReports();
    // Saved every day, since a scout can move on with his work without changing the prospects or
    // the reports.
    SaveListScouts();
}

// True when he has seen enough of his prospect and reported on him.
bool ScoutingEngine::GoOnWithProspect(Scout& scout, const ProspectList& prospects) {
    // A scout who waits for the coach stands still: ContinueScouting is not even called for him.
    if (scout.IsWaitingADecision || !scout.ContinueScouting()) return false;
    const auto prospect = ListExtensions::FirstOrDefault(
        prospects, [&](const auto& candidate) { return candidate->id == scout.ScoutedPlayerId; });
    if (prospect) GenerateScoutingReport(scout, *prospect);
    // Comes after the report, which reads the days spent and the first rating from the scout. It
    // is called even when the id matches no prospect.
    scout.HasFinishedScoutingReport();
    return true;
}

// True when he has found a prospect who is good enough for him to follow.
bool ScoutingEngine::LookForProspect(Scout& scout) {
    const Continent* continent = FindContinent(scout.CurrentContinentId);
    // The probability is in percent: at 10, only a roll below 10 goes on to make a player.
    if (!continent || RandomExtension::RollD100() >= ScoutingMetadata.ProspectProbability) return false;
    const auto prospect = GenerateNewProspect(*continent);
    const int rating = GetProspectRating(scout, *prospect, Scout::ACCURACY_LOW).first;
    // A prospect below the scout's minimum is dropped without a trace, and the scout stays idle.
    if (!KeepsProspect(scout, rating)) return false;

    if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(prospect)) {
        ListScoutedBatters->push_back(batter);
    } else {
        ListScoutedPitchers->push_back(std::dynamic_pointer_cast<BaseballPitcher>(prospect));
    }
    scout.StartScouting(prospect->id);
    // Kept so that a report of low accuracy repeats this first figure instead of drawing another
    // one.
    scout.ScoutedPlayerBaseRating = rating;
    Logger::Log(StringExtensions::format("{0} has found a prospect {1} with a rating of {2}", scout.Name,
                                         prospect->name, rating));
    return true;
}

void ScoutingEngine::SetScoutingDecision(Scout& scout, int accuracy) {
    if (scout.GetsDecisionOnProspect(accuracy)) {
        if (const auto prospect = GetScoutProspect(scout)) GenerateScoutingReport(scout, *prospect);
        scout.HasFinishedScoutingReport();
        // Makes sure that the reports are loaded even if no prospect was found, because the save
        // below skips a list that was never read.
        GetListScoutingReports();
        SaveListScoutingReports();
    }
    SaveListScouts();
}

void ScoutingEngine::SetMinSkillLevel(Scout::MinPlayerLevel minPlayerLevel) {
    if (auto& scouts = GetListScouts()) {
        for (const auto& scout : *scouts) scout->MinPlayerSkillLevel = minPlayerLevel;
    }
    SaveListScouts();
}

void ScoutingEngine::CloseScoutingSeason(Scout* scoutWithPick) {
    // Called before the loop below closes the season for the scouts.
    if (scoutWithPick) scoutWithPick->OnProspectDrafted();
    if (auto& scouts = GetListScouts()) {
        for (const auto& scout : *scouts) scout->CloseScoutingSeason();
    }
    SaveListScouts();

    // The lists are set to empty ones rather than reset: SaveListProspects would read the old
    // prospects back from the slot if they were absent.
    ListScoutedBatters.emplace();
    ListScoutedPitchers.emplace();
    SaveListProspects();

    GetListScoutingReports().clear();
    SaveListScoutingReports();
}

void ScoutingEngine::ImportGameSave(ScoutList listScouts_, ReportList listScoutingReports_,
                                    BaseballBatterList listScoutedBatters, BaseballPitcherList listScoutedPitchers) {
    listScouts = std::move(listScouts_);
    SaveListScouts();
    listScoutingReports = std::move(listScoutingReports_);
    SaveListScoutingReports();
    ListScoutedBatters = std::move(listScoutedBatters);
    // Both lists are in place before the save; with either one absent, loading would replace the
    // imported prospects by those in the slot.
    ListScoutedPitchers = std::move(listScoutedPitchers);
    SaveListProspects();
}

}  // namespace torvek
