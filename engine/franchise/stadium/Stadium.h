#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/franchise/stadium/StadiumData.h"
#include "platform/serial/Record.h"

namespace torvek {

// A team's home, run as a small business. All of its money is counted in thousands.
class Stadium : public serial::Record {
public:
    // How a computer team builds. The last two behave alike.
    enum class StadiumStrategy { BUILD_SHOPS, BUILD_DECORATIONS, MAKE_EVENTS, BUILD_BIGGER };

    static constexpr int MAX_SIZE = 4;
    static constexpr char PARK_NAME_TOKEN[] = "PARK";
    static constexpr char EVENT_NAME_TOKEN[] = "EVENT";
    static constexpr int AWARD_BEST_FOOD = 0;
    static constexpr int AWARD_BEST_SHOPPING = 1;
    static constexpr int AWARD_BEST_FAMILY_VALUE = 2;
    static constexpr int AWARD_BEST_BALLPARK = 3;  // the best attendance

    Stadium() = default;
    Stadium(std::string teamId, std::string teamName);

    void InitStrategies();
    void ResetTeamId(const std::string& teamId) { TeamId = teamId; }
    std::string ToString() const { return TeamId + " - " + Name; }

    // The season's books.
    void AddMoney(double bonus, bool isGameEarning);  // never to below 0
    void AddAttendance(int totalAttendance) { ListSeasonAttendances.push_back(totalAttendance); }
    void AddTicketHolders(int newTicketHoldersCount) { SeasonTicketHolders += newTicketHoldersCount; }
    void addGamePlayed(const std::string& gameDayId, const std::string& gamescoreId);
    void AddAward(int award) { ListAwards.push_back(award); }
    void onEventEnded();
    void OnSeasonEnded();

    // A purchase that cannot be paid changes nothing.
    void buildShop(const StadiumShop& shop, double price);
    void OrganizeEvent(StadiumEvent stadiumEvent);
    void BuildExtension(const StadiumData& data);  // pulls the shops down, and keeps the decorations
    void UnlockExtraSpot() { ++UnlockedShopsSpots; }

    int GetExtensionPrice() const;
    bool canBuildExtension() const { return Size < MAX_SIZE; }
    bool IsReadyForExtension() const { return canBuildExtension() && Money > GetExtensionPrice(); }
    static constexpr int GetMaxUnlockableSpots() { return 5; }
    bool HasSpotsToUnlock() const { return UnlockedShopsSpots < GetMaxUnlockableSpots(); }
    int GetMaxShopsCount() const;  // decorations take no spot
    bool HasBuilt(const StadiumShop& shop) const;
    StadiumShopList GetBuilt(const StadiumData& data) const;  // in catalogue order

    // What the awards and the rankings go by.
    int GetAverageAttendance() const;
    int GetMaxAttendance() const;
    int GetFoodRating(const StadiumData& data) const;
    int GetShoppingRating(const StadiumData& data) const;
    double GetFamilyValue(const StadiumData& data) const;

    SERIAL_RECORD();

    std::string TeamId;
    std::string Name;
    int Size = 0;
    double Money = 0;
    std::string DirectorName;
    int SeasonTicketHolders = 0;
    int SkarvellingPoints = 0;   // part of the save format, and nothing more
    int UnlockedShopsSpots = 0;  // at the present size
    bool IsBuilding = false;     // something was built since the last home game
    StadiumStrategy Strategy = StadiumStrategy::BUILD_SHOPS;
    std::string LastGameGameDayId;
    std::string LastGameGamescoreId;
    std::vector<int> ListShops;  // catalogue ids, those of decorations too
    std::vector<int> ListSeasonAttendances;
    std::vector<double> ListSeasonEarnings;
    std::vector<int> ListAwards;
    std::shared_ptr<StadiumEvent> UpcomingEvent;
    std::shared_ptr<StadiumEvent> LastEvent;
};

SERIAL_ENUM(Stadium::StadiumStrategy, "TorvekEngine20.Models.Stadium.Stadium+StadiumStrategy");

using StadiumList = std::vector<std::shared_ptr<Stadium>>;

}  // namespace torvek
