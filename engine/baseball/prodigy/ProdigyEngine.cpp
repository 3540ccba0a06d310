#include "engine/baseball/prodigy/ProdigyEngine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsContract.h"
#include "engine/core/model/UniversityMetadata.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

using Rarity = ProdigyEquipment::EquipmentRarity;
using Reward = ProdigyEventReward::RewardType;

constexpr bool IN_SLOT = true;
constexpr int SKILL_PRICE_SCALE = 1000;
constexpr double SCORE_SCALE = 10;
constexpr int MOST_GAMES_TOWARDS_EVENT = 4;
constexpr int MOST_PRODIGY_POINTS = 32;
constexpr int MOST_SKILL_POINTS = 20;
constexpr int POPULARITY_PER_POINT = 10;
constexpr int MOST_POPULARITY_BONUS = 5;

std::int64_t Now() {
    return Clock::Now().count();
}

std::int64_t HoursFromNow(int hours) {
    return Now() + std::chrono::duration_cast<Clock::Milliseconds>(std::chrono::hours(hours)).count();
}

// What his equipment adds to each of his four skills.
using Bonuses = std::array<int, 4>;

// A game's line, its runs for the prodigy's side or against it, and its game score.
struct ScoringLine {
    std::string line;
    int runs = 0;
    int gameScore = 0;
};

ScoringLine GeneratePitcherScoringLine(ProdigyCharacter& character, const Bonuses& bonus) {
    const int difficulty = character.Level;
    const int skillStep = 5 * difficulty + 5;
    const int runs0 = std::max(0, RandomExtension::NextInt(0, 9) - (character.Skill1 + bonus[0]) / skillStep);
    int defense = character.Skill4 + bonus[3];
    if (difficulty > 0) defense /= 25 * difficulty;
    const int runs = RandomExtension::RollD100() < defense ? std::max(0, runs0 - 1) : runs0;
    const int hits = std::max(0, ToInt(RandomExtension::NextDouble(1.0, 2.5) * std::max(1, runs)));
    const int innings = std::max(1, RandomExtension::NextInt(3, 9) - runs);
    const int walks = std::max(0, RandomExtension::NextInt(0, 5) - (character.Skill2 + bonus[1]) / skillStep);
    const int strikeouts = ToInt(RandomExtension::NextDouble(0.0, 2.0) * ((character.Skill3 + bonus[2]) / skillStep));

    character.Runs += runs;
    character.Innings += innings;
    character.Hits += hits;
    character.Strikeouts += strikeouts;
    character.Walks += walks;

    // The bullpen gives up a few more once he has left.
    constexpr int COMPLETE_GAME = 9;
    const int bullpenRuns = innings < COMPLETE_GAME ? RandomExtension::NextInt(0, 3) : 0;
    return {.line = StringExtensions::format("{0}IP {1}H {2}R {3}BB {4}K", innings, hits, runs, walks, strikeouts),
            .runs = runs + bullpenRuns,
            .gameScore = 3 * innings + strikeouts + 2 * std::max(0, innings - 4) - 4 * runs - 2 * hits - walks + 50};
}

ScoringLine GenerateBatterScoringLine(ProdigyCharacter& character, const Bonuses& bonus) {
    const int step = character.Level + 1;
    const int hitting = character.Skill1 + bonus[0];
    const int atBats0 = RandomExtension::NextInt(3, 5);
    const double chanceOfHit = (hitting / step) / 25.0 / 10.0 + 0.2;
    int hits0 = 0;
    for (int atBat = 0; atBat < atBats0; ++atBat) hits0 += RandomExtension::NextDouble() < chanceOfHit;

    const int roll = RandomExtension::RollD100();
    const int power = (character.Skill2 + bonus[1]) / step;
    const int homeruns = power / 10 > roll ? 3 : power / 5 > roll ? 2 : roll < power ? 1 : 0;
    const int walks = hitting / 5 > roll ? 2 : roll < hitting / 3 ? 1 : 0;
    const int hits = std::max(hits0, homeruns);
    const int atBats = std::max(atBats0 - walks, hits);
    const int speed = character.Skill3 + bonus[2];
    const int steals = speed / 10 > roll ? 3 : (speed / step) / 5 > roll ? 2 : roll < speed / step ? 1 : 0;

    character.AtBat += atBats;
    character.Hits += hits;
    character.Walks += walks;
    character.Steals += steals;
    character.Homeruns += homeruns;
    return {.line = StringExtensions::format("{0}AB {1}H {2}HR {3}BB {4}SB", atBats, hits, homeruns, walks, steals),
            .runs = homeruns,
            .gameScore = 3 * hits + 6 * homeruns + 2 * (walks + steals) - 2 * (atBats - walks - hits) + 40};
}

}  // namespace

