/*
 * Connects the career code, which knows only general seasons, teams and players, to the baseball
 * engines. The career calls in through the SportWiring interface, and the calls are passed on to
 * the baseball store, the current season or the scouting, prodigy and goals engines, with general
 * types cast to baseball ones on the way. Shared state lives in those singletons and in the data
 * container, not in the wiring. LoadAssets supplies the metadata that the engines work with, and
 * CreateLeague puts a season in the store for the season steps to use.
 */
#include <algorithm>

#include "engine/baseball/market/BaseballTrader.h"
#include "engine/baseball/prodigy/ProdigyEngine.h"
#include "engine/baseball/roster/BaseballMinorTeam.h"
#include "engine/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballGenerator.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/baseball/season/BaseballSeasonHistory.h"
#include "engine/career/NewCareer.h"
#include "engine/career/SeasonHistory.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/TeamData.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/text/ProceduralTextMetadata.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/events/RandomEvent.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "engine/narrative/articles/BaseballKelvarEngine.h"
#include "engine/narrative/feed/BaseballPersonaEngine.h"
#include "engine/narrative/inbox/BaseballPostmanEngine.h"
#include "engine/narrative/story/BaseballNeverendingEngine.h"

namespace torvek {
namespace {

// The favourite player's levels that bring a free training.
constexpr int HITS_LEVEL = 2;
constexpr int DEFENSE_LEVEL = 3;
// Handed to AddOrRemoveHitsBonus, which is told to add by the positive sign.
constexpr double HITS_TRAINING_BONUS = 1;

// A legend already on the team is drawn again once it has more than these.
constexpr int MAX_LEGENDARY_BATTERS_KEPT_APART = 9;
constexpr int MAX_LEGENDARY_PITCHERS_KEPT_APART = 4;

// The table is keyed by team name, and legends without a team are under the free agents' name. A
// table without that entry gives an empty list, not an error.
template <class List>
List FreeAgentLegends(const OrderedMap<std::string, List>& table) {
    const auto legends = table.find(SportsTeam::FREE_AGENTS_NAME);
    return legends == table.end() ? List() : legends->second;
}

// Those whose legend the team has signed already, unless it holds more than `maxKeptApart` of them.
template <class List>
List NotOnTeam(const List& candidates, const List& teamPlayers, int maxKeptApart) {
    std::vector<std::string> signed_;
    for (const auto& player : teamPlayers) {
        if (player->IsLegendary()) signed_.push_back(player->uniqueId);
    }
    // With a limit of 4, a team holding four legends has those four left out of the draw. A fifth
    // lifts the filter, and every candidate comes back, those on the team included.
    if (std::ssize(signed_) > maxKeptApart) return candidates;
    return ListExtensions::Where(
        candidates, [&](const auto& candidate) { return !ListExtensions::Contains(signed_, candidate->uniqueId); });
}

// Declares no fields of its own. The season and the team are looked up on each call, so a newly
// loaded career is picked up without any refresh here.
class BaseballWiring final : public SportWiring {
public:
    std::string ResourceFolder() const override { return "baseball"; }

    // The narrative engines are given as factories, so none is built until the career calls for
    // it. Scouting is a singleton, so the career gets a plain pointer to it and must not delete
    // it. The restart steps are appended, which leaves any steps already in the list in place.
    void Wire(CareerWiring& wiring) override {
        wiring.makePostmanEngine = [] { return std::make_shared<BaseballPostmanEngine>(); };
        wiring.makePersonaEngine = [] { return std::make_shared<BaseballPersonaEngine>(); };
        wiring.makeKelvarEngine = [] { return std::make_shared<BaseballKelvarEngine>(); };
        wiring.makeNeverendingEngine = [] { return std::make_shared<BaseballNeverendingEngine>(); };
        wiring.scoutingListener = &ScoutingEngine::GetInstance();
        wiring.restartSteps.emplace_back([] { ScoutingEngine::GetInstance().RestartGame(); });
        wiring.restartSteps.emplace_back([] { ProdigyEngine::GetInstance().RestartGame(); });
    }

    // Both engines get their metadata here, from the game's resources.
    void LoadAssets() override {
        ScoutingEngine::GetInstance().InitMetadata(
            JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE));
        ProdigyEngine::GetInstance().InitMetadata(
            JsonConverter::FromResFile<ProdigyMetadata>(ProdigyMetadata::RESOURCE),
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE));
        // The real players come with the engine, as the first career will draw its rosters from them.
        Store().getExistingBatters();
        Store().getExistingPitchers();
    }

