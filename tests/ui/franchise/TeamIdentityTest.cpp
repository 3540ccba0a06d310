/*
 * Drives the team and staff editing sheets with scripted taps, then reads the career's own
 * objects, so that the tests see what was stored as well as what was shown. The fixture starts a
 * career, builds a sheet over the screen in use, binds a QML template to it and opens it. Where a
 * script restarts the game and taps Continue, the checks after it concern the career as it was
 * loaded again.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/SportWiring.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/DataContainer.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/franchise/team_identity/EditCoachesSheet.h"
#include "ui/franchise/team_identity/EditTeamSheet.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

// The sheets belong to no one screen, so the hub hosts them here.
class TeamIdentity : public test::ScreenTest {
protected:
    TeamIdentity() { game.Autoplay("day 0"); }

    // Looked up anew at each call, so that after a restart the checks read the team of the career
    // then in use and not one held from before.
    static SportsTeam& Club() { return SportWiring::Current().GetCoachTeam(); }

    template <class Sheet>
    Sheet& Host(const QByteArray& templateName) {
        Sheet* sheet = new Guarded<Sheet>(game.Screens().CurrentScreen());
        QQuickItem* page = game.Screens().CurrentTemplate();
        QQmlComponent component(qmlEngine(page));
        // The document is made up on the spot: for "EditTeamSheet" it is the import line followed
        // by "EditTeamSheet {}".
        component.setData("import Torvek\n" + templateName + " {}", {});
        // Both values go in at creation, so bindings that read the sheet find it on their first
        // evaluation. The parent given here is only the visual one.
        QObject* item = component.createWithInitialProperties(
            {{"sheet", QVariant::fromValue<QObject*>(sheet)}, {"parent", QVariant::fromValue(page)}});
        // The QObject parent is what owns the item, so it is deleted along with the page.
        item->setParent(page);
        return *sheet;
    }

    EditTeamSheet& Edit(SportsTeam& team) {
        auto& sheet = Host<EditTeamSheet>("EditTeamSheet");
        // The team must already be held by a shared_ptr, or shared_from_this() throws.
        sheet.EditedTeam = team.shared_from_this();
        Open(sheet);
        return sheet;
    }

    void Open(Overlay& sheet) {
        sheet.Show();
        game.Settle();
    }
};

TEST_F(TeamIdentity, OnlyWhatIsSavedIsApplied) {
    const std::string logo = Club().logo;
    EditTeamSheet& sheet = Edit(Club());
    game.Run(
        "tap SelectLogo \n tap LogoAnvils \n type TeamName Special \n tap SaveTeam \n expect “Special” is taken by the "
        "league \n back");

    // The same sheet object is shown again. A logo choice left over from the refused attempt would
    // be saved now and fail the last check.
    Open(sheet);
    game.Run("type TeamName Specialists \n type CityName Ellis \n tap Color0 \n tap SaveTeam");
    game.Run("restart \n tap Continue \n expect The Ellis Specialists");
    EXPECT_EQ(Club().color, "#E5384F");
    EXPECT_EQ(Club().logo, logo);
}

TEST_F(TeamIdentity, ALockedLogoIsPaidForOnce) {
    const auto& names = DataContainer::Instance().getTeamData().listTeamNames;
    const int price = std::ranges::find(names, "yetis", &TeamName::logo)->LogoPrice;
    // One point short of the price, so the unlock button must not take a tap.
    Club().TrainingPoints = price - 1;
    Edit(Club());
    game.Run("tap SelectLogo \n tap LogoYetis");
    EXPECT_FALSE(game.CanTap("UnlockLogo"));

    // Enough for two purchases: charged once, the balance ends at the price; charged twice by the
    // double tap, it would end at 0.
    Club().TrainingPoints = 2 * price;
    game.Back();
    game.Run("back \n tap SelectLogo \n tap LogoYetis \n doubletap UnlockLogo");
    game.Run("tap SelectLogo \n tap LogoYetis \n tap SaveTeam \n restart \n tap Continue");
    EXPECT_EQ(Club().logo, "yetis");
    EXPECT_EQ(Club().TrainingPoints, price);
}

TEST_F(TeamIdentity, ALogoThatTheCoachCannotPayIsNotHandedOver) {
    const auto& teams = BasketballDataContainer::Instance().GetSeason()->ListTeams;
    // Any club but the coach's own will do; if the first in the list is his, the last is taken.
    SportsTeam& richRival = *(teams.front().get() == &Club() ? teams.back() : teams.front());
    richRival.TrainingPoints = 1'000'000;
    Club().TrainingPoints = 0;

    // The edited team could pay and the coach's could not, so the refusal shows whose points
    // count.
    Edit(richRival);
    game.Run(
        "tap SelectLogo \n tap LogoYetis \n tap UnlockLogo \n expect not have enough \n back \n back \n tap SaveTeam");
    EXPECT_NE(richRival.logo, "yetis");
}

TEST_F(TeamIdentity, StaffNamesNeedTwoCharactersAndAreStoredAsTyped) {
    Open(Host<EditCoachesSheet>("EditCoachesSheet"));
    game.Type("CoachName", " Jo ");
    // One letter between spaces, though é takes two bytes in UTF-8: it is too short, and it holds
    // back the valid names beside it as well.
    game.Type("FarmCoachName", " é ");
    game.Run("type DirectorName Marlowe \n tap SaveStaff");
    EXPECT_NE(Club().coachName, " Jo ");

    // Only the short name is typed again; the other two must still be in the sheet's inputs.
    game.Run("type FarmCoachName Quinn \n tap SaveStaff \n restart \n tap Continue");
    auto& sheet = Host<EditCoachesSheet>("EditCoachesSheet");
    Open(sheet);
    EXPECT_EQ(sheet.CoachNameInput.Text(), " Jo ");
    EXPECT_EQ(sheet.MinorTeamCoachNameInput.Text(), "Quinn");
    EXPECT_EQ(sheet.StadiumDirectorNameInput.Text(), "Marlowe");
}

TEST_F(TeamIdentity, NeitherSheetOpensDuringAGame) {
    BasketballDataContainer& store = BasketballDataContainer::Instance();
    store.SaveCurrentGame(CoachGame::StartOrResume(*store.GetSeason(), GameSettings()));

    Edit(Club());
    Open(Host<EditCoachesSheet>("EditCoachesSheet"));
    game.Expect("Finish the game in progress");
    EXPECT_FALSE(game.CanTap("SaveTeam") || game.CanTap("SaveStaff"));
}

}  // namespace
}  // namespace torvek
