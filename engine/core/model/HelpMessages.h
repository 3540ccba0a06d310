#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// One topic of the help screen.
struct HelpMessage {
    void Fields(serial::Visitor& field);

    std::string Title;
    int Id = 0;
    std::string Text;  // rich text
};

// The data asset of the help screen.
struct HelpMessages {
    static constexpr char RESOURCE[] = "Data/help";

    void Fields(serial::Visitor& field);

    std::vector<HelpMessage> ListMessages;  // in display order
};

}  // namespace torvek
