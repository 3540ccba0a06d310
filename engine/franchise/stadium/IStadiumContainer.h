#pragma once

#include <memory>
#include <string>

#include "engine/franchise/stadium/Stadium.h"
#include "platform/Task.h"

namespace torvek {

// The store of a career's stadiums, which are loaded on first use and saved as one list.
class IStadiumContainer {
public:
    virtual ~IStadiumContainer() = default;

    virtual StadiumList GetListStadiums() = 0;  // empty when the slot has none

    virtual void SaveListStadiums() = 0;
    virtual void SaveListStadiums(StadiumList listStadiums) = 0;
    virtual Task<> SaveListStadiumsAsync() = 0;
    virtual Task<> SaveListStadiumsAsync(StadiumList listStadiums) = 0;
    virtual void DeleteStadiums() = 0;

    // For the coach's team. A miss reloads the list, so stadiums fetched earlier are no longer the store's; if the team
    // still has none, it is given one that belongs to no team of the league. Null when that fails too.
    virtual std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) = 0;
    virtual std::shared_ptr<Stadium> GetNullableStadiumByTeamId(const std::string& teamId) = 0;

    virtual void RestartGame() = 0;
};

}  // namespace torvek