ProdigyEngine& ProdigyEngine::GetInstance() {
    return ProcessWide<ProdigyEngine>();
}

void ProdigyEngine::InitMetadata(ProdigyMetadata prodigyMetadata, ProceduralTextMetadata textMetadata) {
    metadata = std::move(prodigyMetadata);
    textEngine.InitMetadata(std::move(textMetadata));
}

const ProdigyMetadata& ProdigyEngine::Metadata() const {
    if (!metadata) throw std::logic_error("The prodigy mode has no tuning data");
    return *metadata;
}

std::shared_ptr<ProdigyCharacter> ProdigyEngine::GetCharacter() {
    if (!currentCharacter && !isLoaded) {
        currentCharacter = DataContainer::Instance().GetDataSaver().Load<ProdigyCharacter>(PREFS_PRODIGY, IN_SLOT);
    }
    isLoaded = true;
    return currentCharacter;
}

void ProdigyEngine::SaveProdigy() {
    DataContainer::Instance().GetDataSaver().Save(PREFS_PRODIGY, currentCharacter, IN_SLOT);
}

void ProdigyEngine::RestartGame() {
    currentCharacter.reset();
    isLoaded = false;
}

void ProdigyEngine::ImportGameSave(std::shared_ptr<ProdigyCharacter> prodigyCharacter) {
    currentCharacter = std::move(prodigyCharacter);
    isLoaded = true;
    SaveProdigy();
}

ProdigyCharacter& ProdigyEngine::RequireCharacter() {
    const auto character = GetCharacter();
    if (!character) throw std::logic_error("There is no prodigy");
    return *character;
}

int ProdigyEngine::GetNextSkillLevelPrice(int currentLevel) const {
    return ToInt(Metadata().SkillPricesCurve.Evaluate((currentLevel + 1) / 100.0) * SKILL_PRICE_SCALE);
}

std::shared_ptr<ProdigyCharacter> ProdigyEngine::CreateCharacter(const std::string& position,
                                                                 const std::string& firstName,
                                                                 const std::string& lastName) {
    auto character = std::make_shared<ProdigyCharacter>();
    character->FirstName = firstName;
    character->Name = lastName;
    character->Position = position;
    character->ImproveSkill1();
    character->AddSkillPoints(-GetNextSkillLevelPrice(1));
    character->ListOwnedItemsId.push_back(Metadata().InitialItemId);
    character->ListEquipedItems.push_back(Metadata().InitialItemId);
    character->University = Metadata().HighSchoolName;
    character->NextShopRefreshTime = Now();
    character->NextGameTime =
        Now() +
        std::chrono::duration_cast<Clock::Milliseconds>(std::chrono::minutes(MINUTES_BEFORE_FIRST_GAME)).count();

    currentCharacter = character;
    isLoaded = true;
    GeneratePlayerEntourage(0);
    GenerateShopItems();
    return character;
}

void ProdigyEngine::GeneratePlayerEntourage(int newLevel) {
    ProdigyCharacter& character = RequireCharacter();
    const ProceduralTextMetadata& words = textEngine.ProceduralTextMetadata.value();
    if (newLevel == 0) {
        character.EntourageBestFriend = words.ListFirstNames.GenerateText();
        character.EntourageCoachName = words.ListLastNames.GenerateText();
    }
    if (character.LoveLevel == 0) character.EntourageGirlfriend = words.ListFirstNames.GenerateText();
    character.ListEntourageTeammates.clear();
    for (int teammate = 0; teammate < TEAMMATES; ++teammate)
        character.ListEntourageTeammates.push_back(words.ListLastNames.GenerateText());
}

void ProdigyEngine::SimulateGame(ProdigyCharacter& character) {
    const Bonuses bonus = {GetItemsBonus(character, 0), GetItemsBonus(character, 1), GetItemsBonus(character, 2),
                           GetItemsBonus(character, 3)};
    const ProdigyCurve& scoring = Metadata().SimulationScoringCurve;
    const auto scoringDraw = [&] { return ToInt(scoring.Evaluate(RandomExtension::NextDouble()) * SCORE_SCALE); };

    auto result = std::make_shared<ProdigyGameResult>();
    result->WasProdigyHome = RandomExtension::GetRandomBool();
    const ScoringLine line = character.IsPitcher() ? GeneratePitcherScoringLine(character, bonus)
                                                   : GenerateBatterScoringLine(character, bonus);
    result->ProdigyScoringLine = line.line;
    result->GameScore = line.gameScore;

    int ownRuns = 0;
    int opponentRuns = 0;
    if (character.IsPitcher()) {
        ownRuns = scoringDraw();
        opponentRuns = line.runs;
    } else {
        ownRuns = line.runs + scoringDraw();
        opponentRuns = scoringDraw();
        const int defense = (character.Skill4 + bonus[3]) / (25 * character.Level + 25);
        if (RandomExtension::RollD100() < defense) opponentRuns = std::max(0, opponentRuns - 1);
    }
    if (ownRuns == opponentRuns) ++ownRuns;  // school games are never drawn
    result->HomeScore = result->WasProdigyHome ? ownRuns : opponentRuns;
    result->VisitorScore = result->WasProdigyHome ? opponentRuns : ownRuns;
    result->OpponentTeamName = textEngine.ProceduralTextMetadata.value().ListSportsTeamNames.GenerateText();

    GiveRewardAfterGame(character, *result, result->GameScore);
    character.LastGameResult = result;

    character.NextGameTime = HoursFromNow(Metadata().TimeBetweenGames);
    character.GamesSinceLastPotentialEvent =
        std::min(MOST_GAMES_TOWARDS_EVENT, character.GamesSinceLastPotentialEvent + 1);
    ++character.GamesPlayedThisSeason;
    SaveProdigy();
}

