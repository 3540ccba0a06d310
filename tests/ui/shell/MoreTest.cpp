/*
 * Tests what is reached from the More tab, together with challenges, settings and backups, by
 * scripted taps checked against the season, the save folder and a recorder of outgoing calls. The
 * fixture plugs that recorder in for sharing and links only. The online account stays unplugged
 * until a test plugs it, so one test can go through the failure first and the success after it.
 * Several tests restart the game halfway to tell what was stored from what was only in memory.
 */
#include <filesystem>
#include <functional>
#include <map>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/IOnlineAccount.h"
#include "engine/career/TorvekEngine.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/AppSettings.h"
#include "platform/Entropy.h"
#include "platform/Files.h"
#include "platform/os/OsServices.h"
#include "platform/serial/Serial.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/AppVersion.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

using testing::HasSubstr;

// Everything that leaves the game, logged in as ABC1234.
struct Outside : IOnlineAccount, IShare, ILinks {
    std::string GetGamerTag() override { return "ABC1234"; }
    // Keeps the payload and reports success without awaiting anything; the failure paths are
    // tested by not plugging the account at all.
    Task<bool> UploadFile(std::string json) override {
        uploaded = json;
        co_return true;
    }
    Task<bool> RegisterToNewsletter(std::string email, std::string gamerTag, std::string) override {
        subscriber = email + " " + gamerTag;
        co_return true;
    }
    // Both ways of sharing end in the same field, so a test need not know which one the game
    // chose.
    void ShareWithChooser(std::string_view, std::string_view text) override { shared = text; }
    void Share(std::string_view text) override { shared = text; }
    bool Open(std::string_view url) override {
        opened = url;
        return true;
    }

    // Each holds only the last value sent and is empty until the first call.
    std::string uploaded, subscriber, shared, opened;
};

class More : public test::ScreenTest {
protected:
    More() {
        game.Autoplay("day 1");
        // The member is initialized before the constructor's body runs, so it already exists here
        // although it is declared further down.
        OsServices::Instance().share = outside;
        OsServices::Instance().links = outside;
    }

    static BasketballSeason& CurrentSeason() { return *BasketballDataContainer::Instance().GetSeason(); }
    // Looked up at every call, because a restart or another career can put a different season in
    // the container; a reference kept across one could point at the old team.
    static BasketballTeam& CoachTeam() {
        return *CurrentSeason().getTeamById(DataContainer::Instance().getPlayerTeamId());
    }

    const std::shared_ptr<Outside> outside = std::make_shared<Outside>();
};

using Challenges = More;
using Settings = More;

TEST_F(Challenges, ARewardIsPaidOnceAndNotDuringAGame) {
    ChallengesEngine& engine = ChallengesEngine::GetInstance();
    const auto first = engine.GetStarterChallenges().at(0);
    const int before = CoachTeam().TrainingPoints;
    // Restarting in the middle of the game leaves it unfinished in the store, which is the state
    // in which a claim must be refused.
    game.Run("tap Lineup \n back \n tap PlayButton \n wait 1000 \n restart \n tap Continue");
    game.Run("tap Challenges \n tap Challenge0 \n expect Finish your game first");
    EXPECT_EQ(CoachTeam().TrainingPoints, before);

    // Storing null as the current game ends the unfinished one, so the same challenge can now be
    // claimed.
    BasketballDataContainer::Instance().SaveCurrentGame(nullptr);
    // Two quick taps must pay once: with 50 points before and a reward of 20 the total is 70, not
    // 90. The sum is checked only after the restart, which covers a second payment there too.
    game.DoubleTap("Challenge0");
    game.Wait(2500);
    EXPECT_FALSE(game.CanTap("Reward"));
    game.Run("restart \n tap Continue \n tap Challenges \n expect First Win \n tap Challenge0");
    EXPECT_FALSE(game.Shows(first->Title));
    EXPECT_EQ(CoachTeam().TrainingPoints, before + first->RewardValue);
}

