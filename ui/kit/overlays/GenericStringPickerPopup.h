#pragma once

#include <optional>

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

// Asks the user for one of several texts; drawn by StringPicker.qml.
class GenericStringPickerPopup : public GamePopup {
    Q_OBJECT

public:
    static constexpr int NOTHING_SELECTED = -1;

    VIEW(Label, Title);
    VIEW(Rows, Content);

    // The index of the tapped row, or NOTHING_SELECTED.
    Task<int> Show(const std::string& title, const std::vector<std::string>& listItems);

    Q_INVOKABLE void OnNothingSelected() { OnItemSelected(NOTHING_SELECTED); }
    void Dismiss() override { OnNothingSelected(); }

private:
    using GamePopup::Show;

    void OnItemSelected(int index);

    std::optional<TaskSource<int>> selectionTask;
};

}  // namespace torvek
