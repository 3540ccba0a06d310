/*
 * Declares a player who can be created, rated, priced and serialized without a match engine.
 * Questions about his form or status get a plain false, while calls that would need a league throw
 * std::logic_error. A default-constructed player has zero skills; GeneratePlayer is what fills
 * them in.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/model/SportsPlayer.h"

namespace torvek {

// The beginning of a fourth sport: a player with skills and counters, and no league to play in yet.
class SoccerPlayer final : public SportsPlayer {
public:
    // The values serve as row numbers in the APTITUDES table of the .cpp, so a new or moved
    // position needs the same change there.
    enum class PositionType { Attack, Middle, Defense, Goalkeeper };
    enum class PreferredWingType { Left, Center, Right };

    // A coefficient of 0 lets his level decide.
    static std::shared_ptr<SoccerPlayer> GeneratePlayer(std::string name, PositionType position, int level,
                                                        double initialCoeff);
    // Makes a new random draw on every call, so the same coefficient gives different ratings.
    static int GenerateRatingFromCoeff(double coeff);

    int GetPlayerRating() const override;
    int GetPlayerPrice() const override;
    bool isReadyForRetirement() const override;
    // These four answer instead of throwing, so code that goes through players of any sport can
    // ask them.
    bool isMvp() const override { return false; }
    bool isHot() const override { return false; }
    bool isCold() const override { return false; }
    bool isPlayingAtPosition(std::string_view) const override { return false; }

    // Whatever needs a league throws.
    void checkForTitles() override { ThrowNotImplemented(); }
    void evolvePlayerIfNeeded() override { ThrowNotImplemented(); }
    void FinishGame(bool, bool, int) override { ThrowNotImplemented(); }
    double DraftRating() const override { ThrowNotImplemented(); }
    void ApplyUniversitySpecialty(int) override { ThrowNotImplemented(); }

    // Declares RECORD_TYPE and Fields, which the .cpp defines and which appear nowhere else in the
    // class.
    SERIAL_RECORD();

    PositionType Position = PositionType::Attack;
    PreferredWingType PreferredWing = PreferredWingType::Left;

    // From 0 to 99.
    int ShootingRating = 0;
    int PassingRating = 0;
    int TechnicityRating = 0;
    int DefenseRating = 0;
    // Drawn for goalkeepers alone, so 0 is normal in any other position.
    int GoalkeeperRating = 0;

    // A new counter also needs its line in Fields, or it is lost when the player is saved.
    int CareerStartedGames = 0;
    int CareerGoals = 0;
    int CareerShots = 0;
    int CareerShotsOnTarget = 0;
    int CareerAssists = 0;
    int CareerPenaltyKicksMade = 0;
    int CareerPenaltyKicksAttempts = 0;
    int CareerYellowCards = 0;
    int CareerRedCards = 0;

    int SeasonStartedGames = 0;
    int SeasonGoals = 0;
    int SeasonShots = 0;
    int SeasonShotsOnTarget = 0;
    int SeasonAssists = 0;
    int SeasonPenaltyKicksMade = 0;
    int SeasonPenaltyKicksAttempts = 0;
    int SeasonYellowCards = 0;
    int SeasonRedCards = 0;

private:
    // The noreturn attribute is what lets DraftRating promise a double and have no return
    // statement.
    [[noreturn]] static void ThrowNotImplemented();
};

SERIAL_ENUM(SoccerPlayer::PositionType, "TorvekEngine20.Models.SoccerPlayer+PositionType");
SERIAL_ENUM(SoccerPlayer::PreferredWingType, "TorvekEngine20.Models.SoccerPlayer+PreferredWingType");

}  // namespace torvek
