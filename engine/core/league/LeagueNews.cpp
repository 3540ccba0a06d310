/*
 * Produces the recurring league news: rankings, retirements, moods, nicknames, the cover athlete,
 * trade offers and scouting. Each function stands alone and picks its subject from the season or
 * the coach's team, often by chance, then passes the message to the inbox engine. Some also change
 * what they report on: players receive nicknames or the cover, and trade offers and the draft
 * class are written through DataContainer.
 */
#include "engine/core/league/LeagueNews.h"

#include "engine/core/DataContainer.h"
#include "engine/core/model/DraftClass.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/services/IStringProvider.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek::LeagueNews {
namespace {

using ListExtensions::OrderByDescending;

constexpr double MOOD_MAIL_CHANCE = 0.1;
constexpr int HAPPY_PLAYER_INTERVAL = 9;
constexpr int ANGRY_PLAYER_INTERVAL = 8;
constexpr int NICKNAME_CHANCE = 3;
constexpr int COVER_SHORTLIST = 3;

// Sorts the whole list by score, cuts it to the top three and draws one of them, so the very best
// is likely but not certain to be chosen. Callers must expect null, as when there is nothing to
// draw from.
template <class List, class Score>
auto OneOfTheBest(const List& list, Score score) {
    return ListExtensions::Sample(ListExtensions::Take(OrderByDescending(list, score), COVER_SHORTLIST));
}

}  // namespace

void SendPowerRankings(const Season& season, IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                       IPostmanEngine& postmanEngine, const SportsTeam& playerTeam) {
    const TeamList ranking = OrderByDescending(season.Teams(), &SportsTeam::elo);
    const PersonaCommentator reporter = personaEngine.getRandomReporter();
    // The article has to exist before the message, which carries its id. Both get the same
    // ranking, so their order of teams agrees.
    const std::string articleId = kelvarEngine.createArticleAboutPowerRankings(reporter, ranking, playerTeam.id);
    postmanEngine.sendPowerRankingsMessage(ranking, articleId);
}

// Nothing here remembers who has been reported. How often this runs decides how often the coach
// hears of the same player.
void SendSoonRetiringPlayers(IPostmanEngine& postmanEngine, const SportsTeam& playerTeam) {
    for (const auto& player : playerTeam.Roster()) {
        if (player->willSoonRetireBecauseOfAge()) postmanEngine.sendSoonRetiringPlayerMessage(playerTeam, *player);
    }
}

// The two halves of the season use different rhythms: multiples of 8 before the all-star day for
// angry players, multiples of 9 after it for happy ones. On the all-star day itself neither branch
// applies, and day 0 is excluded because 0 is a multiple of 8. The random draw is made on matching
// days alone.
void MaybeSendPlayerMood(const Season& season, IPostmanEngine& postmanEngine, const SportsTeam& playerTeam) {
    const int day = season.currentDay;
    if (day > GameConsts::ALL_STAR_DAY && day % HAPPY_PLAYER_INTERVAL == 0 && !season.isInPlayoffs()) {
        if (RandomExtension::NextDouble() < MOOD_MAIL_CHANCE) postmanEngine.sendHappyPlayerMessage(playerTeam);
    } else if (day > 0 && day < GameConsts::ALL_STAR_DAY && day % ANGRY_PLAYER_INTERVAL == 0) {
        if (RandomExtension::NextDouble() < MOOD_MAIL_CHANCE) postmanEngine.sendAngryPlayerMessage(playerTeam);
    }
}

void GiveNicknameToAllStars(const Season& season, IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                            const SportsTeam& playerTeam) {
    for (const auto& team : season.Teams()) {
        for (const auto& player : team->Roster()) {
            // Testing the nickname first means that a player keeps the one he has and that no roll
            // is spent on him.
            if (player->playerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR || !player->nickname.empty()) continue;
            if (RandomExtension::RollD100() >= NICKNAME_CHANCE) continue;

            const NicknameResult result = personaEngine.getNicknameForPlayer(*player);
            // The player keeps just the name, while the message gets the full result. It is set
            // before the message goes out, since the player is passed along too.
            player->nickname = result.nickname.name;
            if (team->id == playerTeam.id) postmanEngine.sendNicknameMessage(*player, result);
            Logger::Log(player->name + " gets a nickname!");
        }
    }
}

void sendQvlCoverAthleteMessage(const Season& season, IPostmanEngine& postmanEngine, const SportsTeam& playerTeam,
                                const std::function<PlayerList(const SportsTeam&)>& candidatesOf) {
    // Team and player are drawn in turn, each from a top three, so the cover may go to one of nine
    // players at most. When the chosen team has no candidates, no other team is tried.
    const auto team = OneOfTheBest(season.Teams(), &SportsTeam::popularity);
    const auto player = team ? OneOfTheBest(candidatesOf(*team), &SportsPlayer::GetPlayerRating) : nullptr;
    if (!player) return;

    // This applies to a player of any team; the mail below is for the coach's own.
    player->BecomesQvlCoverAthlete();
    if (team->id == playerTeam.id) postmanEngine.sendQvlCoverMessage(*player, *team);
}

void AnnounceTradeOffers(IPostmanEngine& postmanEngine, const SportsTeam& playerTeam, int offersCount) {
    if (offersCount == 0) return;

    const IStringProvider& strings = DataContainer::Instance().GetStringProvider();
    const std::string sender = StringExtensions::format(strings.getString("trade_inbox_sender"), playerTeam.city);
    // A single offer has a text of its own without a number; from two on, the count is put into
    // the text.
    const std::string text = offersCount == 1
                                 ? strings.getString("trade_one_offer")
                                 : StringExtensions::format(strings.getString("trade_several_offers"), offersCount);
    postmanEngine.SendGenericMessage(sender, strings.getString("trade_offers"), text, PostmanTags::TRADES_TAG, false);
}

void ExpireTradeOffers() {
    DataContainer& data = DataContainer::Instance();
    // An empty list is left as it is, which spares a write.
    if (!data.getListTradeOffers().empty()) data.saveTradeOffers({});
}

void manageDraftClass(const SportsTeam& playerTeam, IPostmanEngine& postmanEngine) {
    DataContainer& data = DataContainer::Instance();
    const auto draftClass = data.GetDraftClass<DraftClass>();
    if (!draftClass) return;

    // Revealing a prospect is all that scouting does to the class, and most days reveal nobody.
    const int revealedBefore = draftClass->GetRevealedPlayersCount();
    draftClass->potentiallySendScoutReport(playerTeam, postmanEngine);
    // The count stands in for comparing the whole class: 5 before and 5 after writes nothing, 6
    // after writes the class.
    if (draftClass->GetRevealedPlayersCount() != revealedBefore) data.SaveDraftClass(draftClass);
}

}  // namespace torvek::LeagueNews
