/*
 * Ties a sheet of logo cells to a listener that receives the outcome. The caller gives Show the
 * listener and the points that can be spent; the listener is called once a free or newly bought
 * logo is chosen, just before the sheet hides.
 */
#pragma once

#include <optional>

#include "engine/core/model/TeamData.h"
#include "ui/kit/Gate.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class ITeamLogoPickerListener {
public:
    virtual ~ITeamLogoPickerListener() = default;
    virtual void onLogoClick(const std::string& logo) = 0;
};

class TeamLogoPickerCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogoImage);
    VIEW(Label, LogoName);
    VIEW(Label, LockIcon);  // with the price

    void SetTeamLogo(const TeamName* teamName, const std::string& logo, bool isLocked);
    void SetIsLocked(bool isLocked) { LockIcon.SetVisible(isLocked); }
};

// The grid of logos, which also sells the locked ones for training points; drawn by LogoPicker.qml.
class TeamLogoPicker : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Rows, Content);
    VIEW(GamePopup, UnlockPopup);
    VIEW(Picture, UnlockLogo);
    VIEW(Label, UnlockHint);
    VIEW(Label, PointsLabel);
    VIEW(Group, UnlockButton);

    // The listener is kept by address, so it must outlive every click on the sheet.
    void Show(ITeamLogoPickerListener& listener, bool shouldShowLocked, int currentTrainingPoints);
    void Hide(bool animate = true) override;

    Q_INVOKABLE ACTS void OnUnlockClick();

private:
    using GameBottomSheet::Show;

    void OnCellClick(const std::string& logo);
    void ShowUnlockPopup(const TeamName& teamName);
    void HandOver(const std::string& logo);

    ITeamLogoPickerListener* listener = nullptr;
    // A copy of the locked entry that the popup offers; empty until such a logo is clicked.
    std::optional<TeamName> selectedLogo;
    int currentTrainingPoints = 0;
    Gate unlocking;
};

}  // namespace torvek
