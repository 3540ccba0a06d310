/*
 * Draws an album of legendary players, with one section per position and a count of collected
 * against total for each section and for the whole. Opening it first adds the legends on the
 * coach's roster to the profile's collected ids, then groups the legends of the player resource by
 * position, then builds the cells. Whether a card is open depends on that id list alone, so the
 * recording has to come before the drawing. Returning from another screen repeats none of this.
 */
#include "ui/franchise/legends/LegendsCollectionScreen.h"

#include <algorithm>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/services/AnalyticsConstants.h"

namespace torvek {
namespace {

// The legends live among the free agents of the real-roster resource.
constexpr char LEGENDS_KEY[] = "Free Agents";

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

REGISTER_SCREEN(LegendsCollectionScreen, "Clubhouse/LegendsCollectionScreen");

void CollectionLegendCell::SetPlayer(const SportsPlayer& player, bool isSuperLegend, bool isUnlocked) {
    // A locked legend keeps his name hidden, but his picture still tells a super legend from an
    // ordinary one.
    LegendName.SetText(isUnlocked ? player.name : LockedLabel);
    if (isUnlocked) {
        LegendIcon.SetSprite(isSuperLegend ? SuperLegendSprite : LegendSprite);
    } else {
        LegendIcon.SetSprite(isSuperLegend ? DisableSuperLegendSprite : DisableSprite);
    }
    Halo.SetVisible(isUnlocked && isSuperLegend);
}

void CollectionSectionLegendCell::SetInfo(const std::string& position, int totalPlayers, int unlockedPlayers) {
    SectionTitle.SetText(position);
    CollectionCount.SetText(std::to_string(unlockedPlayers) + "/" + std::to_string(totalPlayers));
}

std::string_view LegendsCollectionScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_LEGENDS_COLLECTION;
}

void LegendsCollectionScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;

    // This runs before UpdateUi so that a legend who has just joined the roster already appears as
    // unlocked.
    FillMissingLegends();
    positionLabels = GetStringArray("player_positions");
    const auto& legends = BasketballDataContainer::Instance().getExistingPlayers()[LEGENDS_KEY];
    mapPositionAndPlayers.clear();
    for (int i = 0; i < std::ssize(positionLabels); ++i) {
        // Indexing creates the entry even when no legend plays the position, so such a section is
        // still drawn and counts 0/0. The keys run from 0 to one below the number of labels, which
        // makes each of them a valid index into positionLabels later.
        auto& players = mapPositionAndPlayers[i];
        // A legend whose Position lies outside the labels matches no section, and the total leaves
        // him out as well.
        std::ranges::copy_if(legends, std::back_inserter(players),
                             [i](const auto& player) { return player->IsLegendary() && player->Position == i; });
    }
    UpdateUi();
}

void LegendsCollectionScreen::FillMissingLegends() {
    // An empty collection may be one that an older profile never had: it is saved then too.
    bool hasChanged = playerProfile->ListLegendaryPlayersCollected.empty();
    auto& collected = playerProfile->ListLegendaryPlayersCollected;
    for (const auto& player : coachTeam->ListPlayers) {
        // The check for the id keeps the list free of duplicates from here, however often the
        // album is opened. Ids are only added, so a legend who leaves the roster stays collected.
        if (player->IsLegendary() && !Contains(collected, player->uniqueId)) {
            collected.push_back(player->uniqueId);
            hasChanged = true;
        }
    }
    if (hasChanged) DataContainer::Instance().SavePlayer();
}

bool LegendsCollectionScreen::IsPlayerUnlocked(const BasketballPlayer& player) const {
    // The match is by uniqueId and not by object, since the roster and the player resource are
    // separate lists.
    return Contains(playerProfile->ListLegendaryPlayersCollected, player.uniqueId);
}

void LegendsCollectionScreen::UpdateUi() {
    Content.Clear();
    int collected = 0;
    int total = 0;
    for (const auto& [position, players] : mapPositionAndPlayers) {
        auto& section = AddSectionCell(position, players);
        for (const auto& player : players) AddPlayerCell(section, *player);
        // The totals are sums over the sections: with 2 of 5 collected in one and 1 of 4 in
        // another, the label reads 3/9.
        collected +=
            static_cast<int>(std::ranges::count_if(players, [&](const auto& p) { return IsPlayerUnlocked(*p); }));
        total += static_cast<int>(players.size());
    }
    TotalCountLabel.SetText(std::to_string(collected) + "/" + std::to_string(total));
}

CollectionSectionLegendCell& LegendsCollectionScreen::AddSectionCell(
    int positionIndex, const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers) {
    auto& section = Content.Add<CollectionSectionLegendCell>();
    const int unlocked =
        static_cast<int>(std::ranges::count_if(listPlayers, [&](const auto& p) { return IsPlayerUnlocked(*p); }));
    section.SetInfo(positionLabels.at(positionIndex), static_cast<int>(listPlayers.size()), unlocked);
    // Handed back by reference so that UpdateUi can add the player cells to this very section.
    return section;
}

void LegendsCollectionScreen::AddPlayerCell(CollectionSectionLegendCell& section, const BasketballPlayer& player) {
    section.Legends.Add<CollectionLegendCell>().SetPlayer(player, Contains(listSuperLegendsId, player.uniqueId),
                                                          IsPlayerUnlocked(player));
}

}  // namespace torvek

#include "moc_LegendsCollectionScreen.cpp"
