/*
 * Leads from a list of cities, through the name and look of a club, to a new career. Clicking a
 * city stores it in selectedCity and opens the details. From then on Choices gathers the city, the
 * typed fields and the options into one CareerChoices, which the preview, the title and the final
 * check all use. OnValidateClick checks that record, creates the career behind a loading screen
 * and then replaces the wizard with the next game's screen.
 */
#include "ui/shell/create_team/CreateTeamScreen.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "platform/CareerLoan.h"
#include "ui/franchise/team_identity/TeamNames.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/kit/theme/Theme.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {
namespace {

constexpr Clock::Milliseconds INSTRUCTIONS_TIME{3000};

// The entry for a city that the player names himself. Its logo and color are what the preview
// shows until others are picked; its conference is not used, as Choices reads the spinner for a
// custom city.
City CustomCity() {
    return {.name = City::CUSTOM_NAME, .logo = "ten", .color = "#002244", .conference = 0};
}

// The key of the first thing that is wrong, or empty. A listed city passes the last two checks by itself.
std::string_view FindRefusal(const CareerChoices& choices) {
    // An empty name is asked for; only a taken one is refused as such.
    if (StringExtensions::Trim(choices.teamName).empty()) return "create_team_error_name_empty";
    // The first failing check wins, so a name that is both forbidden and too short is reported as
    // forbidden.
    if (!TeamNames::IsAllowed(choices.teamName)) return "create_team_error_name";
    if (TeamNames::IsTooShort(choices.teamName)) return "team_identity_error_name_short";
    if (choices.coachName.empty()) return "create_team_error_coach";
    if (!TeamNames::IsAllowed(choices.city)) return "create_team_error_city";
    if (TeamNames::IsTooShort(choices.city)) return "team_identity_error_city_short";
    // The logo shown in the preview of a custom city is only a stopgap and does not count as a
    // choice; the player has to pick one.
    if (choices.logo.empty()) return "create_team_error_logo";
    return {};
}

}  // namespace

REGISTER_SCREEN(CreateTeamScreen, "CreateTeamScreen");

void CityCell::SetCity(const City& city) {
    CityName.SetText(city.name);
    CityConference.SetText(city.IsCustom() ? GetString("create_team_custom_hint")
                                           : GetStringArray("create_team_conferences").at(city.conference));
    CityConference.SetColor(ColorUtils::Legible(ColorUtils::ParseColor(city.color)));
    CityBackground.SetSprite(TeamUiUtils::GetTeamBackground(city.name));
    CityLogo.SetSprite(TeamUiUtils::GetTeamLogo(city.logo));
}

std::string_view CreateTeamScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_TEAM_CREATION;
}

void CreateTeamScreen::OnNavigateTo(INavigationArgs, bool) {
    DisplayCities();
    CustomConferenceSpinner.SetOptions(GetStringArray("create_team_conferences"));
    CustomColorSpinner.Fill();
    UpdateOptionsSummary();

    // The screen is already usable while this waits. Only the hiding of the instructions comes
    // after the delay.
    co_await Delay(INSTRUCTIONS_TIME);
    InstructionsCanvas.SetVisible(false);
}

void CreateTeamScreen::OnBackKey() {
    // Back steps out one layer at a time: it does nothing while a career is being created, closes
    // the details if they are open, and leaves for the main menu only from the list of cities.
    if (founding.IsBusy()) return;
    if (CityDetailsLayout.IsShown()) return OnBackClick();
    DataContainer::Instance().RestartGame();
    Manager().DisplayScene(Scenes::MAIN_MENU);
}

void CreateTeamScreen::DisplayCities() {
    CitiesScrollView.Clear();
    AddCityCell(CustomCity());
    for (const City& city : DataContainer::Instance().getTeamData().listCities) AddCityCell(city);
}

void CreateTeamScreen::AddCityCell(const City& city) {
    auto& cell = CitiesScrollView.Add<CityCell>();
    cell.SetCity(city);
    // The city is captured by copy because the reference may be to a temporary, as with
    // CustomCity(), which is gone long before a click.
    cell.onClick = [this, city] { OnCityClick(city); };
}

void CreateTeamScreen::OnCityClick(const City& city) {
    // Must come before PreviewLook, which calls Choices and needs the new city there.
    selectedCity = city;
    for (Group* part :
         std::initializer_list<Group*>{&CityNameInput, &CustomTeamLogoHelp, &CustomConference, &CustomColor}) {
        // The city's name, logo, conference and color controls belong to the custom city; a listed
        // one brings its own name, logo and conference.
        part->SetVisible(city.IsCustom());
    }
    CityDetailsName.SetText(city.name);
    CityDetailsHeaderImage.SetSprite(TeamUiUtils::GetTeamBackground(city.name));
    PreviewLook();

    CityDetailsLayout.Show();
    CityDetailsLogo.Play();
    SelectionParticles.Play();
}

