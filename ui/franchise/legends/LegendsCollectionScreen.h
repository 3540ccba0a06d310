#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/navigation/AbstractPlayerScreen.h"

namespace torvek {

class BasketballPlayer;
class SportsPlayer;

// One legend of the album: his card, and his name once he has played for the coach.
class CollectionLegendCell : public QuorvelComponent {
    Q_OBJECT

public:
    static constexpr char LockedLabel[] = "?";
    static constexpr char LegendSprite[] = "gfx/legends/legend";
    static constexpr char SuperLegendSprite[] = "gfx/legends/super_legend";
    static constexpr char DisableSprite[] = "gfx/legends/legend_locked";
    static constexpr char DisableSuperLegendSprite[] = "gfx/legends/super_legend_locked";

    VIEW(Picture, LegendIcon);
    VIEW(Label, LegendName);
    VIEW(Group, Halo);

    void SetPlayer(const SportsPlayer& player, bool isSuperLegend, bool isUnlocked);
};

// One position of the album: its title, how many of its legends are collected, and their cards.
class CollectionSectionLegendCell : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, SectionTitle);
    VIEW(Label, CollectionCount);
    VIEW(Rows, Legends);

    void SetInfo(const std::string& position, int totalPlayers, int unlockedPlayers);
};

// The album of the league's legends, by position. A legend counts as collected once he has played for the coach's
// team in this career, and stays so after he has left it; opening the album records those on the roster.
class LegendsCollectionScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);
    VIEW(Label, TotalCountLabel);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

private:
    void FillMissingLegends();
    void UpdateUi();
    bool IsPlayerUnlocked(const BasketballPlayer& player) const;
    CollectionSectionLegendCell& AddSectionCell(int positionIndex,
                                                const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers);
    void AddPlayerCell(CollectionSectionLegendCell& section, const BasketballPlayer& player);

    std::map<int, std::vector<std::shared_ptr<BasketballPlayer>>> mapPositionAndPlayers;
    std::vector<std::string> positionLabels;
    std::vector<std::string> listSuperLegendsId;  // none so far: the album can show them once some exist
};

}  // namespace torvek
