#pragma once

#include "engine/basketball/market/DraftDay.h"
#include "ui/kit/overlays/Overlay.h"
#include "ui/roster/draft/DraftPlayerCell.h"

namespace torvek {

class DraftFilterChip : public Cell {
    Q_OBJECT

public:
    VIEW(Label, PositionName);
    VIEW(Toggle, IsSelected);
};

// The positions that the board is narrowed to. With none selected it shows all.
class DraftFilterSheet : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Rows, FilterChips);
    VIEW(Group, ActiveMark);  // shown while any chip is selected

    DraftFilterSheet();

    void ToggleFilterChip(int index);
    Q_INVOKABLE void ClearFilters();

    DraftDay::Positions ListSelectedChips;
};

// What the scouts say of a prospect, before the coach drafts him.
class DraftDetailsDialog : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Label, PlayerRankingsDetails);
    VIEW(Label, PlayerDescription);

    void SetPlayer(const SportsPlayer& player, int draftRating);
    static std::string GetScoutingReport(const SportsPlayer& player, int rating);
};

}  // namespace torvek
