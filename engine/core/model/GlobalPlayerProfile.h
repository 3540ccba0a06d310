#pragma once

#include <memory>

#include "engine/core/model/BattlePassProgression.h"
#include "engine/core/model/SagaProgression.h"
#include "platform/serial/Record.h"

namespace torvek {

// The multiplayer progress, which all careers share.
class GlobalPlayerProfile : public serial::Record {
public:
    SERIAL_RECORD();

    // A saved profile may hold null for either; the screen that needs one then makes it.
    std::shared_ptr<torvek::SagaProgression> SagaProgression = std::make_shared<torvek::SagaProgression>();
    std::shared_ptr<torvek::BattlePassProgression> BattlePassProgression =
        std::make_shared<torvek::BattlePassProgression>();
};

}  // namespace torvek
