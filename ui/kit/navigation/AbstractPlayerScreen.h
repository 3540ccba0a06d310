#pragma once

#include <memory>

#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek {

class BasketballSeason;
class BasketballTeam;
class PlayerProfile;

// Base of the screens inside a career. A subclass calls this entry before its own work.
class AbstractPlayerScreen : public AbstractScreen {
    Q_OBJECT

public:
    static constexpr int DRAFT_BOARD_OPENING_DAY = 20;

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;

    static bool HasGameInProgress();

    // The draft board while there is one to see, else the colleges.
    Q_INVOKABLE void OpenDraftScreen();

    std::shared_ptr<PlayerProfile> playerProfile;
    std::shared_ptr<BasketballSeason> season;
    std::shared_ptr<BasketballTeam> coachTeam;

protected:
    // Gives the whole interface the coach team's colour; call it again when that has changed.
    void ApplyTeamColor() const;
};

}  // namespace torvek
