#pragma once

#include <string>

#include "engine/core/model/Lists.h"

namespace torvek {

// What a league team and a farm team share: players leave both in the same way.
class ITeam {
public:
    virtual ~ITeam() = default;

    virtual const std::string& GetId() const = 0;
    virtual void removeGivenPlayers(const PlayerList& listFreeAgentPlayers) = 0;
};

}  // namespace torvek
