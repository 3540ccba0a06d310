/*
 * Holds the one prodigy of the current save slot and carries him from his creation to his place in
 * the coach's club. InitMetadata has to come first, because prices, the shop and the entourage
 * read the tuning data and the word lists. The character is loaded on first use, and isLoaded
 * tells "not read yet" from "read, and there is none". Methods that change him fetch him through
 * RequireCharacter, which throws when there is none, and SaveProdigy writes him back to the slot.
 */
#include "engine/baseball/prodigy/ProdigyEngine.h"

#include <algorithm>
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
#include "platform/Clock.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

using Reward = ProdigyEventReward::RewardType;

constexpr bool IN_SLOT = true;
constexpr int SKILL_PRICE_SCALE = 1000;
constexpr int POPULARITY_PER_POINT = 10;
constexpr int MOST_POPULARITY_BONUS = 5;

}  // namespace

ProdigyEngine& ProdigyEngine::GetInstance() {
    return ProcessWide<ProdigyEngine>();
}

std::int64_t ProdigyEngine::Now() {
    return Clock::Now().count();
}

std::int64_t ProdigyEngine::HoursFromNow(int hours) {
    // Two hours add 7,200,000 to the current time.
    return Now() + std::chrono::duration_cast<Clock::Milliseconds>(std::chrono::hours(hours)).count();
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
    // A null character alone does not start a load. Once an empty slot has been read, or
    // EndProdigy has run, isLoaded stays true and null is the answer.
    if (!currentCharacter && !isLoaded) {
        currentCharacter = DataContainer::Instance().GetDataSaver().Load<ProdigyCharacter>(PREFS_PRODIGY, IN_SLOT);
    }
    isLoaded = true;
    return currentCharacter;
}

void ProdigyEngine::SaveProdigy() {
    // Hands over the pointer as it is, without loading first. It has to run after the slot was
    // read or a character was set, or a null would be passed on for a slot that has not been
    // looked at.
    DataContainer::Instance().GetDataSaver().Save(PREFS_PRODIGY, currentCharacter, IN_SLOT);
}

void ProdigyEngine::RestartGame() {
    // Both have to be cleared: a character left here would still be returned by GetCharacter, and
    // a flag left true would make it return null without reading the slot.
    currentCharacter.reset();
    isLoaded = false;
}

void ProdigyEngine::ImportGameSave(std::shared_ptr<ProdigyCharacter> prodigyCharacter) {
    currentCharacter = std::move(prodigyCharacter);
    isLoaded = true;
    SaveProdigy();
}

// The reference points into currentCharacter, so it must not be used once that pointer has been
// reset or replaced.
ProdigyCharacter& ProdigyEngine::RequireCharacter() {
    const auto character = GetCharacter();
    if (!character) throw std::logic_error("There is no prodigy");
    return *character;
}

int ProdigyEngine::GetNextSkillLevelPrice(int currentLevel) const {
    // The curve is read at the level to be reached, as a share of 100. From level 1 it is read at
    // 0.02, and a curve value of 0.05 there makes a price of 50.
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
    // Owned and worn items are separate lists. The first item goes into both, so its bonus already
    // counts in his first game.
    character->ListOwnedItemsId.push_back(Metadata().InitialItemId);
    character->ListEquipedItems.push_back(Metadata().InitialItemId);
    character->University = Metadata().HighSchoolName;
    character->NextShopRefreshTime = Now();
    character->NextGameTime =
        Now() +
        std::chrono::duration_cast<Clock::Milliseconds>(std::chrono::minutes(MINUTES_BEFORE_FIRST_GAME)).count();

    // The two generators below find him through RequireCharacter, so he has to be the current
    // character before they run. GenerateShopItems ends with a save, which also stores everything
    // set up here.
    currentCharacter = character;
    isLoaded = true;
    GeneratePlayerEntourage(0);
    GenerateShopItems();
    return character;
}