TEST_F(Challenges, TheCountdownRunsAndStopsAtZero) {
    using namespace std::chrono_literals;
    const auto leave = [](const Challenge& challenge, Clock::Milliseconds left) {
        // Moves the end to a distance from now in milliseconds: 9s becomes 9000. The cast is
        // needed because the lambda takes the challenge as const.
        const_cast<Challenge&>(challenge).EndChallengeTs = ChallengesEngine::GetCurrentTimestamp() + left.count();
    };
    leave(*ChallengesEngine::GetInstance().GetWeeklyChallenges().at(0), 6 * 24h + 5h);
    leave(*ChallengesEngine::GetInstance().GetDailyChallenges().at(0), 9s);

    game.Run("tap Challenges \n tap Weekly \n expect left: 6:05:00:00 \n tap Daily \n expect left: 00:00:09");
    // The waits are in milliseconds: 2000 takes 9 seconds to 7, and 60000 runs far past the end,
    // where the text must stay at zero and not turn negative.
    game.Run("wait 2000 \n expect left: 00:00:07 \n wait 60000 \n expect left: 00:00:00");
}

TEST_F(Settings, AreStoredOnEveryWayOut) {
    const bool hadInjuries = AbstractScreen::GetGameSettings().HasEnabledInjuries;
    // Each change leaves by another way: slow games by the system's back, notifications by the
    // screen's own button, and injuries and manual control by a restart with the screen still
    // open.
    game.Run("tap MoreTab \n tap Settings \n tap SlowGames \n back \n tap Settings \n tap Notifications \n tap Back");
    game.Run("tap Settings \n tap Injuries \n tap ManualControl \n restart \n tap Continue");

    const GameSettings settings = AbstractScreen::GetGameSettings();
    EXPECT_TRUE(settings.HasEnabledSlowGames);
    EXPECT_FALSE(settings.HasEnabledDailyBonusNotifications);
    EXPECT_TRUE(settings.HasEnabledManualControl);
    EXPECT_FALSE(settings.HasEnabledLeaderboards);
    // Compared with the value read at the start, as the tap toggles it; the season carries its own
    // flag, which has to follow.
    EXPECT_NE(settings.HasEnabledInjuries, hadInjuries);
    EXPECT_EQ(CurrentSeason().AreInjuriesEnabled, settings.HasEnabledInjuries);
}

// A restore uses the backup up, so it is offered no more until the career is continued again.
TEST_F(Settings, TheBackupIsRestoredOnceAndThenNoLongerOffered) {
    // Plays on to day 3 while the backup stays at day 1, so the day alone tells which of the two
    // is loaded.
    Autopilot::TakeOver()->PlayUntil([](const Season& season) { return season.currentDay == 3; });
    game.Run("tap MoreTab \n tap Settings \n tap RestoreBackup \n tap RestoreConfirm \n wait 1200");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_EQ(CurrentSeason().currentDay, 1);

    game.Run("tap MoreTab \n tap Settings \n expect has no backup yet");
    EXPECT_FALSE(game.CanTap("RestoreBackup"));

    // Opening the career from the list after a restart shows that the restored state is in the
    // slot on disk, not just in memory. Day index 1 is listed as Day 2.
    game.Run("restart \n tap Load game \n expect Day 2 \n tap Save0");
    EXPECT_EQ(CurrentSeason().currentDay, 1);
}

// As a career founded in the game stands until it is first continued.
TEST_F(Settings, ACareerWithoutABackupOffersNoRestore) {
    const std::string slot = "Save_" + DataContainer::Instance().GetLastGameSaveId();
    // Removing a folder that is not there is no error, so the test holds whether or not a backup
    // had been made.
    std::filesystem::remove_all(folder.path / "KTZ20" / (slot + "_bck"));
    game.Run("tap MoreTab \n tap Settings \n expect has no backup yet");
    EXPECT_FALSE(game.CanTap("RestoreBackup"));
}

namespace fs = std::filesystem;

// Names and bytes.
std::map<fs::path, std::string> ContentsOf(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    // Keyed by file name without the folder, and not recursive; two maps are equal only if the
    // same files hold the same bytes.
    for (const auto& entry : fs::directory_iterator(folder))
        contents[entry.path().filename()] = Files::Read(entry.path());
    return contents;
}

// Read and written with dice of their own, as the game's must stay where they are.
std::shared_ptr<BasketballSeason> LeagueIn(const fs::path& file) {
    Entropy::Source dice(0);
    // The guard has a name so that it lasts until the function returns and covers the reading
    // below; it is declared after the dice and so goes before them.
    const Entropy::Use use(dice);
    return serial::FromBinary<std::shared_ptr<BasketballSeason>>(Files::Read(file));
}

