#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// An item of the inbox, mail or news. The templates that items are made from have the same form.
class PostmanMessage : public serial::Record {
public:
    PostmanMessage() = default;
    PostmanMessage(std::string id, std::string sender, std::string subject, std::string body, std::string tag,
                   std::string tagId, std::string senderTeamId, bool isNews);

    void SetHasReadIt() { IsRead = true; }

    SERIAL_RECORD();

    std::string id;
    std::string sender;
    std::string subject;
    std::string body;
    std::string tag;           // one of PostmanTags; empty for a plain mail
    std::string tagId;         // the article, player, team or college that the item links
    std::string senderTeamId;  // the club of a player who writes
    bool IsRead = false;
    bool IsNews = false;
};

}  // namespace torvek
