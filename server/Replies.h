/*
 * Each reply is a plain struct that starts from default values and hands its members to a
 * serial::Visitor in Fields, under the keys spelt there. The keys and their order are set in
 * Fields alone, not by the layout of the struct.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/models/MpTournamentFranchiseRanking.h"
#include "platform/serial/Visitor.h"

// The multiplayer server's replies as it writes them. They carry the members of MpApiResponse and MpTournament, but a
// reply that refuses nothing has no `error` member at all.
namespace torvek::standin {

struct Answer {
    bool success = true;
    std::string message;
    int Points = 0;

    // The visitor sees just what is listed here, so a new member needs its own line, while
    // renaming a member leaves its key as it was.
    void Fields(serial::Visitor& field) {
        field("success", success);
        field("message", message);
        field("Points", Points);
    }
};

struct MpRefusal {
    std::string error;
    std::string errorType;
    // False from the start, unlike in the other two structs, so a refusal filled in with its texts
    // alone still says that it failed.
    bool success = false;
    std::string message;

    void Fields(serial::Visitor& field) {
        field("error", error);
        field("errorType", errorType);
        field("success", success);
        field("message", message);
    }
};

struct Tournament {
    bool success = true;
    std::string message;
    std::string title;
    std::string modifiers;
    bool isEnabled = true;
    int lastFranchiseWinner = -1;
    std::vector<MpTournamentFranchiseRanking> franchisePoints;
    std::int64_t endDate = 0;
    int week = 0;
    std::string BattlePassMessage;

    void Fields(serial::Visitor& field) {
        field("success", success);
        field("message", message);
        field("title", title);
        field("modifiers", modifiers);
        field("isEnabled", isEnabled);
        field("lastFranchiseWinner", lastFranchiseWinner);
        field("franchisePoints", franchisePoints);
        field("endDate", endDate);
        field("week", week);
        field("BattlePassMessage", BattlePassMessage);
    }
};

}  // namespace torvek::standin
