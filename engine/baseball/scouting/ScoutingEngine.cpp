// The engine's lists, and the draft staff.
#include "engine/baseball/scouting/ScoutingEngine.h"

#include <algorithm>

#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/text/Tokens.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

// Load and Save of the draft staff both pass this; they have to agree for the staff to be found
// again.
constexpr bool IN_SLOT = true;
constexpr int YOUNGEST_DRAFT_SCOUT = 32;
constexpr int OLDEST_DRAFT_SCOUT = 64;
// Points for each level of the retired player: level 4 brings 20 in leadership and 28 in his own
// field.
constexpr int LEADERSHIP_A_LEVEL = 5;
constexpr int SKILL_A_LEVEL = 7;
constexpr int MVP_LEADERSHIP = 10;
constexpr int MVP_SKILL = 16;

std::string WithArticle(const std::string& epithet) {
    const std::string lower = StringExtensions::ToLower(epithet);
    // Keeps an empty epithet empty, without a stray article, and guards the front() below. "Eager"
    // becomes "an eager", "Stubborn" becomes "a stubborn".
    if (lower.empty()) return lower;
    const bool isVowel = std::string_view("aeiou").find(lower.front()) != std::string_view::npos;
    return (isVowel ? "an " : "a ") + lower;
}

}  // namespace

ScoutingEngine& ScoutingEngine::GetInstance() {
    return ProcessWide<ScoutingEngine>();
}

IDataSaver& ScoutingEngine::Saver() {
    return DataContainer::Instance().GetDataSaver();
}

std::string ScoutingEngine::Draw(const std::vector<std::string>& words) {
    return ListExtensions::Sample(words);
}

void ScoutingEngine::RestartGame() {
    // Drops only what is held in memory. The next GetDraftScouts turns to the saver again.
    listScouts.reset();
    listScoutingReports.reset();
    draftScouts.reset();
    ListScoutedBatters.reset();
    ListScoutedPitchers.reset();
}

DraftScouts& ScoutingEngine::GetDraftScouts() {
    // Three steps, each tried only if the one before gave nothing: the staff in memory, the saved
    // one, a new one. A new staff isn't stored until SaveDraftScouts runs. RestartGame lets go of
    // the object, so callers shouldn't hold on to the reference across it.
    if (!draftScouts) draftScouts = Saver().Load<DraftScouts>(PREFS_SCOUTING_DRAFT, IN_SLOT);
    if (!draftScouts) draftScouts = std::make_shared<DraftScouts>();
    return *draftScouts;
}

void ScoutingEngine::SaveDraftScouts() {
    // With no staff in memory there is nothing to write, and a staff saved earlier is left as it
    // is.
    if (draftScouts) Saver().Save(PREFS_SCOUTING_DRAFT, draftScouts, IN_SLOT);
}

std::shared_ptr<DraftScout> ScoutingEngine::GenerateDraftScout(std::string name, int universityId, int age,
                                                               std::string originCity) {
    auto scout = std::make_shared<DraftScout>(std::move(name), universityId, age, std::move(originCity));
    // Needs the finished scout, because the bio is built from his name, age and city.
    GenerateGenericScout(*scout);
    return scout;
}

std::vector<std::shared_ptr<DraftScout>> ScoutingEngine::GenerateListDraftScouts(
    const std::vector<std::string>& listNames, const std::vector<std::string>& listCities, int maxUniversityId) {
    std::vector<std::shared_ptr<DraftScout>> scouts;
    for (int i = 0; i < DRAFT_SCOUTS_AVAILABLE; ++i) {
        // The first three draws have statements of their own, which fixes their order; as
        // arguments of one call they could be evaluated in any order. Names are drawn
        // independently, so two scouts can share one.
        std::string name = Draw(listNames);
        const int universityId = RandomExtension::NextInt(0, maxUniversityId);
        const int age = RandomExtension::NextInt(YOUNGEST_DRAFT_SCOUT, OLDEST_DRAFT_SCOUT);
        scouts.push_back(GenerateDraftScout(std::move(name), universityId, age, Draw(listCities)));
    }
    return scouts;
}

bool ScoutingEngine::OnPlayerRetires(const SportsPlayer& player, const std::vector<std::string>& listCities) {
    // The bound counts as a success: with a probability of 20, a roll of 20 makes him a scout and
    // 21 doesn't.
    if (RandomExtension::RollD100() > ScoutingMetadata.ProbabilityForRetiredToScout) return false;

    const std::string city = player.OriginCity.empty() ? Draw(listCities) : player.OriginCity;
    const auto scout = GenerateDraftScout(player.name, player.universityId, player.age, city);
    if (!player.nickname.empty()) scout->Nickname = player.nickname;
    // GenerateDraftScout has already given him a random nickname and an ordinary bio. The bio is
    // written again from the retired players' templates, and only after the nickname is settled,
    // so that the text uses the right one.
    scout->Bio = GenerateScoutBio(*scout, Draw(ScoutingMetadata.ListRetiredPlayerScoutBios), scout->Nickname);

    scout->ImproveLeadership(LEADERSHIP_A_LEVEL * player.playerLevel);
    if (dynamic_cast<const BaseballPitcher*>(&player)) {
        scout->ImprovePitching(SKILL_A_LEVEL * player.playerLevel);
    } else {
        scout->ImproveBatting(SKILL_A_LEVEL * player.playerLevel);
    }
    // Added on top of the level bonus, and in both fields: an MVP pitcher of level 4 gains 30 in
    // leadership, 44 in pitching and 16 in batting.
    if (player.isMvp()) {
        scout->ImproveLeadership(MVP_LEADERSHIP);
        scout->ImprovePitching(MVP_SKILL);
        scout->ImproveBatting(MVP_SKILL);
    }
    // He joins the staff in memory only; it takes a later SaveDraftScouts to store him.
    GetDraftScouts().ListAvailableScouts.push_back(scout);
    return true;
}

