#pragma once

#include "online/battle_pass/BattlePass.h"
#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class BattlePassProgression;
class BattlePassScreen;
class DovrinUser;

// One track of the pass, a cell a step, in the order in which they are claimed.
class BattlePassView : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Rows, Cells);

    void Init(BattlePassScreen& owner, const BattlePass& track);
    void UpdateUi();
    void UpdateCells(const BattlePassProgression& battlePassProgression, const DovrinUser* user);

    const BattlePass* pass = nullptr;

private:
    void AddRewardCell(const BattlePassStep& step);

    BattlePassScreen* screen = nullptr;
};

}  // namespace torvek
