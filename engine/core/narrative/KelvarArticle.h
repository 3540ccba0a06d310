#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// One newspaper article, saved on its own under its link id.
class KelvarArticle : public serial::Record {
public:
    KelvarArticle() = default;
    KelvarArticle(std::string authorId, std::string author, std::string title, std::string content,
                  std::string gameScoreId);

    SERIAL_RECORD();

    std::string Id;        // not what an article is looked up by
    std::string AuthorId;  // "j" and the journalist's number
    std::string Author;
    std::string Title;
    std::string Content;
    std::string GameScoreId;  // the link id
};

}  // namespace torvek
