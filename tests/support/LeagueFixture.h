/*
 * Wires the two single instances, DataContainer and the sport's Store, to the saver and engines
 * held in `Parts`, then gives the coach a club. The constructor sets the sport and the wiring
 * first, saves the coach's profile next, and starts the franchise engines last, once the career is
 * plugged in. `season` stays null until the derived fixture makes one. A second fixture wires the
 * same instances anew, so only one league can be in use at a time.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/services/TranslationService.h"
#include "engine/franchise/ICareer.h"
#include "platform/Resources.h"
#include "tests/support/franchise/FranchiseEngines.h"

namespace torvek::test {

// What every sport's test league starts from: both stores wired to `Parts`, and a coach whose club has no players yet.
// The sport makes the season.
template <class Parts, class Store, class SportSeason, class Team>
class LeagueFixture : public Parts {
public:
    virtual ~LeagueFixture() = default;

    IAnalyticsSender& Analytics() const { return data.GetAnalyticsSender(); }

    // Plays the rest of the day, without saving.
    virtual void FinishDay() = 0;

    // The days are not saved, so a Reload afterwards drops them.
    void PlayDays(int count) {
        for (int day = 0; day < count; ++day) FinishDay();
    }

    // Forgets everything that was not saved, as a restart does.
    void Reload() {
        data.RestartGame();
        // Both pointers still hold objects from before the restart, so they are fetched again; a
        // test must do the same with pointers of its own. The store must have a season to give, as
        // it is used at once.
        season = store.GetSeason();
        coachTeam = season->getTeamById(data.getPlayerTeamId());
    }

    DataContainer& data = DataContainer::Instance();
    Store& store = Store::Instance();
    std::shared_ptr<SportSeason> season;
    std::shared_ptr<Team> coachTeam;

protected:
    LeagueFixture(Parts parts, GameType sport, const std::string& resourceFolder) : Parts(std::move(parts)) {
        Resources::SetSport(resourceFolder);
        data.Type = sport;
        // Reads the members of the base, since `parts` has already been moved from.
        Wire();
        coachTeam = std::make_shared<Team>("Montreal", "Testers", "#1565c0");
        coachTeam->conference = this->conference;
        const auto profile = std::make_shared<PlayerProfile>();
        profile->TeamId = coachTeam->id;
        data.SavePlayer(profile);
        ICareer::Plug(std::make_shared<Career>());
        StartFranchiseEngines();
    }

private:
    // Keeps no season of its own but asks the store at each call, so it follows a Reload.
    struct Career : ICareer {
        std::shared_ptr<Season> GetSeason() override { return Store::Instance().GetSeason(); }
        void SaveSeason() override { Store::Instance().SaveSeason(false); }
        bool HasGameInProgress() override { return Store::Instance().GetCurrentGame() != nullptr; }
    };

    void Wire() {
        this->saver->SetCurrentGameId("test");
        data.DataSaver = store.DataSaver = this->saver;
        data.StringProvider = std::make_shared<TranslationService>();
        data.AnalyticsSender = std::make_shared<AnalyticsSender>();
        // These makers hand back the engine captured here instead of making a new one at each
        // call.
        data.Wiring.makePostmanEngine = [engine = this->postman] { return engine; };
        data.Wiring.makePersonaEngine = [engine = this->persona] { return engine; };
        data.Wiring.makeKelvarEngine = [engine = this->kelvar] { return engine; };
        data.Wiring.makeNeverendingEngine = [engine = this->story] { return engine; };
        // Assigned, not appended, so steps left by an earlier fixture do not run as well.
        data.Wiring.restartSteps = {[] { Store::Instance().RestartGame(); }};
    }
};

}  // namespace torvek::test