CareerChoices CreateTeamScreen::Choices() const {
    // Throws std::bad_optional_access when no city has been clicked yet, so callers must make sure
    // that there is one.
    const City& city = selectedCity.value();
    const bool isCustom = city.IsCustom();
    return {.city = isCustom ? CityNameInput.Text() : city.name,
            .teamName = TeamNameInput.Text(),
            .coachName = CoachNameInput.Text(),
            .logo = isCustom ? selectedCustomLogo : city.logo,
            .color = selectedCustomColor ? selectedCustomColor->code : city.color,  // with any city, on purpose
            .conference = isCustom ? CustomConferenceSpinner.Value() : city.conference,
            .difficulty = SelectedDifficulty,
            .useRandomRosters = UseFullyRandomRoster,
            .isChallengeMode = IsChallengeMode,
            .isWomenLeague = IsWomenLeague};
}

void CreateTeamScreen::PreviewLook() {
    const CareerChoices choices = Choices();
    // For a custom city the chosen logo is empty until one is picked, and the city's own logo is
    // drawn meanwhile.
    CityDetailsLogo.SetSprite(TeamUiUtils::GetTeamLogo(choices.logo.empty() ? selectedCity->logo : choices.logo));
    Theme::Instance().SetAccent(ColorUtils::ParseColor(choices.color));
}

std::string CreateTeamScreen::ClubTitle() const {
    // The title follows both fields, and a part not typed yet leaves no gap: "The Fireflies" before the city is named,
    // "The Springfield" before the club. Until a name is typed, a listed city shows its own name, and so does the
    // custom city while its city is not typed either.
    const CareerChoices choices = Choices();
    std::string city = StringExtensions::Trim(choices.city);
    std::string name = StringExtensions::Trim(choices.teamName);
    if (name.empty() && (city.empty() || !selectedCity->IsCustom())) return selectedCity->name;
    // With both fields filled, "Springfield" and "Fireflies" give "The Springfield Fireflies". The
    // parts are trimmed copies, so moving them out leaves the typed text untouched.
    std::vector<std::string> parts{"The"};
    for (std::string* part : {&city, &name}) {
        if (!part->empty()) parts.push_back(std::move(*part));
    }
    return StringExtensions::Join(" ", parts);
}

void CreateTeamScreen::OnTeamCityChange() {
    CityDetailsName.SetText(ClubTitle());
}

void CreateTeamScreen::OnTeamNameChanged() {
    CityDetailsName.SetText(ClubTitle());
}

void CreateTeamScreen::OnSelectLogoClick() {
    // The test for a city comes first because the optional may still be empty. Listed cities keep
    // their logo, so the picker stays closed for them.
    if (selectedCity && selectedCity->IsCustom()) TeamLogoPicker.Show(*this, false, 0);
}

void CreateTeamScreen::onLogoClick(const std::string& logo) {
    selectedCustomLogo = logo;
    PreviewLook();
}

void CreateTeamScreen::OnColorSelected() {
    selectedCustomColor = CustomColorSpinner.Selected();
    // With no color selected the label keeps its last one, while the preview returns to the color
    // of the city.
    if (selectedCustomColor) CustomColorLabel.SetColor(ColorUtils::ParseColor(selectedCustomColor->code));
    PreviewLook();
}

void CreateTeamScreen::UpdateOptionsSummary() {
    // The enum's value is the index into the translated names, so both must keep the same order;
    // at() throws if the list is too short.
    std::vector parts{GetStringArray("create_team_difficulties").at(static_cast<int>(SelectedDifficulty))};
    if (UseFullyRandomRoster) parts.push_back(GetString("create_team_random"));
    if (IsChallengeMode) parts.push_back(GetString("create_team_challenge"));
    if (IsWomenLeague) parts.push_back(GetString("create_team_women"));
    OptionsSummary.SetText(StringExtensions::Join(" · ", parts));
}

void CreateTeamScreen::OnValidateClick() {
    // The pass is held until this coroutine ends, also across the wait for the new career. A click
    // that gets no pass returns at once.
    const auto pass = founding.TryEnter();
    if (!pass || !selectedCity) co_return;

    CareerChoices choices = Choices();
    // Injuries are a setting of the game and not of this wizard, so Choices does not fill them in.
    choices.areInjuriesEnabled = GetGameSettings().HasEnabledInjuries;
    if (const auto refusal = FindRefusal(choices); !refusal.empty()) co_return Refuse(refusal);

    // Only reached once everything is in order, so that messages from earlier attempts do not
    // linger behind the loading screen.
    WithdrawRefusals();
    LoadingScreen.Show();
    try {
        // The lambda takes its own copy of the choices, so the work does not reach into this
        // coroutine's variables.
        auto league = RunWithCareer([choices] { NewCareer::Create(choices); });
        co_await league;
    } catch (const std::exception& error) {
        // After a failure the wizard stays open with what was typed, and the player can try again.
        // The next screen is reached only when the creation has finished without an exception.
        Logger::LogException(error);
        LoadingScreen.Hide();
        co_return ToastWithTranslation("create_team_failed");
    }
    ReplaceWith("NextGameScreen");
}

}  // namespace torvek

#include "moc_CreateTeamScreen.cpp"
