/*
 * Turns a row tap or a dismissal into the index that the awaiting caller of Show receives.
 */
#include "ui/kit/overlays/GenericStringPickerPopup.h"

#include <utility>

namespace torvek {

Task<int> GenericStringPickerPopup::Show(const std::string& title, const std::vector<std::string>& listItems) {
    Show();
    Title.SetText(title);
    Content.Clear();
    for (const std::string& item : listItems) {
        // Taken before the row is added, so the first row gets 0.
        const int index = Content.Count();
        auto& row = Content.Add<TextCell>();
        row.Text.SetText(item);
        row.onClick = [this, index] { OnItemSelected(index); };
    }
    return selectionTask.emplace().GetTask();
}

void GenericStringPickerPopup::OnItemSelected(int index) {
    // Emptied before completing, so a second call finds no task and only hides.
    if (const auto pending = std::exchange(selectionTask, std::nullopt)) pending->Complete(index);
    Hide();
}

}  // namespace torvek

#include "moc_GenericStringPickerPopup.cpp"
