#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/SportsContract.h"
#include "engine/core/util/Numbers.h"
#include "platform/serial/Record.h"

namespace torvek {

// What a player is in every sport: who he is, how he feels, and which contracts he signs.
// A sport adds his position, his statistics and the rating and price that follow from them.
class SportsPlayer : public serial::Record, public std::enable_shared_from_this<SportsPlayer> {
public:
    static constexpr int PLAYER_LEVEL_ROOKIE = 0;
    static constexpr int PLAYER_LEVEL_NORMAL = 1;
    static constexpr int PLAYER_LEVEL_ELITE = 2;
    static constexpr int PLAYER_LEVEL_ALL_STAR = 3;
    static constexpr float ROOKIE_LEVEL_COEFF = 0.85f;
    static constexpr float ELITE_LEVEL_COEFF = 1.1f;
    static constexpr float ALL_STAR_LEVEL_COEFF = 1.3f;
    static constexpr int GENDER_FEMALE = 0;
    static constexpr int GENDER_MALE = 1;
    static constexpr int MAX_POTENTIAL = 5;
    static constexpr int MAX_POPULARITY = 20;
    static constexpr int MAX_TRADE_PRICE = 40;

    static int GetRandomPlayerLevel();

    // "Comes before", for a stable sort from the highest price down.
    static bool PRICE_COMPARATOR(const std::shared_ptr<SportsPlayer>& a, const std::shared_ptr<SportsPlayer>& b);

    // What each sport supplies.
    virtual int GetPlayerPrice() const = 0;  // his worth as a yearly salary
    virtual int GetPlayerRating() const = 0;
    virtual bool isReadyForRetirement() const = 0;
    virtual bool isMvp() const = 0;
    virtual bool isHot() const = 0;
    virtual bool isCold() const = 0;
    virtual bool isPlayingAtPosition(std::string_view position) const = 0;
    virtual void evolvePlayerIfNeeded() = 0;
    virtual void checkForTitles() = 0;
    virtual void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) = 0;
    virtual double DraftRating() const = 0;                   // the grade by which a college ranks its prospects
    virtual void ApplyUniversitySpecialty(int strategy) = 0;  // one of UniversityData's STRATEGY_ values

    // Identity. Two objects of one class with the same id are the same player.
    bool Equals(const SportsPlayer& other) const;
    bool operator==(const SportsPlayer& other) const { return Equals(other); }
    virtual std::string ToString() const;
    void GenerateNewId();
    bool IsLegendary() const { return !uniqueId.empty(); }
    std::string GetGenderQualifier() const { return Gender == GENDER_MALE ? "him" : "her"; }
    std::string GetGenderArticle() const { return Gender == GENDER_MALE ? "he" : "she"; }
    std::string GetGenderOwning() const { return Gender == GENDER_MALE ? "his" : "her"; }

    // Level and training.
    virtual double GetCoeffByLevel() const;  // drawn anew on each call for a rookie
    virtual float GetBasePrice() const;
    virtual void GeneratePotential();
    virtual int GetNextTrainingLevelPrice() const;
    void upgradePlayerLevel(int newLevel);
    void setPlayerPotential(int newPotentialSet);
    void TrainPlayer() { ++TrainingBonus; }

    // Condition. Morale and energy stay within 0..100.
    void changeMorale(int newMoral);
    void changeEnergy(int newEnergy);
    void addOrRemoveMorale(int moralBonus) { changeMorale(AddSaturated(morale, moralBonus)); }
    void addOrRemoveEnergy(int bonus) { changeEnergy(AddSaturated(energy, bonus)); }
    bool IsInjured() const { return InjuryDays > 0; }
    void GetAnInjury();
    void RestForInjury(bool isTrying);

    // Fame.
    virtual void addTitle(int title);
    virtual void becomesAllStar();
    virtual void BecomesQvlCoverAthlete();
    void AddPopularity(int bonus);
    // The label of his highest title, `titles` starting at title 1.
    std::optional<std::string> getTitleLabel(const std::vector<std::string>& titles) const;

    // The years.
    double playedGames() const { return initialGames + seasonGames; }
    virtual void UpdatePlayerAfterSeason(bool fromPreSeason);
    bool shouldRetireBecauseOfAge(int ageToRetire) const;
    bool willSoonRetireBecauseOfAge() const;

    // Contracts.
    int GetPlayerPriceForTrade() const;
    double CurrentSalary() const { return currentContract ? currentContract->money : 0; }
    bool HasInternationalContract() const { return currentContract && currentContract->isInternational; }
    double getNextYearMoneyContract() const;
    int getYearsWantedForContract() const;
    bool isEligibleForExtension() const;
    bool isContractSoonExpiring() const;
    bool hasAlreadyReceivedOfferFromTeam(std::string_view teamId) const;
    std::shared_ptr<SportsContract> getContractOfferedByTeam(std::string_view teamId) const;
    bool EvaluateContractOffer(const SportsContract& contract, bool isFreeAgent, bool isOffseason,
                               bool isHardMode) const;
    // The offer that he would sign, or null. Refusing several offers sets his asking price.
    std::shared_ptr<SportsContract> EvaluateListOffers(bool isFreeAgent, bool isOffseason, bool isHardMode);
    void acceptContract(std::shared_ptr<SportsContract> contract);
    void addOneYearToContract();
    virtual void GoesToFreeAgency();

    SERIAL_RECORD();

    std::string id;
    std::string FirstName;
    std::string name;
    std::string nickname;
    int age = 0;
    int playerLevel = PLAYER_LEVEL_NORMAL;
    std::string uniqueId;  // set for legends only
    int morale = 50;
    int energy = 100;
    int potential = 0;
    int TrainingBonus = 0;
    double initialGames = 0;  // before this season
    int seasonGames = 0;
    int seasonsCount = 1;
    int personality = 0;
    double greedyness = 1;
    double minAskedPriceForContract = 0;
    std::shared_ptr<SportsContract> currentContract;  // null for a free agent
    std::shared_ptr<SportsContract> nextContract;     // a signed extension, or null
    std::vector<std::shared_ptr<SportsContract>> listOfferedContract;
    std::vector<int> listTitles;
    int draftRound = -1;
    int universityId = 0;
    std::string lastTeamId;
    int popularity = 0;
    int JerseyNumber = 1;
    int Gender = GENDER_FEMALE;
    int InjuryDays = 0;
    int ContinentId = -1;
    std::string OriginCity;
    bool IsQvlCoverAthlete = false;

protected:
    // Draws his id, age, greed and college.
    SportsPlayer();
};

}  // namespace torvek
