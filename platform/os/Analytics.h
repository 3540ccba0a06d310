#pragma once

#include <string>
#include <string_view>

// The two analytics services. Both are called from worker threads too.
namespace torvek {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class ErrorSeverity { Warning, Error };

// Takes the game's own events, and holds the remote configuration.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void Start() = 0;
    virtual void EnableErrorReporting() = 0;

    virtual void SendDesignEvent(std::string_view name) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
    virtual void SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                   std::string_view itemType, std::string_view itemId) = 0;
    virtual void SendErrorEvent(ErrorSeverity severity, std::string_view message) = 0;

    virtual bool IsRemoteConfigsReady() = 0;
    virtual std::string GetRemoteConfigValue(std::string_view key, std::string_view defaultValue) = 0;
};

// Takes the events that every game has.
class IStandardEvents {
public:
    virtual ~IStandardEvents() = default;

    virtual void LevelStart(int levelIndex) = 0;
    virtual void RewardedAdStart() = 0;
    virtual void RewardedAdSkip() = 0;
    virtual void RewardedAdComplete() = 0;
};

}  // namespace torvek
