#pragma once

#include <memory>
#include <string>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballGenerator.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/services/TranslationService.h"
#include "franchise/ICareer.h"
#include "platform/Resources.h"
#include "tests/support/franchise/FranchiseEngines.h"
#include "tests/support/silent/SilentBasketball.h"
#include "tests/support/silent/SilentKelvar.h"
#include "tests/support/silent/SilentNeverending.h"

namespace torvek::test {

// What a league is built on. Replace the part that a test wants to watch: `League league({.postman = myPostman});`
struct LeagueParts {
    std::shared_ptr<IDataSaver> saver = std::make_shared<MemoryDataSaver>();
    std::shared_ptr<IPostmanEngine> postman = std::make_shared<SilentBasketballPostman>();
    std::shared_ptr<IPersonaEngine> persona = std::make_shared<SilentBasketballPersona>();
    std::shared_ptr<IKelvarEngine> kelvar = std::make_shared<SilentKelvar>();
    std::shared_ptr<INeverendingEngine> story = std::make_shared<SilentNeverending>();
    int conference = SportsTeam::CONFERENCE_EAST;
    bool isWomenLeague = false;
};

// A new career on its first day, saved, with both stores wired to it.
class League : public LeagueParts {
public:
    explicit League(LeagueParts parts = {}) : LeagueParts(std::move(parts)) {
        Wire();
        coachTeam = std::make_shared<BasketballTeam>("Montreal", "Testers", "#1565c0");
        coachTeam->conference = conference;
        const auto profile = std::make_shared<PlayerProfile>();
        profile->TeamId = coachTeam->id;
        data.SavePlayer(profile);
        ICareer::Plug(std::make_shared<Career>());
        StartFranchiseEngines();
        season = BasketballGenerator::CreateNewSeason(coachTeam, true, isWomenLeague);
        store.SaveSeason(season, true);
    }

    IAnalyticsSender& Analytics() const { return data.GetAnalyticsSender(); }

    // Plays the rest of the day, without saving.
    void FinishDay() {
        season->FinishCurrentGameDay(data.GetStringProvider(), coachTeam->id, *persona, *kelvar, *postman, Analytics(),
                                     *story);
    }

    void PlayDays(int count) {
        for (int day = 0; day < count; ++day) FinishDay();
    }

    // The coach's game of the day, at the tip-off.
    std::shared_ptr<BasketballGame> StartCoachGame() const {
        const auto scheduled = season->GetTodayTeamGameScore(coachTeam->id);
        return std::make_shared<BasketballGame>(season->getTeamById(scheduled->homeTeamId),
                                                season->getTeamById(scheduled->visitorTeamId), false, false);
    }

    // Forgets everything that was not saved, as a restart does.
    void Reload() {
        data.RestartGame();
        season = store.GetSeason();
        coachTeam = season->getTeamById(data.getPlayerTeamId());
    }

    DataContainer& data = DataContainer::Instance();
    BasketballDataContainer& store = BasketballDataContainer::Instance();
    std::shared_ptr<BasketballSeason> season;
    std::shared_ptr<BasketballTeam> coachTeam;

private:
    struct Career : ICareer {
        std::shared_ptr<Season> GetSeason() override { return BasketballDataContainer::Instance().GetSeason(); }
        void SaveSeason() override { BasketballDataContainer::Instance().SaveSeason(false); }
        bool HasGameInProgress() override { return BasketballDataContainer::Instance().GetCurrentGame() != nullptr; }
    };

    void Wire() {
        Resources::SetSport("basketball");
        saver->SetCurrentGameId("test");
        data.Type = GameType::Basketball;
        data.DataSaver = store.DataSaver = saver;
        data.StringProvider = std::make_shared<TranslationService>();
        data.AnalyticsSender = std::make_shared<AnalyticsSender>();
        data.Wiring.makePostmanEngine = [engine = postman] { return engine; };
        data.Wiring.makePersonaEngine = [engine = persona] { return engine; };
        data.Wiring.makeKelvarEngine = [engine = kelvar] { return engine; };
        data.Wiring.makeNeverendingEngine = [engine = story] { return engine; };
        data.Wiring.restartSteps = {[] { BasketballDataContainer::Instance().RestartGame(); }};
        store.GameStrategies = BasketballGameStrategies::Load();
    }
};

}  // namespace torvek::test
