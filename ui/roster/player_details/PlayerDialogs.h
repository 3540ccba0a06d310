#pragma once

#include <functional>
#include <memory>

#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class Season;
class SportsPlayer;
class SportsTeam;

// One of a player's titles or traits.
class AwardChipCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, AwardTitle);

    void SetAward(std::string_view title) { AwardTitle.SetText(title); }
};

// A player's age and popularity, his contract, and the extension that he has signed.
class PlayerInfoDialog : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Label, PlayerName);
    VIEW(Label, PlayerAge);
    VIEW(Label, ContractMoney);
    VIEW(Label, ContractDuration);
    VIEW(Group, ExtensionLayout);
    VIEW(Label, ExtensionMoney);
    VIEW(Label, ExtensionDuration);
    VIEW(Group, TraitsButton);
    VIEW(Group, OfferContractButton);

    void Show(const Season& season, const SportsPlayer& player, const SportsTeam& team, bool isPlayerTeam);

private:
    using GameBottomSheet::Show;
};

// Any player may be given another name; only the coach's own get a number and a nickname from him.
class PlayerRenameDialog : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Label, Title);
    VIEW(Input, NameInput);
    VIEW(Input, JerseyInput);
    VIEW(Input, NicknameInput);
    VIEW(Group, NicknameHint);
    VIEW(Label, Refusal);

    void ShowPlayer(std::shared_ptr<SportsPlayer> player, bool fromCoachTeam);
    Q_INVOKABLE ACTS void OnValidateClick();

    std::function<void()> onRenamed;

private:
    std::shared_ptr<SportsPlayer> selectedPlayer;
};

// What the story events have made of a player.
class TraitsDialog : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Rows, TraitsContainer);

    static std::vector<std::string> GetListTraitsToDisplay(const SportsPlayer& player);
    void Show(const SportsPlayer& player);

private:
    using GameBottomSheet::Show;
};

}  // namespace torvek
