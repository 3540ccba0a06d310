#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// A trade that one team has proposed to another and that waits for an answer.
class TradeOffer : public serial::Record {
public:
    TradeOffer() = default;
    TradeOffer(std::string proposingTeamId, std::string secondTeamId,
               std::vector<std::string> listProposingTeamPlayersId, std::vector<std::string> listWantedPlayersId,
               bool proposingTeamOffersPick, bool secondTeamOffersPick);

    // The same for any two offers that move the same players in the same order.
    std::string GetOfferHash() const;

    SERIAL_RECORD();

    std::string id;
    std::string proposingTeamId;
    std::string secondTeamId;
    std::vector<std::string> listProposingTeamPlayersId;
    std::vector<std::string> listWantedPlayersId;
    bool proposingTeamOffersPick = false;
    bool secondTeamOffersPick = false;
};

}  // namespace torvek
