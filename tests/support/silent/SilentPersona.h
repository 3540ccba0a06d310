/*
 * Implements the feed interface so that messages are dropped and questions get an empty, null or
 * zero answer. Nothing is stored, so the calls can come in any order and don't affect each other.
 * As in the other silent engines, the interface is a virtual base, which lets a sport's class
 * combine these answers with an interface of its own.
 */
#pragma once

#include "engine/core/narrative/IPersonaEngine.h"

namespace torvek::test {

// A feed that stays empty. A test overrides the calls that it wants to see.
class SilentPersona : public virtual IPersonaEngine {
public:
    void Init() override {}
    // Empty even after messages were added. A test that wants to read them back has to override
    // this together with the calls that add them.
    std::vector<PersonaMessage> GetListMessages() override { return {}; }
    // Two overloads, one taking the commentator and one a string. A subclass that overrides just
    // one hides the other from calls made through the subclass, unless it adds a
    // using-declaration.
    void addGenericMessage(const PersonaCommentator&, const TextTemplate&, bool, int, const std::string&) override {}
    void addGenericMessage(const std::string&, const TextTemplate&, bool, int, const std::string&) override {}
    void addDraftMessage(const PersonaCommentator&, const TextTemplate&) override {}
    void addArbitraryFanMessage(const TextTemplate&) override {}
    void createNewSeasonMessage() override {}
    void createOffseasonMessage() override {}
    void AddEndOffseasonMessages() override {}
    void createStadiumAwardsMessage(const std::string&) override {}
    void addTradeMessage(const SportsTeam&, const SportsTeam&, const std::vector<std::string>&,
                         const std::vector<std::string>&) override {}
    // The postman is passed in but not used, so this sends no mail either; the same goes for the
    // award calls below that take one.
    void AddPlayerOfTheWeekMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&,
                                   IPostmanEngine&) override {}
    void AddPlayerOfTheMonthMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&,
                                    IPostmanEngine&) override {}
    // Takes the player and the team apart. SilentBaseballPersona adds an overload that takes
    // TeamAndPlayer and keeps this one visible.
    void AddMvpMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&, IPostmanEngine&) override {}
    void AddRotyMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam&, IPostmanEngine&) override {}
    void addStartingSummaryForGame(const PersonaData&, const SportsTeam&, const SportsTeam&, bool, const std::string&,
                                   const std::vector<std::string>&) override {}
    void createInGameMessage(const PersonaCommentator&, const TextTemplate&, const std::string&) override {}
    void createInGameMessage(const GameScore&, const std::string&, const std::string&, const SportsPlayer&,
                             const SportsPlayer&) override {}
    void addFanMessage(const RefList<PersonaInterviewSample>&, const PersonaData&, const RefList<SportsPlayer>&,
                       const SportsPlayer*, const SportsTeam&, const SportsTeam&, const std::string&) override {}
    void addPersonaInterview(const PersonaCommentator&, const RefList<PersonaInterviewSample>&, const SportsTeam&,
                             const SportsTeam&, const std::string&) override {}
    void addEndSummaryForGame(const IStringProvider&, const PersonaData&, const std::string&, const std::string&, int,
                              int, bool, const std::string&) override {}
    void addTeamMessageForGame(const PersonaData&, const SportsTeam&, const std::string&, const std::string&,
                               const GameScore&, bool) override {}
    // A default-made commentator by value, so the caller has an object to use, unlike the three
    // lookups below.
    PersonaCommentator getRandomReporter() override { return {}; }
    // Null for every id, as in the two lookups that follow, so a test whose code reads the
    // commentator's details must override the lookup it goes through.
    const PersonaCommentator* getCommentatorById(int) override { return {}; }
    const PersonaCommentator* getJournalistById(int) override { return {}; }
    const PersonaCommentator* getAnalystById(int) override { return {}; }
    NicknameResult getNicknameForPlayer(const SportsPlayer&) override { return {}; }
    std::string GetMoundVisitMessage(const SportsPlayer&) override { return {}; }
    // The braces give 0 for an int, whatever the team.
    int getAdviceType(const SportsTeam&, bool) override { return {}; }
};

}  // namespace torvek::test
