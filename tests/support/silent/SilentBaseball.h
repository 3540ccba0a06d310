/*
 * Extends the silent feed, mailbox and newspaper with the calls that baseball adds, so that
 * baseball code can run in a test without producing any text. Each class joins a general silent
 * base, which answers the shared calls, to a baseball interface, whose own calls are answered here
 * with an empty body or an empty string.
 */
#pragma once

#include "engine/baseball/IBaseballNarrative.h"
#include "tests/support/silent/SilentKelvar.h"
#include "tests/support/silent/SilentPersona.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek::test {

// AddMvpMessage is declared here with other parameters, which would hide the inherited overload of
// that name; the using-declaration keeps both callable.
class SilentBaseballPersona : public SilentPersona, public IBaseballPersonaEngine {
public:
    using SilentPersona::AddMvpMessage;
    void GenerateMessagesForGame(const IStringProvider&, const BaseballGameScore&, const BaseballTeam&,
                                 const BaseballTeam&, bool, const std::string&, int) override {}
    void AddPlayersOfTheWeekMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&,
                                    IPostmanEngine&) override {}
    void AddPlayersOfTheMonthMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&,
                                     IPostmanEngine&) override {}
    void AddMvpMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&, const TeamAndPlayer*,
                       IPostmanEngine&) override {}
    void AddRookieOfTheYearMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&,
                                   IPostmanEngine&) override {}
    void AddKelvarInterviewMessage(const PersonaCommentator&, const std::string&) override {}
};

// The baseball overload of SendYearProjectionsMessage takes a BaseballSeason; the
// using-declaration keeps the inherited one visible beside it.
class SilentBaseballPostman : public SilentPostman, public IBaseballPostmanEngine {
public:
    using SilentPostman::SendYearProjectionsMessage;
    void SendYearProjectionsMessage(const BaseballSeason&, const std::string&) override {}
    void SendDefendersOfYearMessage(const std::string&) override {}
    void SendMpMessage() override {}
};

class SilentBaseballKelvar : public SilentKelvar, public IBaseballKelvarEngine {
public:
    // Differs from createArticleAboutAllStarGame in SilentKelvar by its capital letter and its
    // parameters, so it is a separate function and hides nothing.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator&, const AllStarSquad&, const AllStarSquad&,
                                              const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::string CreateArticleAboutDefendersOfYear(const PersonaCommentator&,
                                                  const std::vector<TeamAndPlayer>&) override {
        return {};
    }
};

}  // namespace torvek::test
