/*
 * Connects the sport-neutral career code to basketball: the overrides pass its requests on to the
 * basketball store, season, generator and trader, and hand results back in the shared base types.
 * The object keeps no state of its own; what changes lies in the DataContainer and
 * BasketballDataContainer singletons, so two wirings would act on the same career. A season has to
 * be in the store before the calls for game days, season end and offseason, since they reach it
 * through League().
 */
#include "engine/basketball/awards/BasketPlayerGoalMetadata.h"
#include "engine/basketball/market/BasketballTrader.h"
#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketHistory.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballGenerator.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/NewCareer.h"
#include "engine/career/SeasonHistory.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "engine/narrative/articles/BasketballKelvarEngine.h"
#include "engine/narrative/feed/BasketballPersonaEngine.h"
#include "engine/narrative/feed/OnCourtPersonaEngine.h"
#include "engine/narrative/inbox/BasketballPostmanEngine.h"
#include "engine/narrative/story/BasketNeverendingEngine.h"

namespace torvek {
namespace {

// The favourite player's levels that bring a free training.
constexpr int SHOOTING_LEVEL = 2;
constexpr int DEFENSE_LEVEL = 3;

class BasketballWiring final : public SportWiring {
public:
    std::string ResourceFolder() const override { return "basketball"; }

    void Wire(CareerWiring& wiring) override {
        // Wire stores makers, not engines: nothing is built here, and each call of a maker gives a
        // new engine. The lambdas capture nothing, so they may outlive this object.
        wiring.makePostmanEngine = [] { return std::make_shared<BasketballPostmanEngine>(); };
        wiring.makePersonaEngine = [] { return std::make_shared<BasketballPersonaEngine>(); };
        wiring.makeKelvarEngine = [] { return std::make_shared<BasketballKelvarEngine>(); };
        wiring.makeNeverendingEngine = [] { return std::make_shared<BasketNeverendingEngine>(); };
    }

    void LoadAssets() override {
        Store().GameStrategies = BasketballGameStrategies::Load();
        // The commentary is a local handed over by address, so the pointer is good only until
        // LoadAssets returns. InitFieldPersonaEngine has to take what it needs from it during the
        // call.
        const auto commentary = JsonConverter::FromResFile<PersonaCourtSamples>(PersonaCourtSamples::RESOURCE);
        Store().InitFieldPersonaEngine(std::make_shared<OnCourtPersonaEngine>(), &commentary);
    }

    BasketballDataContainer& Store() override { return BasketballDataContainer::Instance(); }
    std::shared_ptr<Season> GetSeason() override { return Store().GetSeason(); }
    bool HasGameInProgress() override { return Store().GetCurrentGame() != nullptr; }
    // Storing null is what ends a game in progress; HasGameInProgress tests for the same null.
    void DiscardCurrentGame() override { Store().SaveCurrentGame(nullptr); }
    std::shared_ptr<MinorTeam> GetMinorTeam() override { return Data().getMinorTeam<BasketballMinorTeam>(); }

    std::shared_ptr<SportsTeam> MakeTeam(const CareerChoices& choices) override {
        return std::make_shared<BasketballTeam>(choices.city, choices.teamName, choices.color);
    }

    void CreateLeague(const std::shared_ptr<SportsTeam>& coachTeam, const CareerChoices& choices) override {
        // The coach's team has to be one that MakeTeam built, or another BasketballTeam, because
        // it is cast down here.
        Store().LoadGameSave(BasketballGenerator::CreateNewSeason(As<BasketballTeam>(coachTeam),
                                                                  choices.useRandomRosters, choices.isWomenLeague));
    }

    void FinishCurrentGameDay(IAnalyticsSender& analyticsSender) override {
        League().FinishCurrentGameDay(Data().GetStringProvider(), CoachTeamId(), Data().GetPersonaEngine(),
                                      Data().GetKelvarEngine(), Inbox(), analyticsSender,
                                      Data().GetNeverendingEngine());
    }

    int GetSeasonScore() override { return League().GetSeasonScore(CoachTeamId()); }
    void GiveSeasonTitles() override { League().AddTeamTitlesAtSeasonEnd(GetCoachTeam(), Inbox()); }