// Loads the league from the file, lets the callback alter it and writes it back to the same path,
// so the result still parses and only its content is wrong.
void ChangeLeague(const fs::path& file, const std::function<void(BasketballSeason&)>& change) {
    const auto league = LeagueIn(file);
    change(*league);
    Files::WriteAtomically(file, serial::ToBinary(league));
}

// A backup that would not open, however it came to be so while the game ran, is neither offered nor restored: in the
// slot's place it would leave no sound copy of the career anywhere.
TEST_F(Settings, ABackupThatWouldNotOpenIsNeitherOfferedNorRestoredAndTheCareerStays) {
    game.Autoplay("day 10");  // which backs the career up as it continues
    const fs::path slot = folder.path / "KTZ20" / ("Save_" + DataContainer::Instance().GetLastGameSaveId());
    const fs::path backup = Files::WithEnding(slot, "_bck");
    const fs::path sound = folder.path / "sound";
    // Kept outside the save folder as the master from which every case gets a fresh backup.
    fs::copy(backup, sound);
    const auto isDay = [](const fs::directory_entry& file) {
        return file.path().filename().string().starts_with(DataContainer::PREFS_GAMEDAY);
    };
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"without its days",
         [&] {
             // Walks the untouched master while deleting from the backup, so the folder being
             // iterated does not change underneath the loop.
             for (const auto& file : fs::directory_iterator(sound)) {
                 if (isDay(file)) fs::remove(backup / file.path().filename());
             }
         }},
        {"without the next day",
         [&] {
             // The day after the current one: with currentDay 10 it is entry 11 of the list whose
             // file goes missing.
             const auto league = LeagueIn(backup / "PREFS_SEASON.binary");
             const std::string& next = league->listGamedaysIds.at(league->currentDay + 1);
             fs::remove(backup / (DataContainer::PREFS_GAMEDAY + next + ".binary"));
         }},
        {"with a day that no game writes",
         [&] {
             ChangeLeague(backup / "PREFS_SEASON.binary", [](BasketballSeason& league) { league.currentDay = -4; });
         }},
        {"with half a league", [&] { fs::resize_file(backup / "PREFS_SEASON.binary", 2000); }},
        {"without its coach", [&] { fs::remove(backup / "PREFS_PLAYER.binary"); }},
    };
    game.Run("tap MoreTab");
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // Cleared first, so that nothing of the previous case's damage is left beside the copied
        // files.
        fs::remove_all(backup);
        fs::copy(sound, backup);
        game.Run("tap Settings");
        // The backup is still sound when the settings open, so the offer must stand; the damage
        // comes only after it.
        ASSERT_TRUE(game.CanTap("RestoreBackup"));
        const auto slotBefore = ContentsOf(slot);

        // Between the offer and the confirmation.
        damage();
        // Taken after the damage, since the refusal has to leave even a broken backup as it found
        // it.
        const auto backupBefore = ContentsOf(backup);
        game.Run("tap RestoreBackup \n tap RestoreConfirm \n wait 1200 \n expect backup cannot be read");
        EXPECT_FALSE(game.CanTap("RestoreBackup"));
        // Calls the engine without the screen, which shows that the refusal does not depend on the
        // button being disabled.
        EXPECT_THROW(TorvekEngine::RestoreBackup(), std::runtime_error);  // whoever asks
        EXPECT_EQ(ContentsOf(slot), slotBefore);
        EXPECT_EQ(ContentsOf(backup), backupBefore);
        EXPECT_EQ(CurrentSeason().currentDay, 10);

        // Opens the screen afresh on the broken backup, where the check has to fail before
        // anything is offered.
        game.Run("back \n tap Settings \n expect backup cannot be read");
        EXPECT_FALSE(game.CanTap("RestoreBackup"));
        game.Run("back");
        test::TakeLoggedErrors();
    }
    game.Run("restart \n tap Continue \n expect Day 11");
}

