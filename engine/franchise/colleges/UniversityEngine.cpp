/*
 * Runs two leagues of college programs: creates them, ranks them at the season's end, swaps
 * programs between the leagues and lets the coach spend points on friendship. The programs are
 * shared objects behind one cached list, so a change made through any returned list reaches the
 * others and is kept once SaveListUniversities runs. InitMetadata has to come before programs are
 * generated, because their ids are taken from the metadata.
 */
#include "engine/franchise/colleges/UniversityEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

constexpr bool IN_SLOT = true;
constexpr int PROGRAMS_PER_LEAGUE = 10;
constexpr int PROGRAMS_MOVED_EACH_WAY = 2;
constexpr int FIRST_LEAGUE_POINTS = 1000;

IDataSaver& Saver() {
    return DataContainer::Instance().GetDataSaver();
}

bool IsBestFriend(const std::shared_ptr<UniversityData>& university) {
    return university->Friendship() == UniversityData::MAX_FRIENDSHIP;
}

}  // namespace

UniversityEngine& UniversityEngine::GetInstance() {
    return ProcessWide<UniversityEngine>();
}

void UniversityEngine::InitMetadata(torvek::UniversityMetadatas data) {
    UniversityMetadatas = std::move(data);
    RestartGame();
}

// Creates 20 programs: rankings 0 to 9 form the first league and 10 to 19 the second. The metadata
// needs at least 20 entries, or at() throws before the current list is replaced.
void UniversityEngine::GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames) {
    UniversityList programs;
    for (int ranking = 0; ranking < 2 * PROGRAMS_PER_LEAGUE; ++ranking) {
        const int id = UniversityMetadatas.ListMetadatas.at(ranking).Id;
        const std::string coachName = ListExtensions::Sample(listLastNames);
        programs.push_back(std::make_shared<UniversityData>(id, coachName, ranking, ranking < PROGRAMS_PER_LEAGUE));
    }
    ImportGameSave(std::move(programs));
}

// An empty list means that the slot holds no programs; otherwise nothing happens, so repeated
// calls do no harm.
void UniversityEngine::UpgradeUniversityDataIfNeeded() {
    if (GetListUniversities().empty()) GenerateUniversitiesForTeams(DataContainer::Instance().getListLastNames());
}

void UniversityEngine::ImportGameSave(UniversityList importedUniversities) {
    listUniversities = std::move(importedUniversities);
    SaveListUniversities();
}

void UniversityEngine::SaveListUniversities() {
    Saver().Save(PREFS_UNIVERSITIES, GetListUniversities(), IN_SLOT);
}

void UniversityEngine::DeleteListUniversities() {
    Saver().Delete(PREFS_UNIVERSITIES, IN_SLOT);
}

UniversityEngine::UniversityList UniversityEngine::GetListUniversities() {
    // Empty also stands for not loaded, so a slot without programs is read again on each call.
    if (listUniversities.empty()) {
        listUniversities = Saver().Load<UniversityList>(PREFS_UNIVERSITIES, IN_SLOT).value_or(UniversityList());
        std::erase(listUniversities, nullptr);
    }
    return listUniversities;
}

UniversityEngine::UniversityList UniversityEngine::GetRankedListUniversities() {
    return ListExtensions::OrderBy(GetListUniversities(), [](const auto& university) {
        // false sorts before true, so the negation puts the first league in front; within a league
        // the lower ranking leads. A first-league 9 comes before a second-league 10.
        return std::pair(!university->IsInFirstLeague, university->Ranking);
    });
}

UniversityEngine::UniversityList UniversityEngine::GetLeague(bool isFirstLeague) {
    return ListExtensions::Where(GetRankedListUniversities(),
                                 [=](const auto& university) { return university->IsInFirstLeague == isFirstLeague; });
}

std::shared_ptr<UniversityData> UniversityEngine::GetUniversityById(int id) {
    return ListExtensions::FirstOrDefault(GetListUniversities(),
                                          [id](const auto& university) { return university->Id == id; });
}

const UniversityMetadata* UniversityEngine::GetMetadataById(int id) const {
    return UniversityMetadatas.GetMetadataById(id);
}

