/*
 * Sets up a career without a real sport on top of the process-wide DataContainer. The PlainCareer
 * constructor installs the saver, the services and the engine factories, plugs in Socket as the
 * current career and starts the franchise engines, then adds the teams and saves the coach's
 * profile. A test changes `season` directly and reads the outcome from `saver` or from the
 * socket's saved copy.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/services/TranslationService.h"
#include "engine/franchise/ICareer.h"
#include "tests/support/PlainSport.h"
#include "tests/support/franchise/FranchiseEngines.h"
#include "tests/support/silent/SilentKelvar.h"
#include "tests/support/silent/SilentPersona.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek::test {

// A store in memory that counts its writes and can be told to refuse them.
struct WatchedSaver : IDataSaver {
    // Does nothing, so `files` and `writes` keep their content after a DeleteAll.
    void DeleteAll() override {}
    void CopySaveFolder() override {}
    void RestoreSaveFolder() override {}
    // A place that was not written before gives empty Bytes, not an error, and the lookup leaves
    // an empty entry in `files`.
    Bytes Read(const Place& place) override { return files[place.folder + place.key]; }

    void Write(Place place, Bytes bytes) override {
        // Checked first, so a refused write is neither counted nor stored and the earlier bytes
        // remain.
        if (isFull) throw std::runtime_error("The disk is full");
        ++writes[place.key];
        files[place.folder + place.key] = std::move(bytes);
    }

    Task<> WriteAsync(Place place, Bytes bytes) override {
        const TaskSource<> source;
        Task<> task = source.GetTask();
        // Goes through Write, so both ways of saving share the count and the refusal.
        source.CompleteWith([&] { Write(place, bytes); });
        return task;
    }

    bool isFull = false;
    std::map<std::string, int> writes;  // by key
    std::map<std::string, Bytes> files;
};

// A career of no particular sport, with the shipped franchise assets. Its teams are "0" to "29", the coach's is "0".
class PlainCareer {
public:
    static constexpr int TEAMS_COUNT = 30;

    struct Socket : ICareer {
        std::shared_ptr<Season> GetSeason() override { return season; }
        // A deep copy, so later changes to `season` don't show in `savedSeason` until the next
        // save; it is null before the first.
        void SaveSeason() override { savedSeason = serial::DeepCopy(season); }
        bool HasGameInProgress() override { return isGameInProgress; }
        PlayerList GetEventCandidates(const SportsTeam& team, const RandomEvent&) override { return team.Roster(); }
        // Needs a roster with at least one player, which the constructor gives each team.
        std::shared_ptr<SportsPlayer> GetEventStandIn(const SportsTeam& team) override { return team.Roster().front(); }
        PlayerList GetStarters(const SportsTeam& team) override { return team.Roster(); }

        std::shared_ptr<PlainSeason> season = std::make_shared<PlainSeason>();
        std::shared_ptr<PlainSeason> savedSeason;
        bool isGameInProgress = false;
    };

    explicit PlainCareer(std::shared_ptr<IPostmanEngine> postman = std::make_shared<SilentPostman>(),
                         std::shared_ptr<IPersonaEngine> persona = std::make_shared<SilentPersona>()) {
        saver->SetCurrentGameId("test");
        data.Type = GameType::Basketball;
        data.DataSaver = saver;
        data.StringProvider = std::make_shared<TranslationService>();
        data.AnalyticsSender = std::make_shared<AnalyticsSender>();
        // Hands out the same engine on each call, so a test that passed its own sees what every
        // user of the factory sends. The Kelvar factory below makes a new one each time.
        data.Wiring.makePostmanEngine = [postman] { return postman; };
        data.Wiring.makePersonaEngine = [persona] { return persona; };
        data.Wiring.makeKelvarEngine = [] { return std::make_shared<SilentKelvar>(); };
        ICareer::Plug(socket);
        StartFranchiseEngines();

        // Id "0" is added first: CoachTeam takes the front team, and the profile below names "0"
        // as the coach's.
        for (int i = 0; i < TEAMS_COUNT; ++i) {
            PlainTeam& team = season.AddTeam(std::to_string(i));
            team.name = "Team " + team.id;
            team.players = {std::make_shared<PlainPlayer>()};
        }
        const auto coach = std::make_shared<PlayerProfile>();
        coach->TeamId = "0";
        data.SavePlayer(coach);
    }

    SportsTeam& CoachTeam() const { return *season.teams.front(); }

    // A reference to the singleton, so what the constructor sets there outlives this object until
    // something replaces it.
    DataContainer& data = DataContainer::Instance();
    const std::shared_ptr<WatchedSaver> saver = std::make_shared<WatchedSaver>();
    const std::shared_ptr<Socket> socket = std::make_shared<Socket>();
    // Must stay below `socket`, as members are initialised in the order of declaration. It is
    // bound once: giving `socket->season` another object would not move this reference along.
    PlainSeason& season = *socket->season;
};

}  // namespace torvek::test
