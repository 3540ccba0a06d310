/*
 * Keeps the traits each player holds in one map by player id, loaded from the save slot at first
 * use and written back whole after a change. Giving a trait first checks that the player lacks it,
 * then works out its label, and only then touches the map. RestartGame drops the map, so the next
 * access loads it again.
 */
#include "engine/franchise/traits/WillEngine.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/text/Tokens.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/franchise/ICareer.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

// Load and save must pass the same value, or a load would look somewhere other than where the save
// went.
constexpr bool IN_SLOT = true;

std::optional<std::string> MakeLabel(const SportsPlayer& player, const SportsTeam& team,
                                     const WillTraitMetadata& trait) {
    // A label shows as plain text, so the name goes in as it was typed.
    const auto naming = [&](const std::string& other) {
        return Tokens().AddArguments({other}).FillPlainText(trait.Name);
    };
    if (trait.Condition == OtherPlayerCondition::NONE) return trait.Name;
    if (trait.Condition == OtherPlayerCondition::COACH) return naming(team.coachName);

    PlayerList partners = ICareer::Current().GetTraitPartners(team, trait.Condition);
    // The partners may include the player, who must not be named in their own trait. If nobody
    // else is left, nullopt tells AddTraitToPlayer to give nothing. With Lee drawn, "Rival of {0}"
    // becomes "Rival of Lee".
    std::erase_if(partners, [&](const auto& other) { return other->id == player.id; });
    if (partners.empty()) return std::nullopt;
    return naming(ListExtensions::Sample(partners)->name);
}

}  // namespace

WillEngine& WillEngine::GetInstance() {
    return ProcessWide<WillEngine>();
}

Task<> WillEngine::AddTraitToPlayer(const SportsPlayer& player, const SportsTeam& team,
                                    const WillTraitMetadata& traitMetadata) {
    if (HasPlayerTrait(player, traitMetadata.Id)) co_return;
    const std::optional<std::string> label = MakeLabel(player, team, traitMetadata);
    if (!label) co_return;

    // The index operator creates the list for a player's first trait. Coming after both refusals,
    // it leaves no empty entry behind.
    WillTrait& trait = Traits()[player.id].emplace_back();
    trait.MetadataId = traitMetadata.Id;
    trait.Label = *label;
    co_await SaveWillTraits();
}

Task<> WillEngine::RemoveTraitFromPlayer(const SportsPlayer& player, const WillTraitMetadata& traitMetadata) {
    // Looks the player up with find, so removing from a player without traits adds no entry. The
    // save below runs either way.
    if (auto held = Traits().find(player.id); held != Traits().end()) {
        std::erase_if(held.value(), [&](const WillTrait& trait) { return trait.MetadataId == traitMetadata.Id; });
    }
    co_await SaveWillTraits();
}

Task<> WillEngine::SaveWillTraits() {
    return DataContainer::Instance().GetDataSaver().SaveAsync(PREFS_WILL, Traits(), IN_SLOT);
}

std::vector<WillTrait> WillEngine::GetTraitsForPlayer(const SportsPlayer& player) {
    // Returns a copy, so changing the result leaves the stored traits alone.
    return ListExtensions::GetValueOrDefault(Traits(), player.id);
}

bool WillEngine::HasPlayerTrait(const SportsPlayer& player, std::string_view traitId) {
    return std::ranges::count(GetTraitsForPlayer(player), traitId, &WillTrait::MetadataId) > 0;
}

WillEngine::TraitMap& WillEngine::Traits() {
    if (!mapPlayerIdAndTraits) {
        IDataSaver& saver = DataContainer::Instance().GetDataSaver();
        mapPlayerIdAndTraits = saver.Load<TraitMap>(PREFS_WILL, IN_SLOT).value_or(TraitMap());
    }
    return *mapPlayerIdAndTraits;
}

}  // namespace torvek