    // Returns the baseball type where the interface may promise only a general one, so the methods
    // below reach batters, pitchers and games without a cast.
    BaseballDataContainer& Store() override { return BaseballDataContainer::Instance(); }
    std::shared_ptr<Season> GetSeason() override { return Store().GetSeason(); }
    bool HasGameInProgress() override { return Store().GetCurrentGame() != nullptr; }
    // Null is the value that HasGameInProgress takes to mean that there is no game.
    void DiscardCurrentGame() override { Store().SaveCurrentGame(nullptr); }
    std::shared_ptr<MinorTeam> GetMinorTeam() override { return Data().getMinorTeam<BaseballMinorTeam>(); }

    std::shared_ptr<SportsTeam> MakeTeam(const CareerChoices& choices) override {
        return std::make_shared<BaseballTeam>(choices.city, choices.teamName, choices.color);
    }

    // A new league enters the store through the same call as a saved one. The coach's team has to
    // be a baseball team, as MakeTeam builds it.
    void CreateLeague(const std::shared_ptr<SportsTeam>& coachTeam, const CareerChoices& choices) override {
        Store().LoadGameSave(BaseballGenerator::createNewSeason(As<BaseballTeam>(coachTeam), choices.isWomenLeague,
                                                                choices.useRandomRosters));
    }

    void FinishCurrentGameDay(IAnalyticsSender& analyticsSender) override {
        League().finishCurrentGameDay(Data().GetStringProvider(), CoachTeamId(), Data().GetPersonaEngine(),
                                      Data().GetKelvarEngine(), Inbox(), Data().GetNeverendingEngine(),
                                      analyticsSender);
    }

    int GetSeasonScore() override { return League().GetSeasonScore(CoachTeamId()); }
    void GiveSeasonTitles() override { League().AddTeamTitlesAtSeasonEnd(GetCoachTeam(), Inbox()); }

    // The record starts from the general outcome (year, champion, playoffs) and then takes its
    // statistics from the season, so it must be filled before it is moved into Save. The season
    // has to be still the one that was played.
    Task<> SaveInHistory(const SportsSeasonHistory& outcome) override {
        auto record =
            std::make_shared<BaseballSeasonHistory>(outcome.Year, outcome.ChampionId, outcome.DidCoachMadePlayoffs);
        record->SetSeasonStats(League());
        return SeasonHistory::Save(std::move(record));
    }

    // Looks for the same record type that SaveInHistory writes. With another type the two would
    // not speak of the same history.
    bool IsInHistory(int year) override { return SeasonHistory::Contains<BaseballSeasonHistory>(year); }
    void UpgradeTeams() override { League().upgradeTeamsAfterSeason(false); }
    void StartOffseason() override { League().startOffseason(CoachTeamId(), Inbox()); }

    // The minor team goes in as a plain pointer. The shared pointer it comes from is a temporary
    // that lives until the call returns, so the pointer is good for the call but must not be kept.
    // EndOffseason does the same.
    void AdvanceOffseason() override {
        League().advanceOffseason(CoachTeamId(), GetMinorTeam().get(), Inbox(), &Data().GetAnalyticsSender());
    }

    void EndOffseason() override {
        League().endOffseason(CoachTeamId(), GetMinorTeam().get(), Inbox(), &Data().GetAnalyticsSender());
    }

    void OnNextSeasonStarted() override {
        std::vector<std::string> cities;
        for (const City& city : Data().getTeamData().listCities) cities.push_back(city.name);
        const auto& colleges = UniversityEngine::GetInstance().UniversityMetadatas.ListMetadatas;
        // Takes the last college's id as the highest, so the list has to stay in ascending order
        // of id. Ids 1, 2 and 5 give 5, and an empty list gives 0 instead of reading past its end.
        const int maxUniversityId = colleges.empty() ? 0 : colleges.back().Id;
        ScoutingEngine::GetInstance().OnSeasonEnds(Data().getListLastNames(), cities, maxUniversityId, Inbox());
    }