// Ranks both leagues in one sequence starting at 0. The bonus lifts the first league: 20 points
// become 1020 and rank above a second-league program with 900.
void UniversityEngine::CalculateUniversitiesRankings(bool resetRankingPoints) {
    const UniversityList programs = GetListUniversities();
    for (const auto& university : programs) {
        if (university->IsInFirstLeague) university->AddRankingPoints(FIRST_LEAGUE_POINTS);
    }

    int ranking = 0;
    for (const auto& university : ListExtensions::OrderByDescending(programs, &UniversityData::RankingPoints)) {
        university->Ranking = ranking++;
        if (resetRankingPoints) university->ReinitRankingPoints();
    }
}

// Rankings are computed first, since both league lists are ordered by them. The lists are then
// fixed before anyone moves, so the messages at the end still group the programs by the league
// they played in.
void UniversityEngine::generateUniversitiesRanking(const SportsTeam& coachTeam,
                                                   const std::vector<std::string>& listLastNames,
                                                   IPostmanEngine& postmanEngine) {
    UpgradeUniversityDataIfNeeded();
    CalculateUniversitiesRankings(true);
    const UniversityList firstLeague = GetLeague(true);
    const UniversityList secondLeague = GetLeague(false);
    // Reversed, the first league starts with its worst program: with rankings 0 to 9, programs 9
    // and 8 go down while 10 and 11 come up.
    const auto relegated =
        ListExtensions::Take(UniversityList(firstLeague.rbegin(), firstLeague.rend()), PROGRAMS_MOVED_EACH_WAY);
    const auto promoted = ListExtensions::Take(secondLeague, PROGRAMS_MOVED_EACH_WAY);

    const auto bestFriend = ListExtensions::FirstOrDefault(firstLeague, IsBestFriend);
    // If the first league has no best friend, `bestFriend` is null and matches nothing in
    // `relegated`, so the dereferences below are not reached.
    if (ListExtensions::Contains(relegated, bestFriend)) {
        const UniversityMetadata& metadata = Require(GetMetadataById(bestFriend->Id), "college's description");
        // Sent before the demotion, which passes the program a newly sampled last name; afterwards
        // the message could no longer describe the program as it was.
        postmanEngine.SendUniversityBestFriendFiredMessage(coachTeam, *bestFriend, metadata);
    }

    for (const auto& university : relegated) university->DemoteToSecondLeague(ListExtensions::Sample(listLastNames));
    for (const auto& university : promoted) university->PromoteToNewLeague();

    postmanEngine.SendUniversityRankingMessages(UniversityMetadatas.ListMetadatas, firstLeague, secondLeague);
    // Comes last, so that rankings and moves are stored together.
    SaveListUniversities();
}

UniversityEngine::FriendshipCheck UniversityEngine::CheckFriendship(const UniversityData& university) {
    const int nextLevel = university.Friendship() + 1;
    if (nextLevel > UniversityData::MAX_FRIENDSHIP) return FriendshipCheck::AlreadyBestFriend;
    // Only the step to the top level is restricted, to one best friend at a time. The program
    // asked about is still below that level, so it cannot block itself.
    if (nextLevel == UniversityData::MAX_FRIENDSHIP && std::ranges::any_of(GetListUniversities(), IsBestFriend)) {
        return FriendshipCheck::HasAnotherBestFriend;
    }

    const int points = Require(DataContainer::Instance().GetPlayer(), "coach").FriendshipPoints;
    // Having exactly the cost is enough.
    return points < GetFriendshipCost(university) ? FriendshipCheck::NotEnoughPoints : FriendshipCheck::Allowed;
}

UniversityEngine::FriendshipCheck UniversityEngine::ImproveFriendship(UniversityData& university) {
    const FriendshipCheck check = CheckFriendship(university);
    if (check != FriendshipCheck::Allowed) return check;

    DataContainer& data = DataContainer::Instance();
    // Paid before the level rises, so the price is worked out from the same level that
    // CheckFriendship tested.
    data.GetPlayer()->UseFriendshipPoints(GetFriendshipCost(university));
    university.AddFrienship(1);
    // The friendship and the points are stored separately, so both writes are needed to keep them
    // in step.
    SaveListUniversities();
    data.SavePlayer();
    return check;
}

}  // namespace torvek
