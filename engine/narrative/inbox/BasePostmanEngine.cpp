/*
 * Does the storing for the inbox and the common part of sending. News and mails lie in one list,
 * oldest first, told apart by IsNews, and the whole list is written out when it changes. A mail
 * made from templates goes through Send, which draws one, and on to sendGenericMessage, which
 * stores it. MarkAsRead is the one change that a caller may leave unsaved.
 */
#include "engine/narrative/inbox/BasePostmanEngine.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/narrative/inbox/PostmanTokens.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Load and Save must get the same value, or the list would be read from another place than it was
// written to.
constexpr bool IN_SLOT = true;

}  // namespace

void BasePostmanEngine::Init() {
    postmanData = JsonConverter::FromResFile<PostmanData>(PostmanData::RESOURCE);
}

std::vector<PostmanMessage> BasePostmanEngine::GetListAllMessages() {
    return Messages();
}

std::vector<PostmanMessage> BasePostmanEngine::GetListMessagesForInbox(bool isNews) {
    std::vector<PostmanMessage> shown;
    // Walks backwards so that the newest item comes first. The limit is tested before an item is
    // added, and for news alone: of 20 stored news the latest 16 are returned, while mails are all
    // returned.
    for (const PostmanMessage& item : Messages() | std::views::reverse) {
        if (isNews && shown.size() == MAX_NEWS_SHOWN) break;
        if (item.IsNews == isNews) shown.push_back(item);
    }
    return shown;
}

bool BasePostmanEngine::HasUnreadMessages(bool isNews) {
    return std::ranges::any_of(Messages(), [=](const auto& item) { return item.IsNews == isNews && !item.IsRead; });
}

void BasePostmanEngine::MarkAsRead(const PostmanMessage& message, bool shouldSave) {
    // Compares ids, because callers hold copies of the items. An id that is gone from the list
    // changes nothing.
    const auto item = std::ranges::find(Messages(), message.id, &PostmanMessage::id);
    if (item != Messages().end()) item->SetHasReadIt();
    if (shouldSave) SaveMessages();
}

void BasePostmanEngine::MarkNewsAsRead() {
    // Spares a write to the save when there is nothing to mark.
    if (!HasUnreadMessages(true)) return;
    for (PostmanMessage& item : Messages()) {
        if (item.IsNews) item.SetHasReadIt();
    }
    SaveMessages();
}

void BasePostmanEngine::DeleteMessage(const PostmanMessage& message) {
    std::erase_if(Messages(), [&](const PostmanMessage& item) { return item.id == message.id; });
    SaveMessages();
}

void BasePostmanEngine::DeleteAllMessages() {
    std::erase_if(Messages(), [](const PostmanMessage& item) { return !item.IsNews; });
    SaveMessages();
}

void BasePostmanEngine::SendGenericMessage(const std::string& sender, const std::string& subject,
                                           const TextTemplate& message, const std::string& tag, bool isNews) {
    sendGenericMessage(sender, subject, message, tag, {}, {}, isNews);
}

// A sender or subject in the wording wins; otherwise the template's own is filled as plain text.
// For the body, "{0}" is hung on the end of the template and the appendix becomes its value, so
// that a list of names follows the last words of the template.
void BasePostmanEngine::Send(const PostmanData::Templates& templates, Wording wording) {
    const PostmanMessage* drawn = Draw(templates);
    if (!drawn) return;

    sendGenericMessage(wording.sender.value_or(wording.inSender.FillPlainText(drawn->sender)),
                       wording.subject.value_or(wording.inSubject.FillPlainText(drawn->subject)),
                       {drawn->body + "{0}", wording.inBody.Add("{0}", std::move(wording.appendix))},
                       std::move(wording.tag), std::move(wording.tagId), std::move(wording.senderTeamId),
                       wording.isNews);
}

void BasePostmanEngine::SendAsPlayer(const PostmanData::Templates& templates, const SportsPlayer& writer,
                                     const SportsTeam& team, Wording wording) {
    wording.sender = writer.name;
    wording.tagId = writer.id;
    wording.senderTeamId = team.id;
    Send(templates, std::move(wording));
}

const PostmanMessage* BasePostmanEngine::Draw(const PostmanData::Templates& templates) {
    if (templates.empty()) {
        LogSkipped("no template fits it");
        return nullptr;
    }
    // Indices run from 0 to size - 1. The check above is needed because an empty list would ask
    // for a number from 0 to -1.
    return &templates[RandomExtension::NextInt(0, static_cast<int>(templates.size()) - 1)];
}

void BasePostmanEngine::LogSkipped(std::string_view reason) {
    Log::Write(Log::Kind::Error, "A mail was not sent: " + std::string(reason));
}

Tokens BasePostmanEngine::CoachOf(const SportsTeam& team) {
    return Tokens().Add(PostmanTokens::COACH_TOKEN, team.coachName);
}

void BasePostmanEngine::sendGenericMessage(std::string sender, std::string subject, const TextTemplate& message,
                                           std::string tag, std::string tagId, std::string senderTeamId, bool isNews) {
    // The text is expanded before it is stored, so saved items do not depend on the templates any
    // more.
    std::string body = message.Expand();
    std::vector<PostmanMessage>& messages = Messages();
    messages.emplace_back(RandomExtension::GenerateId(), std::move(sender), std::move(subject), std::move(body),
                          std::move(tag), std::move(tagId), std::move(senderTeamId), isNews);

    // The oldest item makes room, even an unread one: the cap is what keeps the file small.
    if (messages.size() > MAX_MESSAGES) messages.erase(messages.begin());
    SaveMessages();
}

std::vector<PostmanMessage>& BasePostmanEngine::Messages() {
    using List = std::vector<PostmanMessage>;
    // An empty optional means not loaded yet, which differs from a loaded list without items. When
    // nothing was saved, the inbox starts empty.
    if (!listMessages) {
        listMessages = DataContainer::Instance().GetDataSaver().Load<List>(PREFS_POSTMAN, IN_SLOT).value_or(List());
    }
    return *listMessages;
}

void BasePostmanEngine::SaveMessages() {
    DataContainer::Instance().GetDataSaver().Save(PREFS_POSTMAN, Messages(), IN_SLOT);
}

}  // namespace torvek
