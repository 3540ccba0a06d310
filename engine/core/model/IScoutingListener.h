#pragma once

namespace torvek {

class SportsPlayer;

// Told of each prospect that scouting reveals, so that the scouts, who live above the core, get the credit.
class IScoutingListener {
public:
    virtual ~IScoutingListener() = default;

    virtual void OnDraftProspectScouted(const SportsPlayer& player) = 0;
};

}  // namespace torvek
