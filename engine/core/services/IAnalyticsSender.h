/*
 * Lets game code report play, spending and crashes and read remote settings through one stateless,
 * purely abstract interface, so what Init prepares is up to the implementing class.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "platform/OrderedMap.h"

namespace torvek {

using AnalyticsValue = std::variant<bool, int, double, std::string>;
using AnalyticsArgs = OrderedMap<std::string, AnalyticsValue>;

// How the game reports what the user does. The names of the events are in AnalyticsConstants.h.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;

    virtual void Init() = 0;

    // A string_view need not end in a null character, so an implementation that hands the name to
    // a C interface has to copy it first.
    virtual void SendEvent(std::string_view eventName) = 0;
    // A value is a bool, int, double or std::string; a wider integer has to be cast by the caller.
    virtual void SendEvent(std::string_view eventName, const AnalyticsArgs& bundle) = 0;

    virtual void OnLevelStart(int day) = 0;
    virtual void OnLevelComplete(bool isSuccess, int day, const AnalyticsArgs& args) = 0;

    virtual void OnStadiumMoneyEarned(float money) = 0;
    virtual void OnStadiumMoneySpent(float money) = 0;
    virtual void OnTrainingPointsEarned(int points, std::string_view source) = 0;
    virtual void OnTrainingPointsSpent(int points, std::string_view source) = 0;
    virtual void OnSagaPointsEarned(int points, std::string_view source) = 0;
    virtual void OnSagaPointsSpent(int points, std::string_view source) = 0;

    virtual void OnCrash(const std::exception& e) = 0;

    // Neither getter takes a fallback, so the implementation decides what an unknown key gives.
    virtual bool GetRemoteConfigBool(std::string_view key) = 0;
    virtual int GetRemoteConfigInt(std::string_view key) = 0;
    virtual void SetUserProperty(std::string_view property, std::string_view value) = 0;
};

}  // namespace torvek