    // A scene about a batter is about one of the lineup, one about a pitcher about one of the staff, and one that asks
    // for neither tosses a coin between the two. The lineup's first batter stands in.
    PlayerList GetEventCandidates(const SportsTeam& team, const RandomEvent& event) override {
        // A cast to a reference throws std::bad_cast when the team is not a baseball team, so a
        // mix-up of sports stops here. The other casts to a reference in this class behave alike.
        const auto& club = dynamic_cast<const BaseballTeam&>(team);
        const bool isAboutABatter =
            event.RequiresABatter || (!event.RequiresAPitcher && RandomExtension::GetRandomBool());
        return isAboutABatter ? ToPlayerList(club.BattingLineup()) : ToPlayerList(club.listPitchers);
    }

    std::shared_ptr<SportsPlayer> GetEventStandIn(const SportsTeam& team) override {
        return ListExtensions::FirstOrDefault(dynamic_cast<const BaseballTeam&>(team).BattingLineup());
    }

    PlayerList GetStarters(const SportsTeam& team) override {
        return ToPlayerList(dynamic_cast<const BaseballTeam&>(team).BattingLineup());
    }

    void InitPlayerGoals(const PlayerGoalGenericMetadatas& genericMetadatas) override {
        PlayerGoalsEngine::GetInstance().InitMetadata(
            genericMetadatas, JsonConverter::FromResFile<BaseballGoalMetadatas>(BaseballGoalMetadatas::RESOURCE));
    }

    // Levels are matched exactly, so each one brings its own training and no other. Level 3 trains
    // defense without adding the hits bonus again, and level 4 brings nothing.
    void TrainFavoritePlayer(SportsPlayer& player, int newLevel) override {
        auto& baseballPlayer = dynamic_cast<BaseballPlayer&>(player);
        if (newLevel == DEFENSE_LEVEL) baseballPlayer.TrainDefense(true);
        if (newLevel == HITS_LEVEL) baseballPlayer.AddOrRemoveHitsBonus(HITS_TRAINING_BONUS);
    }

    // A pitcher unless a batter is asked for by position, or the coin says batter and a pitcher is not required.
    PlayerList GetLegendCandidates(const SportsTeam& team, bool mustBePitcher, const std::string& position) override {
        // A position outweighs mustBePitcher: with both given, a batter is drawn. The coin is
        // tossed first, so it uses up a random number on every call, even when the other two
        // settle the matter.
        const bool wantsBatter = (RandomExtension::GetRandomBool() && !mustBePitcher) || !position.empty();
        const auto& club = dynamic_cast<const BaseballTeam&>(team);
        if (!wantsBatter) {
            return ToPlayerList(NotOnTeam(FreeAgentLegends(Store().getExistingPitchers()), club.listPitchers,
                                          MAX_LEGENDARY_PITCHERS_KEPT_APART));
        }
        const auto batters = FreeAgentLegends(Store().getExistingBatters());
        if (!position.empty()) {
            // A position is matched against all the free agent legends, without the check for
            // those already on the team. The list is empty when nobody prefers that position.
            return ToPlayerList(ListExtensions::Where(
                batters, [&](const auto& batter) { return batter->preferedPosition == position; }));
        }
        return ToPlayerList(NotOnTeam(batters, club.listBatters, MAX_LEGENDARY_BATTERS_KEPT_APART));
    }

    // The legend plays in the league's gender, whatever the table says. It came out of a table, which is read again
    // for the next one.
    void OnLegendSigned(SportsPlayer& legend) override {
        legend.Gender = League().LeagueGender();
        // The cast gives null for anyone but a pitcher, so everyone else counts as a batter. Only
        // the table that the legend came from is reset.
        if (dynamic_cast<const BaseballPitcher*>(&legend)) {
            Store().ResetExistingPitchers();
        } else {
            Store().ResetExistingBatters();
        }
    }

    bool CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers) override {
        return BaseballTrader::CleanTradeOffers(season, listOffers);
    }

private:
    static DataContainer& Data() { return DataContainer::Instance(); }
    static IPostmanEngine& Inbox() { return Data().GetPostmanEngine(); }
    static std::string CoachTeamId() { return Data().getPlayerTeamId(); }
    // For the steps that need a running season. GetSeason hands out the pointer itself, for
    // callers that can do without one.
    BaseballSeason& League() { return Require(Store().GetSeason(), "season"); }
};

}  // namespace

// The class is hidden in the unnamed namespace, so other code gets it only from here and sees it
// only as a SportWiring.
std::shared_ptr<SportWiring> MakeBaseballWiring() {
    return std::make_shared<BaseballWiring>();
}

}  // namespace torvek
