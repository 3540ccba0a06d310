#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/model/IMinorTeam.h"
#include "engine/core/model/IdleGenerator.h"
#include "engine/core/model/TeamData.h"
#include "platform/serial/Record.h"

namespace torvek {

// The coach's farm team and its small economy: fans buy more fans and money, money buys training points.
// A sport adds the roster: Roster, removeGivenPlayers and handleMinorTeam.
class MinorTeam : public serial::Record, public IMinorTeam {
public:
    static constexpr int REVENUE_TYPE_TRAINING = 0;
    static constexpr int REVENUE_TYPE_MONEY = 1;
    static constexpr int REVENUE_TYPE_FANS = 2;

    template <class T>
    static std::shared_ptr<T> CreateNewMinorTeam(const std::vector<TeamName>& listTeamNames,
                                                 const std::vector<torvek::City>& listCities,
                                                 const std::vector<std::string>& listLastNames) {
        auto team = std::make_shared<T>();
        team->Found(listTeamNames, listCities, listLastNames);
        return team;
    }

    // Gives a blank farm team a random name, colour and coach, and its first level of fans.
    void Found(const std::vector<TeamName>& listTeamNames, const std::vector<torvek::City>& listCities,
               const std::vector<std::string>& listLastNames);

    const std::string& GetId() const override { return id; }
    std::string GetTeamCompleteName(const SportsTeam& team) const;
    double WinningPercentage() const;
    double getCurrentPayroll() const override;
    double getNextYearPayroll() const override;
    virtual void UpgradeTeamAfterSeason(bool isPreseason);

    // A copy of the catalogue's generator, its Count set to the levels in the list.
    static IdleGenerator getGeneratorForRevenueType(const IdleGeneratorsData& generatorsData,
                                                    const std::vector<int>& listGenerators, int revenueType);

    // Books one game's fans and money, and returns the training points that it brings the coach's team.
    int generatePoints(const IdleGeneratorsData& generatorsData);

    // Each buys one level, or returns false and changes nothing.
    bool addFanGenerator(const IdleGeneratorsData& generatorsData);
    bool addMoneyGenerator(const IdleGeneratorsData& generatorsData);
    bool addTrainingGenerator(const IdleGeneratorsData& generatorsData);

    SERIAL_RECORD();

    std::string id;
    std::string Name;
    std::string City;  // empty: that of the coach's team
    std::string Color;
    std::string Logo;
    std::string CoachName;
    int Wins = 0;
    int Losses = 0;
    double Fans = 4;
    double Money = 0;
    // One entry, always 0, for each level owned.
    std::vector<int> ListFansGenerators;
    std::vector<int> ListMoneyGenerators;
    std::vector<int> ListTrainingPointsGenerators;

protected:
    explicit MinorTeam(std::string name = {}, std::string color = {});
};

}  // namespace torvek
