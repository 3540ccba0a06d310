/*
 * Serves the league's stadiums from memory, filling the list from the save slot on first need and
 * writing it back whole. Reads start at Loaded(), which takes an empty list to mean "not loaded
 * yet", so clearing the list is the way to force a fresh read. A strict lookup by team tries
 * memory, then the disk, and at last may give the team a stadium whose own team the season does
 * not know.
 */
#include "engine/franchise/stadium/StadiumContainer.h"

#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/Season.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/franchise/ICareer.h"

namespace torvek {
namespace {

constexpr bool IN_SLOT = true;
constexpr int TEAMS_IN_LEAGUE = 30;

IDataSaver& Saver() {
    return DataContainer::Instance().GetDataSaver();
}

}  // namespace

const StadiumList& StadiumContainer::Loaded() {
    if (listStadiums.empty()) {
        listStadiums = Saver().Load<StadiumList>(PREFS_STADIUMS, IN_SLOT).value_or(StadiumList());
        // Lookups dereference each entry without a check, so nulls are dropped once, right after
        // loading.
        std::erase(listStadiums, nullptr);
    }
    return listStadiums;
}

void StadiumContainer::SaveListStadiums() {
    Saver().Save(PREFS_STADIUMS, Loaded(), IN_SLOT);
}

void StadiumContainer::SaveListStadiums(StadiumList newStadiums) {
    // An empty argument leaves the held list alone, and the call then rewrites the current
    // stadiums instead of wiping them.
    if (!newStadiums.empty()) listStadiums = std::move(newStadiums);
    SaveListStadiums();
}

Task<> StadiumContainer::SaveListStadiumsAsync() {
    return Saver().SaveAsync(PREFS_STADIUMS, Loaded(), IN_SLOT);
}

Task<> StadiumContainer::SaveListStadiumsAsync(StadiumList newStadiums) {
    if (!newStadiums.empty()) listStadiums = std::move(newStadiums);
    return SaveListStadiumsAsync();
}

void StadiumContainer::DeleteStadiums() {
    // Removes the stored list only; the one in memory stays until it is cleared.
    Saver().Delete(PREFS_STADIUMS, IN_SLOT);
}

std::shared_ptr<Stadium> StadiumContainer::GetNullableStadiumByTeamId(const std::string& teamId) {
    return ListExtensions::FirstOrDefault(Loaded(), [&](const auto& stadium) { return stadium->TeamId == teamId; });
}

std::shared_ptr<Stadium> StadiumContainer::GetStadiumByTeamId(const std::string& teamId) {
    if (auto stadium = GetNullableStadiumByTeamId(teamId)) return stadium;

    // Clearing makes the next lookup read the disk again, so from here on the list no longer holds
    // the objects given out earlier.
    listStadiums.clear();
    if (auto stadium = GetNullableStadiumByTeamId(teamId)) return stadium;

    // A stadium changes hands only in a full league: with 29 or 31 entries the answer is null.
    return std::ssize(listStadiums) == TEAMS_IN_LEAGUE ? HandOverUnownedStadium(teamId) : nullptr;
}

std::shared_ptr<Stadium> StadiumContainer::HandOverUnownedStadium(const std::string& teamId) {
    const auto season = ICareer::Current().GetSeason();
    if (!season) return nullptr;

    const auto unowned = ListExtensions::FirstOrDefault(
        listStadiums, [&](const auto& stadium) { return !season->getTeamById(stadium->TeamId); });
    // The new owner is set in memory only, and lasts once a save method has been called.
    if (unowned) unowned->ResetTeamId(teamId);
    return unowned;
}

}  // namespace torvek
