#pragma once

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class AbstractPlayerScreen;
class Season;

// Shortcuts through a career, for developers. The season view offers it in debug builds only.
class DevMenu : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Cover, Waiting);

    // Stops on the last day of the preseason or the regular season, which is then played by hand. Saves once.
    static Task<> AdvanceXDays(std::shared_ptr<Season> season, int days);

    Q_INVOKABLE ACTS void OnAdvanceTenDaysClick() { advanceXDaysInSeason(10); }
    Q_INVOKABLE ACTS void OnAdvanceToDraftClick();
    Q_INVOKABLE ACTS void OnAdvanceToPlayoffsClick();
    Q_INVOKABLE ACTS void OnAddTrainingPoints();
    Q_INVOKABLE ACTS void TakeOwnershipOfBestTeam();
    Q_INVOKABLE ACTS void ResetChallenges();
    Q_INVOKABLE void OnCloseClick();

    void Dismiss() override { OnCloseClick(); }

private:
    AbstractPlayerScreen& Career();
    void advanceXDaysInSeason(int days);
};

}  // namespace torvek
