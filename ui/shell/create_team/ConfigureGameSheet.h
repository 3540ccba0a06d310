#pragma once

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class CreateTeamScreen;

// The difficulty and the options of a new career. They reach the wizard only when they are confirmed.
class ConfigureGameSheet : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Dropdown, SelectedDifficulty);
    VIEW(Toggle, UseRandomRosterToggle);
    VIEW(Toggle, IsChallengeModeToggle);
    VIEW(Toggle, IsWomenLeague);

    void Show() override;

    Q_INVOKABLE void ChangeDifficulty(int difficulty) { SelectedDifficulty.SetValue(difficulty); }
    Q_INVOKABLE ACTS void OnValidateClick();

private:
    CreateTeamScreen& Wizard();
};

}  // namespace torvek
