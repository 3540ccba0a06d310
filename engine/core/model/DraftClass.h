#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/Lists.h"
#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

class IPersonaEngine;
class IPostmanEngine;

// The year's draft prospects, and what the coach knows and thinks of them. A sport holds and generates the players.
class DraftClass : public serial::Record {
public:
    // A new class of the sport's type, its prospects spread over the colleges, saved.
    template <class T>
    static std::shared_ptr<T> GenerateDraftClass(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                                 bool isWomenLeague) {
        auto draftClass = std::make_shared<T>();
        Generate(draftClass, personaEngine, postmanEngine, isWomenLeague);
        return draftClass;
    }

    // The same for an empty class that the caller has made.
    static void Generate(const std::shared_ptr<DraftClass>& draftClass, IPersonaEngine& personaEngine,
                         IPostmanEngine& postmanEngine, bool isWomenLeague);

    static void addPlayerNickname(IPersonaEngine& personaEngine, SportsPlayer& player);

    // Programs that are friends with the coach reveal their prospects to him.
    static void SendUniversityReportFromDraftClass(IPostmanEngine& postmanEngine,
                                                   const OrderedMap<int, PlayerList>& mapUniversityIdAndPlayers,
                                                   DraftClass& draftClass);

    // What each sport supplies.
    virtual PlayerList Prospects() const = 0;  // those not yet drafted, as a new list
    virtual PlayerList GeneratePlayers() = 0;
    virtual int GetPlayersCount() const = 0;
    virtual int getDraftPickQuality(const SportsPlayer& player, int draftRound) const = 0;

    std::shared_ptr<SportsPlayer> getPlayerById(std::string_view playerId) const;

    void addFavoritePlayer(const SportsPlayer& player);
    void removeFavoritePlayer(const SportsPlayer& player);
    bool IsFavorite(const SportsPlayer& player) const;
    bool IsRevealed(const SportsPlayer& player) const;
    int GetFavoritesCount() const { return static_cast<int>(listFavoritePlayers.size()); }
    int GetRevealedPlayersCount() const { return static_cast<int>(listRevealedPlayers.size()); }

    // One step of scouting, which may reveal the next favourite.
    void potentiallySendScoutReport(const SportsTeam& playerTeam, IPostmanEngine& postmanEngine);
    virtual int ChanceToRevealProspect() const;

    SERIAL_RECORD();

protected:
    std::vector<std::string> listFavoritePlayers;  // shuffled, so that the scouts take them in no set order
    std::vector<std::string> listRevealedPlayers;
};

}  // namespace torvek
