/*
 * Declares the rename sheet, which its host must give a stadium before calling Show.
 */
#pragma once

#include <memory>

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class Stadium;

class StadiumRenameDialog : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Label, DialogTitle);
    VIEW(Input, NameInput);
    VIEW(Label, Refusal);

    void SetStadium(std::shared_ptr<Stadium> renamed) { stadium = std::move(renamed); }
    void Show() override;

    Q_INVOKABLE ACTS void OnValidateClick();

    std::function<void()> onSaved;

private:
    // Shared with the host, so a rename shows there without copying anything back.
    std::shared_ptr<Stadium> stadium;
};

}  // namespace torvek
