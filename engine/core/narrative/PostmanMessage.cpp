/*
 * Builds an inbox item from the parts given and passes its fields, the read flag included, to the
 * serial visitor.
 */
#include "engine/core/narrative/PostmanMessage.h"

#include <utility>

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType PostmanMessage::RECORD_TYPE =
    serial::RecordType::Of<PostmanMessage>("TorvekEngine20.Models.PostmanMessage");

// Inside each initialiser the name in brackets is the parameter, not the member it shadows. The id
// comes from the caller rather than being made here, and IsRead starts false.
PostmanMessage::PostmanMessage(std::string id, std::string sender, std::string subject, std::string body,
                               std::string tag, std::string tagId, std::string senderTeamId, bool isNews)
    : id(std::move(id)),
      sender(std::move(sender)),
      subject(std::move(subject)),
      body(std::move(body)),
      tag(std::move(tag)),
      tagId(std::move(tagId)),
      senderTeamId(std::move(senderTeamId)),
      IsNews(isNews) {}

void PostmanMessage::Fields(serial::Visitor& field) {
    field("id", id);
    field("sender", sender);
    field("subject", subject);
    field("body", body);
    field("tag", tag);
    field("tagId", tagId);
    field("senderTeamId", senderTeamId);
    field("IsRead", IsRead);
    field("IsNews", IsNews);
}

}  // namespace torvek