void ProdigyEngine::GeneratePlayerEntourage(int newLevel) {
    ProdigyCharacter& character = RequireCharacter();
    // This throws when the word lists have not been put in.
    const ProceduralTextMetadata& words = textEngine.ProceduralTextMetadata.value();
    // Level 0 stands for his creation, the one time that the best friend and the coach are drawn
    // here. Later years keep them, draw new teammates, and change the girlfriend just while
    // LoveLevel is still 0.
    if (newLevel == 0) {
        character.EntourageBestFriend = words.ListFirstNames.GenerateText();
        character.EntourageCoachName = words.ListLastNames.GenerateText();
    }
    if (character.LoveLevel == 0) character.EntourageGirlfriend = words.ListFirstNames.GenerateText();
    character.ListEntourageTeammates.clear();
    for (int teammate = 0; teammate < TEAMMATES; ++teammate)
        character.ListEntourageTeammates.push_back(words.ListLastNames.GenerateText());
}

void ProdigyEngine::ApplyEventRewards(const ProdigyRandomEvent& /*randomEvent*/,
                                      const ProdigyRandomEventChoice& choice) {
    ProdigyCharacter& character = RequireCharacter();
    // Rewards are applied in list order. Those of a type without a case of its own go to the
    // confidence level, and a trait takes NewTrait and ignores the value.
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
    // Both lists are read before anything changes, so an index that at() rejects leaves him as he
    // was.
    const int price = Metadata().ListTrainingPrices.at(index);
    const int gain = Metadata().ListTrainingSkillsPoints.at(index);
    // Exactly the price is enough: with a price of 10 he can train on 10 points, while BuyItem
    // asks for 11.
    if (character.ProdigyPoints < price) return;
    character.AddProdigyPoints(-price);
    character.AddSkillPoints(gain);
    SaveProdigy();
}

void ProdigyEngine::StartNextYear() {
    ProdigyCharacter& character = RequireCharacter();
    character.GamesPlayedThisSeason = 0;
    character.LastGameResult.reset();
    // The level goes up before the entourage is drawn, so the friend and the coach are kept. Games
    // read the same level as their difficulty, so equal skills are worth less from now on.
    ++character.Level;
    character.ResetSeasonStats();
    GeneratePlayerEntourage(character.Level);
    SaveProdigy();
}

void ProdigyEngine::OnUniversityPicked(const UniversityMetadata& university, const std::string& coachName) {
    ProdigyCharacter& character = RequireCharacter();
    character.University = university.Name;
    // This name lasts, since GeneratePlayerEntourage draws a coach at level 0 only.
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
    // The prodigy's own values replace the generated ones, and OnPlayerGenerated comes after them,
    // so that it works on the final name, age, potential and popularity.
    player->SetStatsFromProdigy(character);
    player->FirstName = character.FirstName;
    player->name = character.Name;
    player->age = AGE_ON_ARRIVAL;
    player->potential = POTENTIAL_ON_ARRIVAL;
    // Popularity 37 adds 3 points, and 80 adds 5 instead of 8.
    player->popularity =
        AddSaturated(player->popularity, std::min(MOST_POPULARITY_BONUS, character.Popularity / POPULARITY_PER_POINT));
    // He takes the gender of the club's first batter; without one he keeps what the generator gave
    // him.
    if (const auto teammate = ListExtensions::FirstOrDefault(coachTeam.listBatters)) player->Gender = teammate->Gender;
    player->OnPlayerGenerated(false);

    player->currentContract = std::make_shared<SportsContract>(CONTRACT_YEARS_ON_ARRIVAL, 0, false, false);
    coachTeam.addNewPlayer(player, false);

    playerProfile.HasReceivedProdigy();
    // The character reference dangles from here on, so everything needed from him has been copied
    // by now. With isLoaded true, GetCharacter answers null instead of reading the slot again.
    currentCharacter.reset();
    isLoaded = true;
    SaveProdigy();
    return player;
}

}  // namespace torvek
