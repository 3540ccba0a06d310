#include "server/ServerSettings.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

void Require(bool holds, const char* what) {
    if (!holds) throw std::invalid_argument(std::string("Server settings: ") + what);
}

bool Rises(const std::vector<int>& values) {
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

}  // namespace

void EnergyRule::Fields(serial::Visitor& field) {
    field("maximum", maximum);
    field("refillMinutes", refillMinutes);
}

ServerSettings ServerSettings::Load(const std::filesystem::path& dataFolder) {
    const auto text = Files::ReadIfPresent(dataFolder / "server.json");
    return text ? serial::FromJson<ServerSettings>(*text) : ServerSettings();
}

void ServerSettings::Validate() const {
    for (const EnergyRule& rule : {rankedEnergy, contestEnergy, sagaEnergy, liveEventEnergy}) {
        Require(rule.maximum > 0 && rule.refillMinutes > 0, "an energy needs a maximum and a refill time above 0");
    }
    Require(leagueFloors.size() >= 2 && Rises(leagueFloors), "leagueFloors needs two or more rising values");
    Require(Rises(gamesForRanks), "gamesForRanks must rise");
    Require(divisionsInALeague > 0, "divisionsInALeague must be above 0");
    Require(nearestOpponents > 0, "nearestOpponents must be above 0");
    Require(maxConnections > 0 && connectionsFromAnAddress > 0 && requestHeadSeconds > 0 && idleSeconds > 0 &&
                silenceSeconds > 0,
            "maxConnections, connectionsFromAnAddress and the connections' times must be above 0");
    Require(bodyMegabytesHeld > 0, "bodyMegabytesHeld must be above 0");
    Require(filesOfAnAccount > 0 && uploadMegabytesOfAnAccount > 0,
            "filesOfAnAccount and uploadMegabytesOfAnAccount must be above 0");
    for (const EnergyRule& rule : {accountsFromAnAddress, newsletterFromAnAddress}) {
        Require(rule.maximum > 0 && rule.refillMinutes > 0, "a limit of an address needs a maximum and a refill time");
    }
}

void ServerSettings::Fields(serial::Visitor& field) {
    field("rankedEnergy", rankedEnergy);
    field("contestEnergy", contestEnergy);
    field("sagaEnergy", sagaEnergy);
    field("liveEventEnergy", liveEventEnergy);
    field("energyForAnAd", energyForAnAd);
    field("startingElo", startingElo);
    field("eloFactor", eloFactor);
    field("leagueFloors", leagueFloors);
    field("divisionsInALeague", divisionsInALeague);
    field("nearestOpponents", nearestOpponents);
    field("contestWinPoints", contestWinPoints);
    field("contestLossPoints", contestLossPoints);
    field("passXpForAWin", passXpForAWin);
    field("passXpForALoss", passXpForALoss);
    field("passXpForASagaGame", passXpForASagaGame);
    field("gamesForRanks", gamesForRanks);
    field("privateFranchiseCode", privateFranchiseCode);
    field("maxConnections", maxConnections);
    field("connectionsFromAnAddress", connectionsFromAnAddress);
    field("requestHeadSeconds", requestHeadSeconds);
    field("idleSeconds", idleSeconds);
    field("silenceSeconds", silenceSeconds);
    field("bodyMegabytesHeld", bodyMegabytesHeld);
    field("trustedProxies", trustedProxies);
    field("filesOfAnAccount", filesOfAnAccount);
    field("uploadMegabytesOfAnAccount", uploadMegabytesOfAnAccount);
    field("accountsFromAnAddress", accountsFromAnAddress);
    field("newsletterFromAnAddress", newsletterFromAnAddress);
}

}  // namespace torvek
