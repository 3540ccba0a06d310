#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// An author of posts and articles: a commentator, a journalist or an analyst.
struct PersonaCommentator {
    void Fields(serial::Visitor& field);

    int id = 0;
    std::string name;
    std::string bio;
};

}  // namespace torvek
