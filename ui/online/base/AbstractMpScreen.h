#pragma once

#include <QColor>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class DovrinUser;
class GlobalPlayerProfile;
class MpTournament;
struct MpFranchise;
struct MpFranchises;

// The cover of an online screen while it waits for the servers, with a line that says what it waits for.
class MpLoadingCover : public Cover {
    Q_OBJECT

public:
    VIEW(Label, Text);

    void ShowWith(std::string_view text);
};

// Base of the multiplayer screens: the account as the device last heard of it, its franchise, and what every online
// screen needs to talk to the two servers.
class AbstractMpScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr char CURRENCY_SAGA_TOKENS[] = "ST";
    static constexpr int LOADING_HIDE_DELAY_MS = 200;

    // Up while the screen waits for the servers, so that nothing is tapped twice and back does not leave half-way.
    VIEW(MpLoadingCover, LoadingLayout);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;

    // "03:04:05" under a day, "2d 03:04:05" from one; never below zero.
    static std::string DAY_FORMATTER(std::int64_t milliseconds);
    static std::string WEEK_FORMATTER(std::int64_t milliseconds);
    static std::string FormatRemaining(std::int64_t milliseconds);

    // Empty before the hosted login.
    static std::string GetSessionId();

    // To the analytics and, under the same name, as a hosted player event.
    static void SendAnalyticsEvent(std::string_view eventName);

    // Any other value than those of the four upper leagues is the rookie league.
    static QColor GetLeagueColor(int level);

    // Asks the server for the account and holds and stores what it answers; a failure throws and changes nothing.
    Task<> LoadUserInfo();

    // The week's tournament from the server, kept in the cache; null after the toast "tournament_load_error", with the
    // cache as it was: a refusal is no tournament to keep.
    Task<std::shared_ptr<MpTournament>> ReadTournament();

    int GetSagaEnergy() const;

    const torvek::MpFranchises& mpFranchises;  // the catalogue that ships
    std::shared_ptr<DovrinUser> currentMpProfile;
    const MpFranchise* currentMpFranchise = nullptr;
    std::shared_ptr<GlobalPlayerProfile> globalPlayerProfile;

protected:
    AbstractMpScreen();

    void StartLoading(const std::string& message);
    void HideLoading();  // LOADING_HIDE_DELAY_MS after the work has ended

    // The franchise of the held account, or null.
    void RefreshFranchise();
};

}  // namespace torvek
