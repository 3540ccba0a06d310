#pragma once

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

struct BasketballGameStrategy;

// A listener overrides the one that its picker calls.
class IStrategyPickerListener {
public:
    virtual ~IStrategyPickerListener() = default;
    virtual void OnStrategySelected(bool /*isMainStrategy*/, const BasketballGameStrategy& /*strategy*/) {}
    virtual void OnRotationStrategySelected(int /*quarter*/, int /*strategyIndex*/) {}
};

class StrategyCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, StrategyTitle);
    VIEW(Label, StrategyDescription);
    VIEW(Group, SelectedMark);

    void SetStrategy(const BasketballGameStrategy& strategy);
    void SetRotationStrategy(std::string_view title, std::string_view text);
    void SetSelected(bool isSelected) { SelectedMark.SetVisible(isSelected); }
};

// A title over StrategyCells; drawn by StrategyChoices.qml.
class StrategyChoices : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Label, StrategyTitle);
    VIEW(Rows, Content);
};

// Offers the catalogue's strategies for one end of the floor.
class StrategyPicker : public StrategyChoices {
public:
    void Show(IStrategyPickerListener& listener, bool isOffense, bool isMainStrategy, int currentStrategy);

private:
    using StrategyChoices::Show;
};

// Offers the substitution policies for one quarter, counted from 0.
class RotationStrategyPicker : public StrategyChoices {
public:
    void Show(IStrategyPickerListener& listener, int quarter, int currentStrategy);

private:
    using StrategyChoices::Show;
};

}  // namespace torvek
