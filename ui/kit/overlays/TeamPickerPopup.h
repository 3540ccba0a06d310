/*
 * Declares a popup whose rows each show one team and pass a tap to a listener, which gets the team
 * by reference before the popup hides.
 */
#pragma once

#include <memory>

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class SportsTeam;

class ITeamPickerListener {
public:
    virtual ~ITeamPickerListener() = default;
    virtual void OnTeamClick(const SportsTeam& team) = 0;
};

class TeamPickerCell : public Cell {
    Q_OBJECT

public:
    VIEW(Group, TeamBackground);
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, TeamPayroll);

    void SetTeam(const SportsTeam& team);
};

// A list of teams that reports the tapped one; drawn by TeamPicker.qml.
class TeamPickerPopup : public GamePopup {
    Q_OBJECT

public:
    VIEW(Rows, Content);

    // A template because a vector of pointers to a derived class doesn't convert to a vector of
    // base pointers; each element does.
    template <class Team>
    void SetTeams(ITeamPickerListener* listener, const std::vector<std::shared_ptr<Team>>& listTeams) {
        for (const auto& team : listTeams) AddTeam(listener, team);
    }

private:
    void AddTeam(ITeamPickerListener* listener, std::shared_ptr<const SportsTeam> team);
};

}  // namespace torvek
