/*
 * Gives stadium tests a career with generated stadiums, a catalogue with easy figures and a
 * recorder in place of mail and posts. One StadiumNews object goes to the career and, through
 * Host, straight to the engine, so both routes fill the same two lists. The constructor generates
 * the stadiums first; a derived fixture then calls UseRoundCatalogue in SetUp.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/franchise/stadium/StadiumEngine.h"
#include "tests/support/franchise/PlainCareer.h"

namespace torvek::test {

// Notes what the stadium business tells the coach.
struct StadiumNews : SilentPostman, SilentPersona {
    void Init() override {}
    // Keeps the expanded text, so a test also sees how the tokens were filled in.
    void addArbitraryFanMessage(const TextTemplate& message) override { posts.push_back(message.Expand()); }
    void sendStadiumBeginningMessage(const SportsTeam&, const Stadium& stadium) override {
        mails.push_back("welcome to " + stadium.Name);
    }
    void sendStadiumAfterEventMessage(const Stadium&, const StadiumEvent& event, int attendance) override {
        mails.push_back(event.EventAttractionName + " drew " + std::to_string(attendance));
    }
    void sendStadiumAwardsMessage(const std::string&) override { mails.push_back("awards"); }
    void sendLegendsContestCityMessage(const std::string& city) override { mails.push_back("contest in " + city); }

    std::vector<std::string> mails, posts;
};

class StadiumFixture : public testing::Test {
protected:
    // Lists with a single entry leave the draw no choice, which makes names such as "Team 0
    // Stadium" predictable.
    StadiumFixture() { engine.GenerateStadiumsForTeams(career.season.teams, {"Director"}, {"{0} Stadium"}); }

    // Replaces the shipped catalogue by round figures. Shops of level L have the ids 100 L to 100 L + 19, the even ones
    // selling food; level 2 needs size 1. The decorations are 900 and 901.
    void UseRoundCatalogue() {
        StadiumData data;
        data.MonumentGenerator = {.initialCost = 50, .initialRevenue = 5, .coefficient = 3};
        for (int level = 0, scale = 1; level < 3; ++level, scale *= 10) {
            data.ListGenerators.push_back({.initialCost = 4 * scale, .initialRevenue = 2.0 * scale, .coefficient = 2});
            for (int i = 0; i < 20; ++i) {
                StadiumShop& shop = data.ListShops.emplace_back();
                // The id doubles as Price, but the charge comes from the generator of the level:
                // shop 0 has Price 0 and still costs 4.
                shop.Id = shop.Price = 100 * level + i;
                shop.Level = level;
                // Level 0 gets -1 and level 1 gets 0, so both are open at size 0.
                shop.SizeRequired = level - 1;
                shop.Type = static_cast<StadiumShop::ShopType>(i % 2);
                shop.PersonaText = "New at PARK";
            }
        }
        for (const int id : {900, 901}) {
            StadiumShop& decoration = data.ListShops.emplace_back();
            decoration.Id = id;
            decoration.Type = StadiumShop::ShopType::TYPE_DECORATIONS;
        }
        // Carried over before InitStadiumData installs the new data, or the event tests would find
        // no events.
        data.ListEvents = engine.StadiumData.ListEvents;
        engine.InitStadiumData(data);
    }

    // The team must have a stadium. Call this again after a restart instead of keeping the
    // reference.
    Stadium& StadiumOf(int team) { return *engine.StadiumContainer->GetNullableStadiumByTeamId(std::to_string(team)); }
    const StadiumShop& Shop(int id) { return *std::ranges::find(engine.StadiumData.ListShops, id, &StadiumShop::Id); }
    double Host(Stadium& stadium, const HomeGame& game = {}) { return engine.OnGameEnded(stadium, game, *news, *news); }

    // Members are built from top to bottom, and career takes news, so news has to stay above it.
    const std::shared_ptr<StadiumNews> news = std::make_shared<StadiumNews>();
    PlainCareer career{news, news};
    StadiumEngine& engine = StadiumEngine::GetInstance();
};

}  // namespace torvek::test
