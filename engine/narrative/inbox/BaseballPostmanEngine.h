#pragma once

#include <string>

#include "engine/baseball/IBaseballNarrative.h"
#include "engine/narrative/inbox/BasePostmanEngine.h"

namespace torvek {

// The baseball inbox: the shared mails in baseball's style, where only batters write in cheerfully, and the mails
// of the defenders of the year and of the preseason projections.
class BaseballPostmanEngine final : public BasePostmanEngine, public IBaseballPostmanEngine {
public:
    BaseballPostmanEngine();

    using BasePostmanEngine::SendYearProjectionsMessage;

    void SendYearProjectionsMessage(const BaseballSeason& season, const std::string& coachTeamId) override;
    void SendDefendersOfYearMessage(const std::string& articleId) override;
    void SendMpMessage() override;

protected:
    PlayerList GetCheerfulWriters(const SportsTeam& team) const override;
    std::string GetPositionLetter(const SportsPlayer& player) const override;
};

}  // namespace torvek
