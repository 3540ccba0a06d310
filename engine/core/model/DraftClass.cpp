/*
 * Builds a year's draft class and tracks which prospects the coach favours and which are revealed
 * to him. Generate spreads the players over the universities, saves the class, and then lets
 * friendly universities reveal prospects, which calls for a second save. Later scouting steps add
 * favourites to the same revealed list. Both lists hold player ids, not the players themselves.
 */
#include "engine/core/model/DraftClass.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/model/IScoutingListener.h"
#include "engine/core/model/IUniversityDirectory.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/model/UniversityData.h"
#include "engine/core/model/UniversityMetadata.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/narrative/PersonaNickname.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int REVEAL_CHANCE = 75;
constexpr int NICKNAME_CHANCE = 5;
constexpr int MIN_PROSPECT_AGE = 17;
constexpr int MAX_PROSPECT_AGE = 21;
constexpr int FRIENDSHIP_TO_REVEAL_BEST = 3;

IUniversityDirectory& Universities() {
    // Looked up at each call, so a missing directory fails here with a named error rather than at
    // its first use.
    return Require(DataContainer::Instance().Wiring.universityDirectory, "university directory");
}

}  // namespace

const serial::RecordType DraftClass::RECORD_TYPE =
    serial::RecordType::Of<DraftClass>("TorvekEngine20.Models.DraftClass");

void DraftClass::Generate(const std::shared_ptr<DraftClass>& draftClass, IPersonaEngine& personaEngine,
                          IPostmanEngine& postmanEngine, bool isWomenLeague) {
    const PlayerList prospects = Require(draftClass, "draft class").GeneratePlayers();
    const auto universities = Universities().GetListUniversities();

    OrderedMap<int, PlayerList> prospectsByUniversity;
    for (const auto& prospect : prospects) {
        const std::shared_ptr<UniversityData> university = ListExtensions::Sample(universities);
        prospect->age = RandomExtension::NextInt(MIN_PROSPECT_AGE, MAX_PROSPECT_AGE);
        addPlayerNickname(personaEngine, *prospect);
        // Outside the women's league every prospect is made male; in it, the gender he or she was
        // generated with is kept.
        if (!isWomenLeague) prospect->Gender = SportsPlayer::GENDER_MALE;
        if (!university) continue;  // a career whose programs are not made yet still gets its draft

        prospect->universityId = university->Id;
        university->ApplySpecialtiesOnPlayer(*prospect);
        // Only prospects with a university are grouped, so the reports sent below pass over the
        // others.
        prospectsByUniversity[university->Id].push_back(prospect);
    }
    for (const auto& university : universities) {
        if (prospectsByUniversity.contains(university->Id)) university->OnListPlayersGenerated(prospects);
    }

    // No mail may name a prospect who is not saved, and what the colleges reveal must be saved too.
    DataContainer::Instance().SaveDraftClass(draftClass);
    SendUniversityReportFromDraftClass(postmanEngine, prospectsByUniversity, *draftClass);
    // Without reveals the first save still matches the class, so a second write is not needed.
    if (draftClass->GetRevealedPlayersCount() > 0) DataContainer::Instance().SaveDraftClass(draftClass);
}

void DraftClass::addPlayerNickname(IPersonaEngine& personaEngine, SportsPlayer& player) {
    if (RandomExtension::RollD100() > NICKNAME_CHANCE) return;
    player.nickname = personaEngine.getNicknameForPlayer(player).nickname.name;
}

void DraftClass::SendUniversityReportFromDraftClass(IPostmanEngine& postmanEngine,
                                                    const OrderedMap<int, PlayerList>& mapUniversityIdAndPlayers,
                                                    DraftClass& draftClass) {
    for (const auto& university : Universities().GetListUniversities()) {
        const auto entry = mapUniversityIdAndPlayers.find(university->Id);
        // A university that drew no prospects is skipped, so BestRated below has at least one to
        // choose from.
        if (entry == mapUniversityIdAndPlayers.end() || entry->second.empty()) continue;
        const PlayerList& prospects = entry->second;

        // Friendship works in tiers: below 3 nothing is revealed, from 3 the best prospect, and at
        // MAX_FRIENDSHIP all of them, along with a mail about the best.
        if (university->Friendship() < FRIENDSHIP_TO_REVEAL_BEST) continue;
        const auto best = Rosters::BestRated(prospects);
        // With four prospects at full friendship, the best is added here and again below, so
        // GetRevealedPlayersCount rises by five.
        draftClass.listRevealedPlayers.push_back(best->id);

        if (university->Friendship() < UniversityData::MAX_FRIENDSHIP) continue;
        // The best prospect is listed a second time on purpose.
        for (const auto& prospect : prospects) draftClass.listRevealedPlayers.push_back(prospect->id);
        const UniversityMetadata& metadata =
            Require(Universities().GetMetadataById(university->Id), "university metadata");
        postmanEngine.SendUniversityBestPlayerMessage(*university, metadata, *best);
    }
}

std::shared_ptr<SportsPlayer> DraftClass::getPlayerById(std::string_view playerId) const {
    // Null for a prospect who has been drafted, since Prospects() lists only those still
    // available.
    return FindById(Prospects(), playerId);
}

void DraftClass::addFavoritePlayer(const SportsPlayer& player) {
    listFavoritePlayers.push_back(player.id);
    ListExtensions::Shuffle(listFavoritePlayers);
}

void DraftClass::removeFavoritePlayer(const SportsPlayer& player) {
    ListExtensions::RemoveFirst(listFavoritePlayers, player.id);
}

bool DraftClass::IsFavorite(const SportsPlayer& player) const {
    return ListExtensions::Contains(listFavoritePlayers, player.id);
}

bool DraftClass::IsRevealed(const SportsPlayer& player) const {
    return ListExtensions::Contains(listRevealedPlayers, player.id);
}

void DraftClass::potentiallySendScoutReport(const SportsTeam& /*playerTeam*/, IPostmanEngine& /*postmanEngine*/) {
    const auto next = std::ranges::find_if(listFavoritePlayers, [this](const std::string& playerId) {
        return !ListExtensions::Contains(listRevealedPlayers, playerId);
    });
    // The roll is made only if an unrevealed favourite exists, and it must come in below the
    // chance, which is 75 unless a sport overrides it.
    if (next == listFavoritePlayers.end() || RandomExtension::RollD100() >= ChanceToRevealProspect()) return;

    const auto prospect = getPlayerById(*next);
    if (!prospect) return;
    // The id is recorded before the listener hears of it, so IsRevealed is already true for him by
    // then.
    listRevealedPlayers.push_back(prospect->id);
    IScoutingListener* scouts = DataContainer::Instance().Wiring.scoutingListener;
    // The listener is optional; without one the reveal still counts.
    if (scouts) scouts->OnDraftProspectScouted(*prospect);
}

int DraftClass::ChanceToRevealProspect() const {
    return REVEAL_CHANCE;
}

void DraftClass::Fields(serial::Visitor& field) {
    // Only the ids are written here; the players belong to the sport's subclass, which holds them.
    field("listFavoritePlayers", listFavoritePlayers);
    field("listRevealedPlayers", listRevealedPlayers);
}

}  // namespace torvek
