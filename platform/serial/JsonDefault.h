#pragma once

#include "platform/serial/Shape.h"

namespace torvek::serial {

// JSON carries no type names, so a member declared as an abstract record needs to be told which class to become.
// Defining one of these registers the answer. Put it beside that class's RECORD_TYPE, so that it is linked with it:
//     const auto PLAYERS_IN_JSON = serial::JsonDefault::Of<SportsPlayer, BasketballPlayer>();
class JsonDefault {
public:
    template <class Declared, class Concrete>
    static JsonDefault Of() {
        static_assert(std::is_base_of_v<Declared, Concrete> && !std::is_abstract_v<Concrete>);
        return JsonDefault(ShapeOf<Declared>(), Concrete::RECORD_TYPE);
    }

    // The class registered for a declared type, or null.
    static const RecordType* Find(const Shape& declared);

private:
    JsonDefault(const Shape& declared, const RecordType& concrete);
};

}  // namespace torvek::serial
