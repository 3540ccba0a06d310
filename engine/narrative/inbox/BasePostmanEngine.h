/*
 * Declares the inbox that turns events of the league into mails and keeps them. A typical send
 * method chooses a list of templates and fills a Wording with tokens; Send joins that to a
 * template drawn at random, and the private sendGenericMessage stores and saves the result. The
 * methods that read, mark and delete work on the same stored list. Init comes before the mails
 * made from templates, as it loads postmanData. A sport adapts the engine through InboxStyle and
 * the protected virtual methods.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/Lists.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/narrative/inbox/PostmanData.h"

namespace torvek {

// The few ways in which one sport's mails differ from another's. The defaults are basketball's.
struct InboxStyle {
    // Files the mail about the opening of free agency under news instead of among the mails.
    bool isFreeAgencyOpeningNews = true;
    // The same choice for the mail about a new nickname, which is an ordinary mail by default.
    bool isNicknameNews = false;
    bool isTradeDeadlineNews = false;
    bool fillsTradeDeadlineSender = true;
    // Adds the gender words for the player to the tokens of a contract refusal, for templates that
    // use them.
    bool fillsGenderInRefusals = false;
    bool fillsGenderInCoachAward = false;  // with the words for the club's best player
};

// The inbox of every sport: the saved items, and the wording of each kind of mail from the sport's own templates.
// A mail that has no template, or nothing to say, is logged and left out; the league goes on without it.
class BasePostmanEngine : public virtual IPostmanEngine {
public:
    // The key of the whole saved list, news and mails alike. Under another key the inboxes already
    // saved would not be found.
    static constexpr char PREFS_POSTMAN[] = "PREFS_POSTMAN";
    // This is markup, so lists built line by line add it as MarkupText and not as escaped text.
    static constexpr char LINEBREAK[] = "<br/>";
    // Counts news and mails together: with 200 items stored, the next one pushes out the oldest,
    // whichever kind that is.
    static constexpr std::size_t MAX_MESSAGES = 200;
    // Limits what is shown and not what is stored. With 20 news, an unread one among the 4 that
    // are not shown still makes HasUnreadMessages(true) return true.
    static constexpr std::size_t MAX_NEWS_SHOWN = 16;

    void Init() override;

    // Returns a copy in stored order, oldest first. Changing the copy does not change the inbox.
    std::vector<PostmanMessage> GetListAllMessages() override;
    // Returns a copy too, but newest first and of one kind.
    std::vector<PostmanMessage> GetListMessagesForInbox(bool isNews) override;
    bool HasUnreadMessages(bool isNews) override;
    // With shouldSave false the change stays in memory. A caller that marks several items can pass
    // true on the last one, which writes them all.
    void MarkAsRead(const PostmanMessage& message, bool shouldSave) override;
    void MarkNewsAsRead() override;
    void DeleteMessage(const PostmanMessage& message) override;
    // Removes the mails and keeps the news.
    void DeleteAllMessages() override;

    // For callers that bring their own wording. The private method whose name differs only in its
    // small s also takes a tag id and the id of the sender's team, which are left empty here.
    void SendGenericMessage(const std::string& sender, const std::string& subject, const TextTemplate& message,
                            const std::string& tag, bool isNews) override;

    void sendContractOfferAcceptation(const SportsPlayer& player, const std::string& teamId,
                                      const SportsTeam& playerTeam, const SportsContract& contract) override;
    // A null bestOffer means that there is no better offer. If either pointer is null, wordings
    // that name the rival bidder's city are not used.
    void sendContractOfferRefusal(const SportsPlayer& player, const std::string& teamId, const SportsTeam& playerTeam,
                                  const SportsContract& offer, const SportsContract* bestOffer,
                                  const SportsTeam* bestOfferTeam, bool isNegociating) override;
    void sendContractExpiringMessage(const SportsTeam& playerTeam, const SportsPlayer& player) override;
    // Sends the mail even for an empty list, just without names after it.
    void sendFreeAgencyOpeningMessage(const RefList<SportsPlayer>& listGreatFreeAgents) override;
    // Does nothing at all for an empty list, and logs nothing either.
    void sendNewFreeAgentsMessage(const SportsTeam& team, const RefList<SportsPlayer>& listNewFreeAgents) override;

    void sendTutorialMessage(const SportsTeam& team, const std::vector<std::string>& listNames) override;
    void sendRateTheAppMessage(const SportsTeam& team) override;
    void sendSpringTrainingBeginningMessage() override;
    void sendSpringTrainingEndMessage() override;
    void SendYearProjectionsMessage(const RefList<SportsTeam>& listSortedTeams,
                                    const std::string& coachTeamId) override;
    void sendPowerRankingsMessage(const RefList<SportsTeam>& listTeams, const std::string& articleId) override;
    void sendTradeDeadlineMessages(const SportsTeam& team) override;
    void sendPlayoffsMessage() override;
    void sendMinorTeamReportMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) override;

    void SendAllStarPreview(std::vector<TeamAndPlayer>& listAllStarBatters,
                            std::vector<TeamAndPlayer>& listAllStarPitchers) override;
    void sendLegendsContestCityMessage(const std::string& city) override;
    void sendLegendsContestMessage(const std::string& articleId) override;
    void sendPositionPlayersOfYearMessage(const std::string& articleId) override;
    void sendCoachOfTheYearAwardMessage(const SportsTeam& team) override;
    void sendUlvikAwardMessage(const SportsTeam& team) override;
    void sendOstrandAwardMessage(const SportsTeam& team) override;
    void sendQvlCoverMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void sendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) override;

    void sendHappyPlayerMessage(const SportsTeam& team) override;
    void sendAngryPlayerMessage(const SportsTeam& team) override;
    void sendNicknameMessage(const SportsPlayer& player, const NicknameResult& nicknameResult) override;
    void SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) override;
    void sendSoonRetiringPlayerMessage(const SportsTeam& team, const SportsPlayer& player) override;
    void sendRetiringPlayersMessage(const SportsTeam& team, const RefList<SportsPlayer>& listPlayers) override;

    void sendStadiumBeginningMessage(const SportsTeam& team, const Stadium& stadium) override;
    void sendStadiumExtensionsMessage(const Stadium& stadium) override;
    void sendStadiumAfterEventMessage(const Stadium& stadium, const StadiumEvent& stadiumEvent,
                                      int attendance) override;
    void sendStadiumAwardsMessage(const std::string& articleId) override;

    void sendDraftBeginningMessage(const SportsTeam& playerTeam) override;
    // The points belong to the ranked teams by position, so listTeamPoints must be at least as
    // long as listRankedTeams, or an out_of_range exception is thrown. The picks of the first
    // entry in the map supply the featured player.
    void sendPostDraftRankingMessage(IPersonaEngine& personaEngine, IKelvarEngine& articleEngine,
                                     const DraftPicksByTeam& mapTeamIdAndPlayers,
                                     const RefList<SportsTeam>& listRankedTeams, const std::vector<int>& listTeamPoints,
                                     const std::string& playerTeamId) override;
    void SendUniversitiesNudgeMessage() override;
    void SendUniversityBestPlayerMessage(const UniversityData& university, const UniversityMetadata& universityMetadata,
                                         const SportsPlayer& bestPlayer) override;
    // Both leagues are expected best program first. Each needs at least two programs, and every
    // one of them has to be found in listMetadatas, or the mail is skipped.
    void SendUniversityRankingMessages(const RefList<UniversityMetadata>& listMetadatas,
                                       const RefList<UniversityData>& listFirstLeagueUniversities,
                                       const RefList<UniversityData>& listSecondLeagueUniversities) override;
    void SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam, const UniversityData& bestFriendUniversity,
                                              const UniversityMetadata& metadata) override;
    void SendScoutRetiringMessage(const std::string& name, int age) override;
    void SendScoutOfYearMessage(const SportsTeam& coachTeam, const DraftScout& scout) override;

    // Filled by Init. While a mail is being composed, a pointer from Draw may lead into these
    // lists, so they must not change in the meantime.
    PostmanData postmanData;

protected:
    // How a template becomes an item. Sender and subject are the template's, filled, unless one is given here.
    struct Wording {
        // Used exactly as given; tokens are not filled in it.
        std::optional<std::string> sender = {};
        std::optional<std::string> subject = {};
        // Without effect when sender is set. The same holds for inSubject and subject.
        Tokens inSender = {};
        Tokens inSubject = {};
        Tokens inBody = {};
        MarkupText appendix = {};  // follows the body as it stands
        std::string tag = {};
        // The id that goes with the tag, such as the writing player, a college, a club or an
        // article.
        std::string tagId = {};
        // SendAsPlayer sets it to the writer's team; a mail sent without it leaves it empty.
        std::string senderTeamId = {};
        bool isNews = false;
    };

    explicit BasePostmanEngine(InboxStyle style = {}) : style(style) {}

    // Sends one of the templates, drawn at random.
    void Send(const PostmanData::Templates& templates, Wording wording);

    // Those who may write in when they are happy: the whole roster, unless the sport says otherwise.
    virtual PlayerList GetCheerfulWriters(const SportsTeam& team) const;

    // For the all-star preview. A sport that has none throws.
    virtual std::string GetPositionLetter(const SportsPlayer& player) const;

private:
    // Gives null, after logging, when the list is empty. Otherwise the pointer leads into the list
    // passed in, which must outlive its use.
    static const PostmanMessage* Draw(const PostmanData::Templates& templates);
    static void LogSkipped(std::string_view reason);
    static Tokens CoachOf(const SportsTeam& team);

    // Overwrites sender, tagId and senderTeamId in the wording and leaves the rest to the caller.
    void SendAsPlayer(const PostmanData::Templates& templates, const SportsPlayer& writer, const SportsTeam& team,
                      Wording wording);
    void SendMood(const PostmanData::Templates& templates, const SportsPlayer& writer, const SportsTeam& team);

    // The one way into the store.
    void sendGenericMessage(std::string sender, std::string subject, const TextTemplate& message, std::string tag,
                            std::string tagId, std::string senderTeamId, bool isNews);
    // Go through this and not through listMessages, which holds no list until the first call.
    std::vector<PostmanMessage>& Messages();
    // Writes the full list, including changes that an earlier MarkAsRead left unsaved.
    void SaveMessages();

    InboxStyle style;
    std::optional<std::vector<PostmanMessage>> listMessages;  // oldest first; loaded on first use
};

}  // namespace torvek
