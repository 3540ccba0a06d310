#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// A show that goes with one home game. A stadium books a copy of the catalogue's entry, with the attraction named.
class StadiumEvent : public serial::Record {
public:
    enum class EventType { TYPE_CONCERT, TYPE_MOVIE, TYPE_PLAYER_PROMO, TYPE_PROMO, TYPE_RETRO };

    // Whether the coach may name the attraction.
    bool IsCustomizable() const { return type != EventType::TYPE_PROMO && type != EventType::TYPE_RETRO; }

    SERIAL_RECORD();

    int Id = 0;
    std::string Name;  // a player promotion is called after its first word
    std::string Description;
    std::vector<std::string> personaTexts;  // fans' posts afterwards
    std::string Help;
    std::string fieldHint;
    std::string EventAttractionName;
    int Price = 0;  // in thousands
    EventType type = EventType::TYPE_CONCERT;
    int Bonus = 0;  // thousands of spectators, and as many percent of revenue
};

SERIAL_ENUM(StadiumEvent::EventType, "TorvekEngine20.Models.StadiumEvent+EventType");

}  // namespace torvek
