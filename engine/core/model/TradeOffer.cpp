/*
 * Stores a proposed trade as ids and pick flags, gives it an id of its own, and derives a text key
 * from the players involved. Teams and players are held by id, so an offer owns none of them.
 */
#include "engine/core/model/TradeOffer.h"

#include <utility>

#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType TradeOffer::RECORD_TYPE =
    serial::RecordType::Of<TradeOffer>("TorvekEngine20.Models.TradeOffer");

// Parameters share the members' names; inside each initializer's brackets the name means the
// parameter, so the moves empty the arguments. The default constructor draws no id and leaves it
// empty.
TradeOffer::TradeOffer(std::string proposingTeamId, std::string secondTeamId,
                       std::vector<std::string> listProposingTeamPlayersId,
                       std::vector<std::string> listWantedPlayersId, bool proposingTeamOffersPick,
                       bool secondTeamOffersPick)
    : id(RandomExtension::GenerateId()),
      proposingTeamId(std::move(proposingTeamId)),
      secondTeamId(std::move(secondTeamId)),
      listProposingTeamPlayersId(std::move(listProposingTeamPlayersId)),
      listWantedPlayersId(std::move(listWantedPlayersId)),
      proposingTeamOffersPick(proposingTeamOffersPick),
      secondTeamOffersPick(secondTeamOffersPick) {}

std::string TradeOffer::GetOfferHash() const {
    // Players "p1" and "p2" for "p7" give "p1-p2p7". Teams, picks and the offer's own id play no
    // part, so two offers with different ids can share this text.
    return StringExtensions::Join("-", listProposingTeamPlayersId) + StringExtensions::Join("-", listWantedPlayersId);
}

void TradeOffer::Fields(serial::Visitor& field) {
    field("id", id);
    field("proposingTeamId", proposingTeamId);
    field("secondTeamId", secondTeamId);
    field("listProposingTeamPlayersId", listProposingTeamPlayersId);
    field("listWantedPlayersId", listWantedPlayersId);
    field("proposingTeamOffersPick", proposingTeamOffersPick);
    field("secondTeamOffersPick", secondTeamOffersPick);
}

}  // namespace torvek
