/*
 * Translates what happens in the game into calls on the platform's analytics service. Design,
 * resource and error events pass through the `isInit` flag and are dropped until Init has
 * succeeded; progression events, the standard level start and the back end's report do not consult
 * it. Earned and spent amounts of all currencies meet in one private method, which differs only in
 * flow, currency and item.
 */
#include "engine/core/services/AnalyticsSender.h"

#include <cmath>

#include "engine/core/services/AnalyticsConstants.h"
#include "platform/Log.h"
#include "platform/os/OsServices.h"

namespace torvek {
namespace {

// Looked up afresh for every call, so the service has to be set in OsServices before a sender is
// used.
IAnalyticsService& Service() {
    return *OsServices::Instance().analytics;
}

}  // namespace

void AnalyticsSender::Init() {
    // Start stands outside the try, so an exception from it reaches the caller. One from
    // EnableErrorReporting is logged, and the flag stays false.
    Service().Start();
    try {
        Service().EnableErrorReporting();
        isInit = true;
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
}

void AnalyticsSender::SendEvent(std::string_view eventName) {
    if (isInit && !eventName.empty()) Service().SendDesignEvent(eventName);
}

void AnalyticsSender::SendEvent(std::string_view eventName, const AnalyticsArgs&) {
    SendEvent(eventName);  // a design event has no place for the bundle
}

void AnalyticsSender::OnLevelStart(int day) {
    OsServices::Instance().standardEvents->LevelStart(day);
    Service().SendProgressionEvent(ProgressionStatus::Start, std::to_string(day));
    SendEvent(AnalyticsConstants::EVENT_GAME_START);
}

void AnalyticsSender::OnLevelComplete(bool isSuccess, int day, const AnalyticsArgs& args) {
    SendEvent(AnalyticsConstants::EVENT_GAME_GAME_END);
    // A finished game yields two design events, the general one above and this one for the result.
    SendEvent(isSuccess ? AnalyticsConstants::EVENT_GAME_WIN : AnalyticsConstants::EVENT_GAME_LOSS);
    // `args` goes to the back end alone; the analytics events carry only the result and the day.
    if (backend) backend->OnLevelComplete(args);
    Service().SendProgressionEvent(isSuccess ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                                   std::to_string(day));
}

void AnalyticsSender::OnStadiumMoneyEarned(float money) {
    // Money has no source parameter, so a fixed name fills the item's place; points pass on the
    // source they are given.
    SendResourceEvent(ResourceFlow::Source, CURRENCY_STADIUM_MONEY, money, AnalyticsConstants::CURRENCY_NAME);
}

void AnalyticsSender::OnStadiumMoneySpent(float money) {
    SendResourceEvent(ResourceFlow::Sink, CURRENCY_STADIUM_MONEY, money, AnalyticsConstants::CURRENCY_NAME);
}

void AnalyticsSender::OnTrainingPointsEarned(int points, std::string_view source) {
    SendResourceEvent(ResourceFlow::Source, CURRENCY_TRAINING, static_cast<float>(points), source);
}

void AnalyticsSender::OnTrainingPointsSpent(int points, std::string_view source) {
    SendResourceEvent(ResourceFlow::Sink, CURRENCY_TRAINING, static_cast<float>(points), source);
}

void AnalyticsSender::OnSagaPointsEarned(int points, std::string_view source) {
    SendResourceEvent(ResourceFlow::Source, CURRENCY_SAGA, static_cast<float>(points), source);
}

void AnalyticsSender::OnSagaPointsSpent(int points, std::string_view source) {
    SendResourceEvent(ResourceFlow::Sink, CURRENCY_SAGA, static_cast<float>(points), source);
}

void AnalyticsSender::OnCrash(const std::exception& e) {
    // Reported as a warning, with only the exception's text.
    if (isInit) Service().SendErrorEvent(ErrorSeverity::Warning, e.what());
}

void AnalyticsSender::SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                        std::string_view itemId) {
    // The direction is told by `flow`, so the sign is dropped: spending 50 or -50 is reported as a
    // sink of 50.
    if (isInit)
        Service().SendResourceEvent(flow, currency, std::abs(amount), AnalyticsConstants::ITEM_TYPE_GAME, itemId);
}

}  // namespace torvek
