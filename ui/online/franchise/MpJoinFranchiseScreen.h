#pragma once

#include <functional>
#include <vector>

#include "online/models/MpFranchise.h"
#include "ui/online/base/AbstractMpScreen.h"

namespace torvek {

// The code that a private franchise asks for before it can be joined.
class PrivateCodePanel : public GamePopup {
    Q_OBJECT

public:
    VIEW(Input, Code);

    void Dismiss() override {
        Hide();
        if (onClosed) onClosed();
    }

    std::function<void()> onClosed;
};

// The franchises one after the other, in an order of their own for each visit; the one shown can be joined.
class MpJoinFranchiseScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    VIEW(Label, PageTitle);
    VIEW(Label, PageText);
    VIEW(Picture, SelectionImage);
    VIEW(Group, Arrows);
    VIEW(Label, ValidateButton);
    VIEW(PrivateCodePanel, PrivatePanel);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnStartSelectionClick();
    Q_INVOKABLE void OnPreviousFranchiseClick();
    Q_INVOKABLE void OnNextFranchiseClick();
    Q_INVOKABLE ACTS void OnValidateFranchiseClick();
    Q_INVOKABLE ACTS void OnValidatePrivateCodeClick();
    Q_INVOKABLE void HidePrivateFranchiseLayout();

    const MpFranchise* SelectedFranchise() const;

private:
    void UpdateSelectedFranchise();
    void DisplayPrivateFranchiseLayout();
    void ShowPage(bool isShown);

    std::vector<MpFranchise> listRandomizedFranchises;
    int currentFranchiseIndex = -1;
    bool isCodeCorrect = false;
};

}  // namespace torvek
