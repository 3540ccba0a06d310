#pragma once

#include "engine/narrative/inbox/BasePostmanEngine.h"

namespace torvek {

// The football inbox: the shared mails, with nicknames and the trade deadline told as league news under the sender
// that the template names.
class FootballPostmanEngine final : public BasePostmanEngine {
public:
    FootballPostmanEngine();
};

}  // namespace torvek
