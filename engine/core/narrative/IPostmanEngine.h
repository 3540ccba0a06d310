/*
 * Sets the terms on which league events reach the coach as mails or news. The send calls take the
 * facts of an event and return nothing; SendGenericMessage is the way in for text of the caller's
 * own. What was sent comes back as copies of PostmanMessage, so a change has to go through the
 * marking or deleting calls to reach the stored inbox. The post-draft ranking also takes the feed
 * and article engines.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/narrative/PostmanMessage.h"
#include "engine/core/narrative/PostmanTags.h"
#include "engine/core/narrative/RefList.h"
#include "engine/core/narrative/TeamAndPlayer.h"
#include "engine/core/text/TextTemplate.h"
#include "platform/OrderedMap.h"

namespace torvek {

// IPersonaEngine is only declared, since its header names IPostmanEngine in turn and two includes
// would form a circle. SportsPlayer and SportsTeam are declared by TeamAndPlayer.h.
class DraftScout;
class IKelvarEngine;
class IPersonaEngine;
class MinorTeam;
class SportsContract;
class Stadium;
class StadiumEvent;
class UniversityData;
struct NicknameResult;
struct UniversityMetadata;

// The players that each club drafted, by team id.
using DraftPicksByTeam = OrderedMap<std::string, RefList<SportsPlayer>>;

// The coach's inbox, with its two channels: mails and news. The league says what happened, and the engine words it.
// Every item is saved as it is sent.
class IPostmanEngine {
public:
    virtual ~IPostmanEngine() = default;

    virtual void Init() = 0;

    // Reading. The lists are copies, and an item is recognised by its id.
    virtual std::vector<PostmanMessage> GetListAllMessages() = 0;                  // oldest first
    // The order is the reverse of GetListAllMessages and the list holds a single channel, so an
    // index from one list does not fit the other. With isNews true it gives the news, with false
    // the mails.
    virtual std::vector<PostmanMessage> GetListMessagesForInbox(bool isNews) = 0;  // newest first
    virtual bool HasUnreadMessages(bool isNews) = 0;
    // Setting the flag on a copy with SetHasReadIt leaves the inbox as it was; this call goes by
    // the id of the copy to reach the stored item. `shouldSave` lets the caller leave out the
    // save.
    virtual void MarkAsRead(const PostmanMessage& message, bool shouldSave) = 0;
    virtual void MarkNewsAsRead() = 0;
    virtual void DeleteMessage(const PostmanMessage& message) = 0;
    virtual void DeleteAllMessages() = 0;  // the news stays

    // An item that the caller has worded. The message is expanded; sender and subject are stored as they stand.
    virtual void SendGenericMessage(const std::string& sender, const std::string& subject, const TextTemplate& message,
                                    const std::string& tag, bool isNews) = 0;

    // Contracts and free agency. `teamId` is the player's present club, `playerTeam` the club that made the offer.
    virtual void sendContractOfferAcceptation(const SportsPlayer& player, const std::string& teamId,
                                              const SportsTeam& playerTeam, const SportsContract& contract) = 0;
    // The best offer and its club are pointers because there may be none to name. They describe
    // one and the same offer, so give both or neither.
    virtual void sendContractOfferRefusal(const SportsPlayer& player, const std::string& teamId,
                                          const SportsTeam& playerTeam, const SportsContract& offer,
                                          const SportsContract* bestOffer, const SportsTeam* bestOfferTeam,
                                          bool isNegociating) = 0;
    virtual void sendContractExpiringMessage(const SportsTeam& playerTeam, const SportsPlayer& player) = 0;
    // A RefList borrows the caller's players, so the list it was made from has to live and stay
    // unchanged until the call returns.
    virtual void sendFreeAgencyOpeningMessage(const RefList<SportsPlayer>& listGreatFreeAgents) = 0;
    virtual void sendNewFreeAgentsMessage(const SportsTeam& team, const RefList<SportsPlayer>& listNewFreeAgents) = 0;

    // The calendar. Rankings are given best first.
    virtual void sendTutorialMessage(const SportsTeam& team, const std::vector<std::string>& listNames) = 0;
    virtual void sendRateTheAppMessage(const SportsTeam& team) = 0;
    virtual void sendSpringTrainingBeginningMessage() = 0;
    virtual void sendSpringTrainingEndMessage() = 0;
    // The list carries no rank numbers: a club's place is its index plus one, so the club at index
    // 0 is ranked first. The coach's own club is told by id.
    virtual void SendYearProjectionsMessage(const RefList<SportsTeam>& listSortedTeams,
                                            const std::string& coachTeamId) = 0;
    virtual void sendPowerRankingsMessage(const RefList<SportsTeam>& listTeams, const std::string& articleId) = 0;
    virtual void sendTradeDeadlineMessages(const SportsTeam& team) = 0;
    virtual void sendPlayoffsMessage() = 0;
    virtual void sendMinorTeamReportMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) = 0;

    // Honours. The all-star preview shuffles the lists that it is given.
    virtual void SendAllStarPreview(std::vector<TeamAndPlayer>& listAllStarBatters,
                                    std::vector<TeamAndPlayer>& listAllStarPitchers) = 0;
    virtual void sendLegendsContestCityMessage(const std::string& city) = 0;
    virtual void sendLegendsContestMessage(const std::string& articleId) = 0;
    virtual void sendPositionPlayersOfYearMessage(const std::string& articleId) = 0;
    virtual void sendCoachOfTheYearAwardMessage(const SportsTeam& team) = 0;
    virtual void sendUlvikAwardMessage(const SportsTeam& team) = 0;
    virtual void sendOstrandAwardMessage(const SportsTeam& team) = 0;
    virtual void sendQvlCoverMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void sendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) = 0;

    // The players' moods and careers.
    virtual void sendHappyPlayerMessage(const SportsTeam& team) = 0;
    virtual void sendAngryPlayerMessage(const SportsTeam& team) = 0;
    // `nicknameResult` has the form that IPersonaEngine::getNicknameForPlayer returns. Its name is
    // empty when there was no nickname to give, so test that before sending.
    virtual void sendNicknameMessage(const SportsPlayer& player, const NicknameResult& nicknameResult) = 0;
    virtual void SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) = 0;
    virtual void sendSoonRetiringPlayerMessage(const SportsTeam& team, const SportsPlayer& player) = 0;
    virtual void sendRetiringPlayersMessage(const SportsTeam& team, const RefList<SportsPlayer>& listPlayers) = 0;

    // The stadium.
    virtual void sendStadiumBeginningMessage(const SportsTeam& team, const Stadium& stadium) = 0;
    virtual void sendStadiumExtensionsMessage(const Stadium& stadium) = 0;
    virtual void sendStadiumAfterEventMessage(const Stadium& stadium, const StadiumEvent& stadiumEvent,
                                              int attendance) = 0;
    virtual void sendStadiumAwardsMessage(const std::string& articleId) = 0;

    // The draft, the colleges and the scouts.
    virtual void sendDraftBeginningMessage(const SportsTeam& playerTeam) = 0;
    // The points carry no team id and are matched by index: listTeamPoints[2] belongs to
    // listRankedTeams[2]. The picks are looked up by team id instead.
    virtual void sendPostDraftRankingMessage(IPersonaEngine& personaEngine, IKelvarEngine& articleEngine,
                                             const DraftPicksByTeam& mapTeamIdAndPlayers,
                                             const RefList<SportsTeam>& listRankedTeams,
                                             const std::vector<int>& listTeamPoints,
                                             const std::string& playerTeamId) = 0;
    virtual void SendUniversitiesNudgeMessage() = 0;
    virtual void SendUniversityBestPlayerMessage(const UniversityData& university,
                                                 const UniversityMetadata& universityMetadata,
                                                 const SportsPlayer& bestPlayer) = 0;
    virtual void SendUniversityRankingMessages(const RefList<UniversityMetadata>& listMetadatas,
                                               const RefList<UniversityData>& listFirstLeagueUniversities,
                                               const RefList<UniversityData>& listSecondLeagueUniversities) = 0;
    virtual void SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                                      const UniversityData& bestFriendUniversity,
                                                      const UniversityMetadata& metadata) = 0;
    // Takes plain values in place of a DraftScout, so it does not depend on the scout object still
    // being there.
    virtual void SendScoutRetiringMessage(const std::string& name, int age) = 0;
    virtual void SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout) = 0;
};

}  // namespace torvek