void ScoutingEngine::OnDraftProspectScouted(const SportsPlayer& player) {
    DraftScouts& staff = GetDraftScouts();
    // The leader is credited for batters and pitchers alike, the two specialists only for their
    // own kind. A vacant post is skipped.
    if (staff.LeaderScout) staff.LeaderScout->OnProspectScouted();
    if (dynamic_cast<const BaseballPitcher*>(&player)) {
        if (staff.PitchingScout) staff.PitchingScout->OnProspectScouted();
    } else if (dynamic_cast<const BaseballBatter*>(&player)) {
        if (staff.BattingScout) staff.BattingScout->OnProspectScouted();
    }
}

void ScoutingEngine::OnSeasonEnds(const std::vector<std::string>& listNames, const std::vector<std::string>& listCities,
                                  int maxUniversityId, IPostmanEngine& postmanEngine) {
    DraftScouts& staff = GetDraftScouts();
    staff.OnSeasonEnds(postmanEngine);
    // Comes after the staff's own season end, so places that become free there are filled before
    // the save. It only tops up: a list made longer by retired players isn't cut.
    while (std::ssize(staff.ListAvailableScouts) < DRAFT_SCOUTS_AVAILABLE) {
        std::string name = Draw(listNames);
        const int universityId = RandomExtension::NextInt(0, maxUniversityId);
        const int age = RandomExtension::NextInt(YOUNGEST_DRAFT_SCOUT, OLDEST_DRAFT_SCOUT);
        staff.ListAvailableScouts.push_back(GenerateDraftScout(std::move(name), universityId, age, Draw(listCities)));
    }
    SaveDraftScouts();
}

void ScoutingEngine::RetireDraftScout(const DraftScout& scout) {
    GetDraftScouts().RetireDraftScout(scout);
    SaveDraftScouts();
}

void ScoutingEngine::AddScoutOfYearTitle(const SportsTeam& coachTeam, IPostmanEngine& postmanEngine) {
    const auto scout = GetDraftScouts().AddScoutOfYearTitle();
    // Without a winner nothing has to be saved or announced.
    if (!scout) return;
    SaveDraftScouts();
    postmanEngine.SendScoutOfYearMessage(coachTeam, *scout);
}

void ScoutingEngine::GenerateGenericScout(Scout& scout) const {
    // The nickname has to be set first, since the bio is given it on the next line.
    scout.Nickname = Draw(ScoutingMetadata.ListNicknames);
    scout.Bio = GenerateScoutBio(scout, Draw(ScoutingMetadata.ListScoutBios), scout.Nickname);
}

// One pass over the template: a word that was put in is never read as a token.
std::string ScoutingEngine::GenerateScoutBio(const Scout& scout, const std::string& bio,
                                             const std::string& nickname) const {
    const auto& words = ScoutingMetadata;
    Tokens tokens;
    tokens.Add("NICKNAME", nickname).Add("NAME", scout.Name).Add("AGE", scout.Age).Add("OCITY", scout.OriginCity);
    tokens.Add("JOB", Draw(words.ListJobs))
        .Add("TEAMSIZE", Draw(words.ListTeamSizes))
        .Add("COMPANY", Draw(words.ListCompanies));
    // The two-part names are drawn only if the template mentions their token, whereas the single
    // words above are drawn for every bio, used or not. A new two-part token needs the same test
    // and must be added before Expand.
    if (bio.find("NEWSPAPER") != std::string::npos) {
        tokens.Add("NEWSPAPER", "The " + Draw(words.ListFirstNewspapers) + " " + Draw(words.ListSecondNewspapers));
    }
    if (bio.find("BOOK") != std::string::npos) {
        tokens.Add("BOOK", StringExtensions::UcFirst(Draw(words.ListFirstBooks)) + " " + Draw(words.ListSecondBooks));
    }
    if (bio.find("FAKETEAM") != std::string::npos) {
        tokens.Add("FAKETEAM", "the " + Draw(words.ListFirstFakeTeams) + " " + Draw(words.ListSecondFakeTeams));
    }
    tokens.Add("EPITHET", WithArticle(Draw(words.ListEpithets)));
    tokens.AddGenderWords(scout);
    return tokens.Expand(bio);
}

}  // namespace torvek
