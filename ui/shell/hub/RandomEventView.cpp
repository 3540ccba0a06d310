/*
 * Shows an event with its choices and later its outcome, in the same popup. Show fills it and
 * returns a task; the first click answers, the second closes, and Dismiss then completes the task
 * so that the hub's chain of days goes on.
 */
#include "ui/shell/hub/RandomEventView.h"

#include <utility>

#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsTeam.h"
#include "ui/kit/theme/TeamUiUtils.h"

namespace torvek {

Task<> RandomEventView::Show(std::shared_ptr<const SportsTeam> team, RandomEvent event) {
    coachTeam = std::move(team);
    randomEvent = std::move(event);
    // The popup is used again for later events, so the last answer must be forgotten.
    hasPicked = false;

    const auto transformed = [this](const std::string& text) {
        return randomEvent.GetTransformedText(DataContainer::Instance().ProceduralTextEngine, text, *coachTeam);
    };
    TeamBackground.SetSprite(TeamUiUtils::GetTeamBackground(coachTeam->city));
    TeamLogo.SetSprite(TeamUiUtils::GetTeamLogo(coachTeam->logo));
    EventTitle.SetText(randomEvent.Title);
    EventText.SetText(transformed(randomEvent.Text));
    ActionButtons.Clear();
    for (const RandomEventChoice& choice : randomEvent.ListChoices) {
        // The count before adding is the button's own index, so the first choice gets 0, the
        // second 1, in step with ListChoices.
        AddButton(transformed(choice.Text), ActionButtons.Count());
    }

    Show();
    return closing.emplace().GetTask();
}

void RandomEventView::AddButton(const std::string& text, int index) {
    auto& button = ActionButtons.Add<TextCell>();
    button.Text.SetText(text);
    button.onClick = [this, index] { OnChoiceClick(index); };
}

void RandomEventView::OnChoiceClick(int index) {
    // The close button comes through here as well. Its index of 0 is never used, because hasPicked
    // is already true.
    if (std::exchange(hasPicked, true)) return Dismiss();

    ActionButtons.Clear();
    AddButton(GetString("close"), 0);
    EventText.SetText(randomEvent.GetOutcomeText(DataContainer::Instance().ProceduralTextEngine, index, *coachTeam));
    EventText.Play();
    TorvekEngine::AnswerRandomEvent(randomEvent, index);
}

void RandomEventView::Dismiss() {
    // Keeps the popup open until a choice is made.
    if (!hasPicked) return;
    Hide();
    // The source is taken out before it completes, because the resumed caller may go on to the
    // next event and call Show, which fills closing again.
    if (const auto pending = std::exchange(closing, std::nullopt)) pending->Complete();
}

}  // namespace torvek

#include "moc_RandomEventView.cpp"