    Task<> SaveInHistory(const SportsSeasonHistory& outcome) override {
        // Of the season's outcome, just the year, the champion and the playoffs flag are kept.
        // IsInHistory has to ask for the same record type that is saved here, or it would look
        // among other records.
        return SeasonHistory::Save(
            std::make_shared<BasketHistory>(outcome.Year, outcome.ChampionId, outcome.DidCoachMadePlayoffs));
    }

    bool IsInHistory(int year) override { return SeasonHistory::Contains<BasketHistory>(year); }
    void UpgradeTeams() override { League().UpgradeTeamsAfterSeason(CoachTeamId(), false); }
    void StartOffseason() override { League().StartOffseason(CoachTeamId(), Inbox()); }
    // The shared pointer from GetMinorTeam is a temporary that lives until this whole statement
    // ends, so the raw pointer holds for the call.
    void AdvanceOffseason() override { League().AdvanceOffseason(CoachTeamId(), GetMinorTeam().get(), Inbox()); }

    void EndOffseason() override {
        League().EndOffseason(CoachTeamId(), GetMinorTeam().get(), Data().GetPersonaEngine(), Inbox());
    }

    // Anyone on the roster may be cast, whatever the event is.
    PlayerList GetEventCandidates(const SportsTeam& team, const RandomEvent&) override { return team.Roster(); }
    std::shared_ptr<SportsPlayer> GetEventStandIn(const SportsTeam& team) override {
        return ListExtensions::FirstOrDefault(GetStarters(team));
    }

    PlayerList GetStarters(const SportsTeam& team) override {
        // The cast is to a reference, so a team of another sport raises std::bad_cast instead of
        // yielding null.
        return ToPlayerList(dynamic_cast<const BasketballTeam&>(team).GetStarters());
    }

    void InitPlayerGoals(const PlayerGoalGenericMetadatas& genericMetadatas) override {
        PlayerGoalsEngine::GetInstance().InitMetadata(
            genericMetadatas, JsonConverter::FromResFile<BasketGoalMetadatas>(BasketGoalMetadatas::RESOURCE));
    }

    void TrainFavoritePlayer(SportsPlayer& player, int newLevel) override {
        // Both tests ask for an exact level: reaching 2 trains the player, reaching 3 trains his
        // defense, and 1 or 4 brings nothing. A caller that jumped from 1 to 3 would miss the
        // training of level 2, so levels have to be reported one at a time.
        if (newLevel == SHOOTING_LEVEL) player.TrainPlayer();
        if (newLevel == DEFENSE_LEVEL) dynamic_cast<BasketballPlayer&>(player).TrainDefense(false);
    }

    PlayerList GetLegendCandidates(const SportsTeam&, bool, const std::string&) override {
        const auto& known = Store().getExistingPlayers();
        // Known players are filed by team name, and the legends are those under the free agents'
        // name. Looking the name up with find lets a missing entry end in an empty list.
        const auto legends = known.find(SportsTeam::FREE_AGENTS_NAME);
        return legends == known.end() ? PlayerList() : ToPlayerList(legends->second);
    }

    // Resets the same known players that GetLegendCandidates reads.
    void OnLegendSigned(SportsPlayer&) override { Store().ResetExistingPlayers(); }

    bool CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers) override {
        return BasketballTrader::CleanTradeOffers(season, listOffers);
    }

private:
    static DataContainer& Data() { return DataContainer::Instance(); }
    static IPostmanEngine& Inbox() { return Data().GetPostmanEngine(); }
    static std::string CoachTeamId() { return Data().getPlayerTeamId(); }
    // Fetches the season anew on each call, so one that has been replaced in the store is picked
    // up at once. The reference should not be kept across such a change.
    BasketballSeason& League() { return Require(Store().GetSeason(), "season"); }
};

}  // namespace

// The class is local to this file, so other code can get a basketball wiring only through this
// function and sees just the SportWiring interface.
std::shared_ptr<SportWiring> MakeBasketballWiring() {
    return std::make_shared<BasketballWiring>();
}

}  // namespace torvek