// Rewards grow with the school year, up to a ceiling.
void ProdigyEngine::GiveRewardAfterGame(ProdigyCharacter& character, ProdigyGameResult& result, int gamescore) const {
    const int scale = 10 * character.Level + 100;
    const double share = gamescore / 100.0;
    const int win = result.HasPlayerWon() ? 1 : 0;
    result.ProdigyPointsReward =
        std::min(MOST_PRODIGY_POINTS, ToInt(Metadata().RewardProdigyPointsCurve.Evaluate(share) * scale)) + win;
    result.ProdigySkillsReward =
        std::min(MOST_SKILL_POINTS, ToInt(Metadata().RewardSkillsPointsCurve.Evaluate(share) * scale)) + win;
    character.AddProdigyPoints(result.ProdigyPointsReward);
    character.AddSkillPoints(result.ProdigySkillsReward);
}

void ProdigyEngine::GenerateShopItems() {
    ProdigyCharacter& character = RequireCharacter();
    const ProdigyMetadata& tuning = Metadata();
    character.ListShopItemsId.clear();
    for (int item = 0; item < SHOP_ITEMS; ++item) {
        const int roll = RandomExtension::RollD100();
        const Rarity rarity = tuning.DropRateLegendary > roll  ? Rarity::LEGENDARY
                              : tuning.DropRateEpic > roll     ? Rarity::EPIC
                              : tuning.DropRateRare > roll     ? Rarity::RARE
                              : tuning.DropRateUncommon > roll ? Rarity::UNCOMMON
                                                               : Rarity::COMMON;
        if (const auto* equipment = GetEquipmentWithRarity(rarity, character.IsPitcher())) {
            character.ListShopItemsId.push_back(equipment->Id);
        } else {
            Log::Write(Log::Kind::Error, "The prodigy's shop has nothing of a rarity that it draws");
        }
    }
    character.NextShopRefreshTime = HoursFromNow(tuning.EquipmentHoursBetweenRefresh);
    SaveProdigy();
}

void ProdigyEngine::GenerateShopItemsIfNeeded() {
    if (Now() > RequireCharacter().NextShopRefreshTime) GenerateShopItems();
}

// The offers of the stored character, also when nothing has read him since the game started.
std::vector<ProdigyEquipment> ProdigyEngine::GetItemsAvailableInShop() {
    const auto character = GetCharacter();
    const auto& offered = character ? character->ListShopItemsId : std::vector<std::string>{};
    return ListExtensions::Where(Metadata().ListEquipments, [&](const ProdigyEquipment& item) {
        return ListExtensions::Contains(offered, item.Id);
    });
}

const ProdigyEquipment* ProdigyEngine::GetEquipmentWithRarity(Rarity rarity, bool isPitcher) const {
    std::vector<const ProdigyEquipment*> candidates;
    for (const ProdigyEquipment& item : Metadata().ListEquipments) {
        const bool fits = isPitcher ? item.IsForPitchers : item.IsForBatters;
        if (item.IsEnabled && item.Rarity == rarity && fits) candidates.push_back(&item);
    }
    return ListExtensions::Sample(candidates);
}

int ProdigyEngine::GetItemPrice(const ProdigyEquipment& item) const {
    const ProdigyMetadata& tuning = Metadata();
    switch (item.Rarity) {
        case Rarity::UNCOMMON: return tuning.EquipmentUncommonPrice;
        case Rarity::RARE: return tuning.EquipmentRarePrice;
        case Rarity::EPIC: return tuning.EquipmentEpicPrice;
        case Rarity::LEGENDARY: return tuning.EquipmentLegendaryPrice;
        default: return tuning.EquipmentCommonPrice;
    }
}

// He needs more points than the price: the last point is never spent.
void ProdigyEngine::BuyItem(const ProdigyEquipment& item) {
    ProdigyCharacter& character = RequireCharacter();
    const int price = GetItemPrice(item);
    if (character.ProdigyPoints > price) {
        character.AddProdigyPoints(-price);
        character.ListOwnedItemsId.push_back(item.Id);
    }
    SaveProdigy();
}

