#pragma once

#include <functional>

#include "engine/core/model/Lists.h"

namespace torvek {
class IKelvarEngine;
class IPersonaEngine;
class IPostmanEngine;
class Season;
}  // namespace torvek

// The recurring items of a league year. Each sport's calendar says on which days they come.
namespace torvek::LeagueNews {

void SendPowerRankings(const Season& season, IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                       IPostmanEngine& postmanEngine, const SportsTeam& playerTeam);

void SendSoonRetiringPlayers(IPostmanEngine& postmanEngine, const SportsTeam& playerTeam);

// Now and then a happy player speaks up late in the season, or an angry one early on.
void MaybeSendPlayerMood(const Season& season, IPostmanEngine& postmanEngine, const SportsTeam& playerTeam);

void GiveNicknameToAllStars(const Season& season, IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                            const SportsTeam& playerTeam);

// One of the best candidates of one of the most popular teams becomes the cover athlete.
void sendQvlCoverAthleteMessage(const Season& season, IPostmanEngine& postmanEngine, const SportsTeam& playerTeam,
                                const std::function<PlayerList(const SportsTeam&)>& candidatesOf);

// Tells the coach how many trade offers wait for him, if any do.
void AnnounceTradeOffers(IPostmanEngine& postmanEngine, const SportsTeam& playerTeam, int offersCount);

// Offers that still wait when the window closes are gone.
void ExpireTradeOffers();

// A day of scouting, when there is a draft class.
void manageDraftClass(const SportsTeam& playerTeam, IPostmanEngine& postmanEngine);

}  // namespace torvek::LeagueNews
