#pragma once

#include <string>
#include <vector>

namespace torvek {
namespace serial {
class Visitor;
}

// A mail of the story. It goes out once, on its day of its chapter, and only if its id is above the last one sent.
struct NeverendingPlotMessage {
    void Fields(serial::Visitor& field);

    int id = -1;
    std::string message;
    std::string subject;
    std::string sender;
    int chapter = -1;
    int day = -1;
    bool offersReward = false;
    bool repeat = false;
};

// What the antagonist may write after a win, once she has that level and more than that reputation.
struct NeverendingTauntMessage {
    void Fields(serial::Visitor& field);

    int id = -1;
    std::string message;
    std::string subject;
    std::string sender;
    int level = -1;
    int reputation = -1;
};

struct NeverendingNpc {
    void Fields(serial::Visitor& field);

    int id = -1;
    std::string name;
    std::vector<NeverendingPlotMessage> listMessages;
};

struct Sponsor {
    void Fields(serial::Visitor& field);

    std::string name;
    std::string description;
    std::string ceo;
};

// "Data/neverending": the texts of the story.
struct NeverendingData {
    static constexpr char RESOURCE[] = "Data/neverending";

    void Fields(serial::Visitor& field);

    std::vector<NeverendingPlotMessage> listHiddenPlotMessages;
    std::vector<NeverendingPlotMessage> listRivalMessages;  // the first also announces a new rival
    std::vector<NeverendingPlotMessage> listVoskarArrivalMessages;
    std::vector<NeverendingPlotMessage> listVoskarFirstYearMessages;
    std::vector<NeverendingTauntMessage> listVoskarTauntMessages;

    // Part of the format, though the story sends none of these.
    std::vector<NeverendingPlotMessage> listVoskarFiredMessages;
    std::vector<Sponsor> listSponsors;
    std::vector<NeverendingNpc> listNpcs;
};

}  // namespace torvek
