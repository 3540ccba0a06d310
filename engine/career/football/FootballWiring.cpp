/*
 * Connects the sport-neutral career code to football, passing its requests on to the football
 * store, season and generator. Nothing is stored in the object; season and game live in
 * FootballDataContainer, while the engines, the farm team and the coach's id come from
 * DataContainer. CreateLeague, or a loaded save, has to put a season in the store before the calls
 * that go through League(). Player goals and the favourite's free training are not overridden, so
 * the base class answers for them.
 */
#include "engine/career/NewCareer.h"
#include "engine/career/SeasonHistory.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/util/Require.h"
#include "engine/football/draft/FootballMinorTeam.h"
#include "engine/football/history/FootballHistory.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballGenerator.h"
#include "engine/football/season/FootballSeason.h"
#include "engine/narrative/articles/FootballKelvarEngine.h"
#include "engine/narrative/feed/FootballFieldPersonaEngine.h"
#include "engine/narrative/feed/FootballPersonaEngine.h"
#include "engine/narrative/inbox/FootballPostmanEngine.h"
#include "engine/narrative/story/FootballNeverendingEngine.h"

namespace torvek {
namespace {

class FootballWiring final : public SportWiring {
public:
    std::string ResourceFolder() const override { return "football"; }

    void Wire(CareerWiring& wiring) override {
        // The makers build a new engine each time they are called and capture nothing, so they do
        // not depend on this object's lifetime.
        wiring.makePostmanEngine = [] { return std::make_shared<FootballPostmanEngine>(); };
        wiring.makePersonaEngine = [] { return std::make_shared<FootballPersonaEngine>(); };
        wiring.makeKelvarEngine = [] { return std::make_shared<FootballKelvarEngine>(); };
        wiring.makeNeverendingEngine = [] { return std::make_shared<FootballNeverendingEngine>(); };
    }

    // The playbook, the commentator and the real players come with the engine, as the first game needs them all.
    void LoadAssets() override {
        // The maker is set before GetOnFieldPersonaEngine is called below, so that the engine can
        // be made from it. The results of the three getters are dropped, as the calls are there
        // for their loading.
        Store().makeFieldPersonaEngine = [] { return std::make_shared<FootballFieldPersonaEngine>(); };
        Store().getGameStrategies();
        Store().GetOnFieldPersonaEngine();
        Store().getExistingPlayers();
    }

    FootballDataContainer& Store() override { return FootballDataContainer::Instance(); }
    std::shared_ptr<Season> GetSeason() override { return Store().GetSeason(); }
    bool HasGameInProgress() override { return Store().GetCurrentGame() != nullptr; }
    // HasGameInProgress compares with null, so storing null is enough to make it false.
    void DiscardCurrentGame() override { Store().SaveCurrentGame(nullptr); }
    std::shared_ptr<MinorTeam> GetMinorTeam() override { return Data().getMinorTeam<FootballMinorTeam>(); }

    std::shared_ptr<SportsTeam> MakeTeam(const CareerChoices& choices) override {
        return std::make_shared<FootballTeam>(choices.city, choices.teamName, choices.color);
    }

    // Football leagues are men's leagues.
    void CreateLeague(const std::shared_ptr<SportsTeam>& coachTeam, const CareerChoices& choices) override {
        // The team is cast down to FootballTeam, so it has to come from this wiring's MakeTeam or
        // be of that type already. Of the choices, only the random rosters are read here; city,
        // name and colour went into the team before.
        Store().LoadGameSave(FootballGenerator::createNewSeason(As<FootballTeam>(coachTeam), choices.useRandomRosters));
    }

    void FinishCurrentGameDay(IAnalyticsSender& analyticsSender) override {
        // The story engine comes before the analytics sender here, while basketball's call of the
        // same name takes them the other way round. Keep this in mind when copying a change from
        // one wiring to the other.
        League().FinishCurrentGameDay(Data().GetStringProvider(), CoachTeamId(), Data().GetPersonaEngine(),
                                      Data().GetKelvarEngine(), Inbox(), Data().GetNeverendingEngine(),
                                      analyticsSender);
    }

    int GetSeasonScore() override { return League().GetSeasonScore(CoachTeamId()); }
    void GiveSeasonTitles() override { League().addTeamTitlesAtSeasonEnd(GetCoachTeam(), Inbox()); }

    Task<> SaveInHistory(const SportsSeasonHistory& outcome) override {
        // Save and IsInHistory both use FootballHistory. They have to change together, or a saved
        // year would no longer be found.
        return SeasonHistory::Save(
            std::make_shared<FootballHistory>(outcome.Year, outcome.ChampionId, outcome.DidCoachMadePlayoffs));
    }

    bool IsInHistory(int year) override { return SeasonHistory::Contains<FootballHistory>(year); }
    // Unlike basketball's, this call takes no coach team id.
    void UpgradeTeams() override { League().upgradeTeamsAfterSeason(false); }
    void StartOffseason() override { League().startOffseason(CoachTeamId(), Inbox()); }

    void AdvanceOffseason() override {
        // The raw farm team pointer comes from a temporary shared pointer that lasts until the
        // statement ends, long enough for the call. The analytics sender is not a parameter here
        // as it is in FinishCurrentGameDay, so it is fetched from the container.
        League().advanceOffseason(CoachTeamId(), GetMinorTeam().get(), Inbox(), &Data().GetAnalyticsSender());
    }

    void EndOffseason() override {
        League().endOffseason(CoachTeamId(), GetMinorTeam().get(), Data().GetPersonaEngine(), Inbox(),
                              &Data().GetAnalyticsSender());
    }

    // Football casts nobody in a random event: its scenes go on without a player. Those on the field when the team
    // has the ball, and when it has not, may be named in a trait.
    PlayerList GetStarters(const SportsTeam& team) override {
        const auto& club = dynamic_cast<const FootballTeam&>(team);
        // Offense and defense are joined into one list. A team of another sport does not get this
        // far, because the reference cast above throws std::bad_cast.
        return ToPlayerList(club.getListPlayersOnOffense(true), club.getListPlayersOnDefense(true));
    }

    PlayerList GetLegendCandidates(const SportsTeam&, bool, const std::string&) override {
        const auto& known = Store().getExistingPlayers();
        // The team, the flag and the text are ignored: the candidates are whoever is filed under
        // the free agents' name, and without such an entry the list is empty.
        const auto legends = known.find(SportsTeam::FREE_AGENTS_NAME);
        return legends == known.end() ? PlayerList() : ToPlayerList(legends->second);
    }

    // Resets the known players from which GetLegendCandidates draws, whichever legend was signed.
    void OnLegendSigned(SportsPlayer&) override { Store().ResetExistingPlayers(); }

    // The computer makes football no offers, so there are none to clean.
    bool CleanTradeOffers(const Season&, std::vector<TradeOffer>&) override { return false; }

private:
    static DataContainer& Data() { return DataContainer::Instance(); }
    static IPostmanEngine& Inbox() { return Data().GetPostmanEngine(); }
    static std::string CoachTeamId() { return Data().getPlayerTeamId(); }
    // Looks the season up on every call, so that a league made by CreateLeague is used from then
    // on. The store keeps the ownership; callers here use the reference within a single statement.
    FootballSeason& League() { return Require(Store().GetSeason(), "season"); }
};

}  // namespace

// FootballWiring cannot be named outside this file, so this is how other code obtains one, as a
// plain SportWiring.
std::shared_ptr<SportWiring> MakeFootballWiring() {
    return std::make_shared<FootballWiring>();
}

}  // namespace torvek