void ProdigyEngine::EquipItem(const ProdigyEquipment& item) {
    ProdigyCharacter& character = RequireCharacter();
    auto& worn = character.ListEquipedItems;
    const auto sameType = std::ranges::find_if(worn, [&](const std::string& id) {
        const auto* equipment = Metadata().GetEquipmentById(id);
        return equipment && equipment->Type == item.Type;
    });
    if (sameType != worn.end()) worn.erase(sameType);
    worn.push_back(item.Id);
    SaveProdigy();
}

int ProdigyEngine::GetItemsBonus(const ProdigyCharacter& character, int index) const {
    int bonus = 0;
    for (const std::string& id : character.ListEquipedItems) {
        const auto* item = Metadata().GetEquipmentById(id);
        if (!item) continue;
        const std::array skills = {item->Skill1Bonus, item->Skill2Bonus, item->Skill3Bonus, item->Skill4Bonus};
        bonus += skills.at(index);
    }
    return bonus;
}

void ProdigyEngine::ApplyEventRewards(const ProdigyRandomEvent& /*randomEvent*/,
                                      const ProdigyRandomEventChoice& choice) {
    ProdigyCharacter& character = RequireCharacter();
    for (const ProdigyEventReward& reward : choice.ListRewards) {
        const int value = ToInt(reward.Value);
        switch (reward.Type) {
            case Reward::ProdigyPoints: character.AddProdigyPoints(value); break;
            case Reward::SkillPoints: character.AddSkillPoints(value); break;
            case Reward::Trait: character.ListPersonalityTraits.push_back(reward.NewTrait); break;
            case Reward::Popularity: character.AddPopularity(value); break;
            case Reward::LevelSkill: character.ChangeSkillsLevel(value); break;
            case Reward::LevelMorale: character.ChangeMoraleLevel(value); break;
            case Reward::LoveLevel: character.AddLoveLevel(value); break;
            default: character.ChangeConfidenceLevel(value); break;
        }
    }
}

void ProdigyEngine::DoTraining(int index) {
    ProdigyCharacter& character = RequireCharacter();
    const int price = Metadata().ListTrainingPrices.at(index);
    const int gain = Metadata().ListTrainingSkillsPoints.at(index);
    if (character.ProdigyPoints < price) return;
    character.AddProdigyPoints(-price);
    character.AddSkillPoints(gain);
    SaveProdigy();
}

void ProdigyEngine::StartNextYear() {
    ProdigyCharacter& character = RequireCharacter();
    character.GamesPlayedThisSeason = 0;
    character.LastGameResult.reset();
    ++character.Level;
    character.ResetSeasonStats();
    GeneratePlayerEntourage(character.Level);
    SaveProdigy();
}

void ProdigyEngine::OnUniversityPicked(const UniversityMetadata& university, const std::string& coachName) {
    ProdigyCharacter& character = RequireCharacter();
    character.University = university.Name;
    character.EntourageCoachName = coachName;
    SaveProdigy();
}

std::shared_ptr<BaseballPlayer> ProdigyEngine::EndProdigy(BaseballTeam& coachTeam, PlayerProfile& playerProfile) {
    const ProdigyCharacter& character = RequireCharacter();
    std::shared_ptr<BaseballPlayer> player;
    if (character.IsPitcher()) {
        player =
            BaseballPitcher::generatePitcher(character.Name, SportsPlayer::PLAYER_LEVEL_ROOKIE, true, GENERATION_COEFF);
    } else {
        auto batter = BaseballBatter::generateBatter(character.Name, character.Position,
                                                     SportsPlayer::PLAYER_LEVEL_ROOKIE, GENERATION_COEFF);
        batter->ChangePosition(character.Position, true);
        player = batter;
    }
    player->SetStatsFromProdigy(character);
    player->FirstName = character.FirstName;
    player->name = character.Name;
    player->age = AGE_ON_ARRIVAL;
    player->potential = POTENTIAL_ON_ARRIVAL;
    player->popularity += std::min(MOST_POPULARITY_BONUS, character.Popularity / POPULARITY_PER_POINT);
    if (const auto teammate = ListExtensions::FirstOrDefault(coachTeam.listBatters)) player->Gender = teammate->Gender;
    player->OnPlayerGenerated(false);

    player->currentContract = std::make_shared<SportsContract>(CONTRACT_YEARS_ON_ARRIVAL, 0, false, false);
    coachTeam.addNewPlayer(player, false);

    playerProfile.HasReceivedProdigy();
    currentCharacter.reset();
    isLoaded = true;
    SaveProdigy();
    return player;
}

}  // namespace torvek
