#pragma once

#include <string>

#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

// A choice that the coach made in a random event, kept so that later events can refer to it.
class RandomEventSavedData : public serial::Record {
public:
    SERIAL_RECORD();

    std::string EventId;
    std::string ChoiceId;
    OrderedMap<std::string, std::string> Tokens;  // the text that stood for each token
};

}  // namespace torvek
