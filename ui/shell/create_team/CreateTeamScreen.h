/*
 * Declares the wizard's screen and the cell for one city of its grid. A click on a city leads to
 * the details panel, whose inputs, logo picker and colour spinner report back through the slots
 * and the listener method. What has been chosen so far is kept in the public option fields and the
 * private selected ones, and the private helpers need a selected city before they can be called.
 */
#pragma once

#include "engine/career/NewCareer.h"
#include "ui/franchise/team_identity/TeamColorSpinner.h"
#include "ui/franchise/team_identity/TeamLogoPicker.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/shell/create_team/ConfigureGameSheet.h"

namespace torvek {

class CityCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, CityName);
    VIEW(Label, CityConference);  // in the city's colour
    VIEW(Picture, CityBackground);
    VIEW(Picture, CityLogo);

    void SetCity(const City& city);
};

// The new-career wizard: a grid of cities, then a panel on which the club gets its name.
class CreateTeamScreen : public AbstractScreen, public ITeamLogoPickerListener {
    Q_OBJECT

public:
    using ConfigurationDifficulty = CareerChoices::Difficulty;

    VIEW(Group, InstructionsCanvas);
    VIEW(Rows, CitiesScrollView);

    VIEW(Overlay, CityDetailsLayout);
    VIEW(Label, CityDetailsName);
    VIEW(Picture, CityDetailsHeaderImage);
    VIEW(Picture, CityDetailsLogo);
    VIEW(Group, SelectionParticles);
    VIEW(Input, TeamNameInput);
    VIEW(Input, CoachNameInput);
    VIEW(Label, OptionsSummary);

    VIEW(Group, CustomTeamLogoHelp);
    VIEW(Input, CityNameInput);
    VIEW(Group, CustomConference);
    VIEW(Dropdown, CustomConferenceSpinner);
    VIEW(Group, CustomColor);
    VIEW(Group, CustomColorLabel);
    VIEW(TeamColorSpinner, CustomColorSpinner);

    VIEW(TeamLogoPicker, TeamLogoPicker);
    VIEW(ConfigureGameSheet, ConfigureGameSheet);
    VIEW(Cover, LoadingScreen);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;
    void OnBackKey() override;
    void onLogoClick(const std::string& logo) override;

    void UpdateOptionsSummary();

    // The layout can call invokable methods by name through Qt's meta-object system, so renaming
    // one needs the same change there, and the compiler does not tell.
    Q_INVOKABLE void OnInstructionsScreenClick() { InstructionsCanvas.SetVisible(false); }
    Q_INVOKABLE void OnTeamCityChange();
    Q_INVOKABLE void OnTeamNameChanged();
    Q_INVOKABLE void OnSelectLogoClick();
    Q_INVOKABLE void OnColorSelected();
    Q_INVOKABLE ACTS void OnValidateClick();

    // These four are the options of a career for which the user has changed nothing.
    ConfigurationDifficulty SelectedDifficulty = ConfigurationDifficulty::REGULAR;
    bool UseFullyRandomRoster = false;
    bool IsChallengeMode = false;
    bool IsWomenLeague = false;

private:
    void DisplayCities();
    void AddCityCell(const City& city);
    void OnCityClick(const City& city);
    void OnBackClick() {
        WithdrawRefusals();  // they were about this city's choices
        CityDetailsLayout.Hide();
    }

    // These need a selected city.
    CareerChoices Choices() const;
    void PreviewLook();
    std::string ClubTitle() const;

    // Empty until a city is selected. OnBackClick hides the panel without clearing this, so a
    // value here does not mean that the panel is open.
    std::optional<City> selectedCity;
    std::string selectedCustomLogo;
    // Optional, so that no choice can be told from every real colour.
    std::optional<TeamColor> selectedCustomColor;
    Gate founding;
};

}  // namespace torvek
