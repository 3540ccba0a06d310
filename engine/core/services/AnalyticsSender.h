/*
 * Declares the sender that game code reaches through IAnalyticsSender, and the small interface
 * through which the end of a game is also passed to a back end. Init opens the way for most
 * events, so it should run before the first of them. The remote settings are answered here with
 * constants, without asking any service.
 */
#pragma once

#include <atomic>

#include "engine/core/services/IAnalyticsSender.h"
#include "platform/os/Analytics.h"

namespace torvek {

// What analytics needs of the hosted back end.
class IGameEndReporter {
public:
    virtual void OnLevelComplete(const AnalyticsArgs& args) = 0;

protected:
    // Protected, so nobody can delete a back end through this interface; its lifetime stays with
    // whoever made it.
    virtual ~IGameEndReporter() = default;
};

// Hands the game's reports to the analytics services of OsServices.
class AnalyticsSender final : public IAnalyticsSender {
public:
    // These names go out as the currency of resource events, so changing one would split its
    // figures between two names.
    static constexpr char CURRENCY_STADIUM_MONEY[] = "Money";
    static constexpr char CURRENCY_TRAINING[] = "Training";
    static constexpr char CURRENCY_SAGA[] = "Saga";

    // The getters below ignore the key they are given, so which of these names is passed makes no
    // difference to the answer.
    static constexpr char CONFIG_REDIRECT_TO_CHALLENGES[] = "new_player_popup_redirect_challenges";
    static constexpr char CONFIG_PREDICTED_LEADERBOARDS[] = "predicted_will_leaderboards";
    static constexpr char CONFIG_DAILY_CHALLENGES_COUNT[] = "daily_challenges_count";
    static constexpr char CONFIG_WEEKLY_CHALLENGES_COUNT[] = "weekly_challenges_count";
    static constexpr char CONFIG_ADS[] = "are_ads_enabled";
    static constexpr char GA_CONFIG_MP[] = "mp_enabled";

    // `backend` has to outlive the sender. Without one, the ends of games go to analytics alone.
    explicit AnalyticsSender(IGameEndReporter* backend = nullptr) : backend(backend) {}

    void Init() override;

    void SendEvent(std::string_view eventName) override;
    void SendEvent(std::string_view eventName, const AnalyticsArgs& bundle) override;

    void OnLevelStart(int day) override;
    void OnLevelComplete(bool isSuccess, int day, const AnalyticsArgs& args) override;

    void OnStadiumMoneyEarned(float money) override;
    void OnStadiumMoneySpent(float money) override;
    void OnTrainingPointsEarned(int points, std::string_view source) override;
    void OnTrainingPointsSpent(int points, std::string_view source) override;
    void OnSagaPointsEarned(int points, std::string_view source) override;
    void OnSagaPointsSpent(int points, std::string_view source) override;

    void OnCrash(const std::exception& e) override;

    // These answers are fixed on purpose: every feature is on.
    bool GetRemoteConfigBool(std::string_view) override { return true; }
    // Each integer setting reads as 0, the challenge counts included.
    int GetRemoteConfigInt(std::string_view) override { return 0; }
    bool CanTrainLegends() const { return true; }
    bool CanTrainDefense() const { return true; }

    // Accepts the property and does nothing with it.
    void SetUserProperty(std::string_view, std::string_view) override {}

private:
    // `amount` may have either sign; `flow` decides whether it counts as earned or spent.
    void SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemId);

    // Not owned and possibly null, so it is tested before use. It cannot be changed after
    // construction.
    IGameEndReporter* const backend;
    // Atomic, so that events sent from other threads can read it while Init sets it. It goes from
    // false to true and is not reset.
    std::atomic<bool> isInit = false;
};

}  // namespace torvek