TEST_F(Settings, ABugReportSaysThatItWasSentOnlyAfterAnUpload) {
    game.Run("tap MoreTab \n tap Settings \n tap BugReport \n wait 1500");
    // No account is plugged yet, so the upload fails and the shared text has to say so.
    EXPECT_THAT(outside->shared, HasSubstr("could not be uploaded"));

    IOnlineAccount::Plug(outside);
    game.Run("tap BugReport \n wait 1500");
    EXPECT_THAT(outside->uploaded, HasSubstr(CoachTeam().id));
    EXPECT_EQ(outside->shared, "Hi Quorvel! I've sent a bug report for KTZ21 V" + AppVersion() +
                                   ". My Skarvelling tag is ABC1234. Thanks for your help!");
}

TEST_F(More, ACodePaysOnceOnTheDeviceAndCareersStayApart) {
    const std::string firstTeam = CoachTeam().id;
    const int before = CoachTeam().TrainingPoints;
    game.Run("tap MoreTab \n tap PromoCodes \n tap Redeem \n expect Type a code first");
    // The same letters in lower case are an unknown code: case counts.
    game.Run("type PromoCode tipoff \n tap Redeem \n expect know that code");
    game.Type("PromoCode", "TIPOFF");
    game.DoubleTap("Redeem");
    game.Expect("You get 100 training points");

    // The points are read after a restart, so both the payment and its being made once for two
    // taps must have been stored.
    game.Restart();
    game.Tap("Continue");
    EXPECT_EQ(CoachTeam().TrainingPoints, before + 100);

    game.Run("tap MoreTab \n tap MainMenu \n tap New game");
    game.Run("tap AcceptTerms \n tap ConfirmTerms \n tap Instructions \n tap Portland \n type TeamName Pioneers");
    game.Run("type CoachName Robin \n tap CreateTeam \n back");
    EXPECT_NE(CoachTeam().id, firstTeam);
    const int fresh = CoachTeam().TrainingPoints;
    // The second career is refused although it never used the code, because its use is remembered
    // beyond the single career.
    game.Run("tap MoreTab \n tap PromoCodes \n type PromoCode TIPOFF \n tap Redeem \n expect already been used");
    EXPECT_EQ(CoachTeam().TrainingPoints, fresh);

    // Back in the first career, its team and its 100 extra points must be unchanged by what the
    // second one did.
    game.Run("back \n tap MainMenu \n tap Load game \n tap Save0");
    EXPECT_EQ(CoachTeam().id, firstTeam);
    EXPECT_EQ(CoachTeam().TrainingPoints, before + 100);
}

TEST_F(More, OnlyLinksWithAnAddressAreShown) {
    IOnlineAccount::Plug(outside);
    AppSettings::Instance().supportMail = "help@example.org";
    game.Run("tap MoreTab \n tap Support");
    // The subject is encoded for a link, each space as %20.
    EXPECT_EQ(outside->opened, "mailto:help@example.org?subject=KTZ21-Request%20from%20ABC1234");
    EXPECT_FALSE(game.CanTap("Chat"));
    game.Run("tap About \n expect Meta 3(Corvane)");
    EXPECT_FALSE(game.CanTap("Terms"));
}

TEST_F(More, TheNewsletterFormSurvivesAFailureAndSendsATrimmedAddress) {
    game.Run("tap MoreTab \n tap Newsletter \n type Email coach \n tap SignUp \n expect not look like an email");
    // The spaces at both ends are deliberate: the address is sent without them.
    game.Type("Email", " coach.of.the.year@example.org ");
    game.Run("tap SignUp \n expect could not be reached");

    IOnlineAccount::Plug(outside);
    // Nothing is typed again before this second attempt, so it succeeds only if the form kept the
    // address through the failure.
    game.Tap("SignUp");
    EXPECT_EQ(outside->subscriber, "coach.of.the.year@example.org ABC1234");
    EXPECT_EQ(game.Screen(), "MoreScreen");
}

TEST_F(More, HelpOpensTheTopicThatAScreenAsksFor) {
    game.Run("tap MoreTab \n tap Help \n tap Topic1 \n tap CloseDetails \n back");
    // Passes the topic in the arguments, as another screen would, instead of tapping it in the
    // list.
    game.Screens().LoadScreen("More/Help", false, HelpArgs{16});
    game.Settle();
    EXPECT_EQ(game.TextOf("TopicTitle"), "Your favorite player");
}

}  // namespace
}  // namespace torvek
