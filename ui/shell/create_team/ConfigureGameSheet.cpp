/*
 * Copies the wizard's options into the sheet's controls on opening and writes them back on
 * confirmation, after which the wizard redraws its summary.
 */
#include "ui/shell/create_team/ConfigureGameSheet.h"

#include "ui/shell/create_team/CreateTeamScreen.h"

namespace torvek {

CreateTeamScreen& ConfigureGameSheet::Wizard() {
    // A failed cast to a reference throws std::bad_cast, so this sheet can only be hosted by a
    // CreateTeamScreen.
    return dynamic_cast<CreateTeamScreen&>(HostScreen());
}

void ConfigureGameSheet::Show() {
    const CreateTeamScreen& wizard = Wizard();
    // The controls are reloaded at each opening, which drops changes left unconfirmed the time
    // before. The enum's value serves as the dropdown's index.
    ChangeDifficulty(static_cast<int>(wizard.SelectedDifficulty));
    UseRandomRosterToggle.SetOn(wizard.UseFullyRandomRoster);
    IsChallengeModeToggle.SetOn(wizard.IsChallengeMode);
    IsWomenLeague.SetOn(wizard.IsWomenLeague);
    GameBottomSheet::Show();
}

void ConfigureGameSheet::OnValidateClick() {
    CreateTeamScreen& wizard = Wizard();
    wizard.SelectedDifficulty = static_cast<CreateTeamScreen::ConfigurationDifficulty>(SelectedDifficulty.Value());
    wizard.UseFullyRandomRoster = UseRandomRosterToggle.IsOn();
    wizard.IsChallengeMode = IsChallengeModeToggle.IsOn();
    wizard.IsWomenLeague = IsWomenLeague.IsOn();
    wizard.UpdateOptionsSummary();
    Hide();
}

}  // namespace torvek

#include "moc_ConfigureGameSheet.cpp"
