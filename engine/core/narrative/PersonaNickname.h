#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

struct PersonaNickname {
    void Fields(serial::Visitor& field);

    std::string name;
    std::string text;  // how the player came by it; when empty, the category's text tells
};

// The nicknames that suit one kind of personality.
struct PersonaNicknameCategory {
    static constexpr int ANY_PERSONALITY = 0;

    void Fields(serial::Visitor& field);

    int id = ANY_PERSONALITY;
    std::string text;
    std::vector<PersonaNickname> listNicknames;
};

// A nickname drawn for a player. Its name is empty when there was none to give.
struct NicknameResult {
    PersonaNickname nickname;
    PersonaNicknameCategory category;
};

}  // namespace torvek
