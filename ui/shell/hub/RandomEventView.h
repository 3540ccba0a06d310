#pragma once

#include <memory>
#include <optional>

#include "engine/franchise/events/RandomEvents.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// Puts a story event to the coach, and then shows what came of the answer. It cannot be closed unanswered.
class RandomEventView : public GamePopup {
    Q_OBJECT

public:
    VIEW(Picture, TeamBackground);
    VIEW(Picture, TeamLogo);
    VIEW(Label, EventTitle);
    VIEW(Label, EventText);
    VIEW(Rows, ActionButtons);

    // Done once the coach has answered and closed the popup.
    Task<> Show(std::shared_ptr<const SportsTeam> team, RandomEvent event);

    void Dismiss() override;

    const torvek::RandomEvents RandomEvents = torvek::RandomEvents::Load();

private:
    using GamePopup::Show;

    void AddButton(const std::string& text, int index);
    void OnChoiceClick(int index);

    std::shared_ptr<const SportsTeam> coachTeam;
    RandomEvent randomEvent;
    bool hasPicked = false;
    std::optional<TaskSource<>> closing;
};

}  // namespace torvek
