/*
 * Runs a plain text script against Driver, one command per line, and returns the text gathered
 * from `monkey` and `dump`. `autoplay` goes through ParseMoment, which turns words such as `day
 * 12` into a condition on the season that Autopilot plays towards. A line that can't be understood
 * throws and ends the run there, with the commands before it already carried out.
 */
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>

#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/persistence/DataSaver.h"
#include "tests/support/drive/Driver.h"

namespace torvek::test {
namespace {

// Empty text is refused as well, so a command or moment that lacks its number throws instead of
// running with 0.
int Number(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber) throw std::runtime_error('"' + text.toStdString() + "\" is not a number");
    return number;
}

std::function<bool(const Season&)> ParseMoment(const QString& moment) {
    const QString kind = moment.section(' ', 0, 0);
    if (kind == "draft") return &Season::isDraftOpen;
    if (kind == "playoffs") return &Season::isInPlayoffs;
    if (kind == "end") return &Season::isSeasonComplete;
    if (kind == "offseason") return &Season::isOffseason;
    if (kind == "preseason") return &Season::isPreseason;

    const auto isOnDay = [](const Season& season, int day) {
        // The number alone is not enough: the day counts when the season is in neither preseason
        // nor offseason and has no day left to finish.
        return season.currentDay == day && !season.isPreseason && !season.isOffseason && !season.hasToFinishDay;
    };
    // Reached by any word that is not one of the five above, so a lone unknown word fails here for
    // want of a number, before its kind is looked at.
    const int number = Number(moment.section(' ', 1));
    if (kind == "day") return [=](const Season& season) { return isOnDay(season, number); };
    if (kind != "season") throw std::runtime_error("Unknown moment: " + moment.toStdString());
    // `season 3` holds on day 0 once SeasonsCount is 3 or more, so a career already past that
    // count stops at its next day 0.
    return [=](const Season& season) {
        return DataContainer::Instance().GetPlayer()->SeasonsCount >= number && isOnDay(season, 0);
    };
}

}  // namespace

void Driver::Autoplay(std::string_view moment) {
    constexpr int MOST_SEASONS = 100;
    // Parsed ahead of Restart, so a misspelt moment throws while the running game is still
    // untouched.
    const auto isReached = ParseMoment(QString::fromUtf8(moment));
    Restart([&] {
        Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>())->PlayUntil(isReached, MOST_SEASONS);
        // Set before SavePlayer, so that the saved profile carries the flag.
        DataContainer::Instance().GetPlayer()->HasPassedWelcomeMessage = true;
        DataContainer::Instance().SavePlayer();
    });
    Tap("Continue");
}

std::string Driver::Run(std::string_view script) {
    std::string output;
    for (const QString& rawLine : QString::fromUtf8(script).split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;

        // Everything after the first space, inner spaces included: `tap New Game` passes "New
        // Game" to Tap.
        const QString rest = line.section(' ', 1);
        const std::string argument = rest.toStdString();
        const QString first = rest.section(' ', 0, 0);
        // For `type city Old Town`, `first` is "city" and `others` is "Old Town", so typed text
        // may contain spaces.
        const QString others = rest.section(' ', 1);
        // Built anew for each line because the lambdas refer to that line's locals; they must run
        // before the iteration ends. A new command needs just an entry here.
        const std::map<QString, std::function<void()>> commands{
            {"tap", [&] { Tap(argument); }},
            {"doubletap", [&] { DoubleTap(argument); }},
            {"frametaps", [&] { TapsAFrameApart(argument); }},
            {"quicktaps",
             [&] { QuickTaps(rest.section('|', 0, 0).toStdString(), rest.section('|', 1).toStdString()); }},
            {"key", [&] { Press(argument); }},
            {"type", [&] { Type(first.toStdString(), others.toStdString()); }},
            {"back", [&] { Back(); }},
            {"wait", [&] { Wait(Number(rest)); }},
            {"jump", [&] { Clock::Advance(std::chrono::hours(Number(rest))), Settle(); }},
            {"monkey", [&] { output += RunMonkey(Number(rest)); }},
            {"avoid", [&] { Avoid(argument); }},
            {"allow", [&] { Allow(argument); }},
            {"scroll", [&] { Scroll(Number(rest)); }},
            {"size", [&] { Resize(Number(first), Number(others)); }},
            {"restart", [&] { Restart(); }},
            {"autoplay", [&] { Autoplay(argument); }},
            {"expect", [&] { Expect(argument); }},
            {"dump", [&] { output += Dump(); }},
            {"shot", [&] { Shot(argument); }},
        };
        const auto command = commands.find(line.section(' ', 0, 0));
        if (command == commands.end()) throw std::runtime_error("Unknown command: " + line.toStdString());
        command->second();
    }
    return output;
}

}  // namespace torvek::test
