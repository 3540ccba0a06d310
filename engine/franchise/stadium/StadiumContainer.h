/*
 * Declares the store that hands out stadiums from memory, fills itself from the save slot when
 * first read, and writes only when a save method is called.
 */
#pragma once

#include "engine/franchise/stadium/IStadiumContainer.h"

namespace torvek {

// Keeps the stadiums in the current save slot.
class StadiumContainer final : public IStadiumContainer {
public:
    static constexpr char PREFS_STADIUMS[] = "PREFS_STADIUMS";

    // The list is a copy but its stadiums are shared: a change to a stadium reaches the next save,
    // while a stadium added to the returned list does not.
    StadiumList GetListStadiums() override { return Loaded(); }

    void SaveListStadiums() override;
    void SaveListStadiums(StadiumList newStadiums) override;
    Task<> SaveListStadiumsAsync() override;
    Task<> SaveListStadiumsAsync(StadiumList newStadiums) override;
    void DeleteStadiums() override;

    std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) override;
    std::shared_ptr<Stadium> GetNullableStadiumByTeamId(const std::string& teamId) override;

    // Emptying the list is enough, since the next read loads it again.
    void RestartGame() override { listStadiums.clear(); }

private:
    const StadiumList& Loaded();
    std::shared_ptr<Stadium> HandOverUnownedStadium(const std::string& teamId);

    StadiumList listStadiums;  // empty until loaded
};

}  // namespace torvek
