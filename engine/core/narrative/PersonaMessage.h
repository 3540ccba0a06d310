#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// One post of the social feed.
class PersonaMessage : public serial::Record {
public:
    // Stored with a post; the feed is shown in the order of posting all the same.
    static constexpr int PRIORITY_NORMAL = 0;
    static constexpr int PRIORITY_TEAM = 1;
    static constexpr int PRIORITY_SUMMARY = 9;
    static constexpr int PRIORITY_HEADLINE = 10;

    PersonaMessage() = default;
    PersonaMessage(std::string authorId, std::string author, std::string content, std::string gamescoreId,
                   int priority);

    std::string ToString() const;

    SERIAL_RECORD();

    std::string Id;
    std::string AuthorId;  // a staff author's number, "f" for a fan, or a team's id
    std::string Author;
    std::string Content;
    int Priority = PRIORITY_NORMAL;
    std::string GamescoreId;  // the link id of the article that the post announces
    bool HasKelvarArticle = false;
};

}  // namespace torvek
