#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/model/IUniversityDirectory.h"
#include "engine/core/model/UniversityData.h"
#include "engine/core/model/UniversityMetadata.h"

namespace torvek {

class IPostmanEngine;

// The career's twenty college programs, in two leagues of ten: their rankings, and the coach's friendships with them.
class UniversityEngine final : public IUniversityDirectory {
public:
    using UniversityList = std::vector<std::shared_ptr<UniversityData>>;
    enum class FriendshipCheck { Allowed, AlreadyBestFriend, HasAnotherBestFriend, NotEnoughPoints };

    static constexpr char PREFS_UNIVERSITIES[] = "PREFS_UNIVERSITIES";
    static constexpr char METADATA_RESOURCE[] = "Data/universities";

    static UniversityEngine& GetInstance();

    void InitMetadata(torvek::UniversityMetadatas data);
    void RestartGame() { listUniversities.clear(); }

    // Replaces the programs by new ones, and saves them.
    void GenerateUniversitiesForTeams(const std::vector<std::string>& listLastNames);
    void UpgradeUniversityDataIfNeeded();  // the same, for a career that has none
    void ImportGameSave(UniversityList importedUniversities);
    void SaveListUniversities() override;
    void DeleteListUniversities();

    UniversityList GetListUniversities() override;  // in the order of their ids
    UniversityList GetRankedListUniversities();     // the first league first
    std::shared_ptr<UniversityData> GetUniversityById(int id);
    const UniversityMetadata* GetMetadataById(int id) const override;

    // A program's own override texts are not shown, on purpose.
    static const std::string& GetUniversityName(const UniversityMetadata& metadata) { return metadata.Name; }
    static const std::string& GetUniversityMotto(const UniversityMetadata& metadata) { return metadata.Motto; }
    static const std::string& GetUniversityDescription(const UniversityMetadata& metadata) {
        return metadata.Description;
    }

    // Closes the college year: ranks, relegates, promotes, tells the coach and saves.
    void generateUniversitiesRanking(const SportsTeam& coachTeam, const std::vector<std::string>& listLastNames,
                                     IPostmanEngine& postmanEngine);

    // These two do not save.
    void OnDraftEnded() override { CalculateUniversitiesRankings(false); }
    void CalculateUniversitiesRankings(bool resetRankingPoints);

    // The next level of friendship costs as many points as its number. Raising it saves the programs and the coach.
    static int GetFriendshipCost(const UniversityData& university) { return university.Friendship() + 1; }
    FriendshipCheck CheckFriendship(const UniversityData& university);
    FriendshipCheck ImproveFriendship(UniversityData& university);  // changes nothing unless allowed

    torvek::UniversityMetadatas UniversityMetadatas;

private:
    UniversityList GetLeague(bool isFirstLeague);

    UniversityList listUniversities;  // empty until loaded
};

}  // namespace torvek
