#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/career/NewCareer.h"
#include "engine/core/GameType.h"
#include "engine/franchise/events/RandomEvents.h"

namespace torvek {

class IDataSaver;
class Season;

// A coach who plays the career of the current slot through the very calls that the screens make. He remembers nothing
// between two steps, so he takes over wherever a user, a test or a killed process stopped.
// Each step blocks and runs the main loop: call him from tools and tests, never from a screen.
class Autopilot {
public:
    enum class Move { CreateCareer, RunDraft, PlayGame, FinishDay, CloseSeason, AdvanceOffseason, EndOffseason };

    // Starts the engine as the game scene does, but with no screen, on the last used slot or else a new one.
    // Whatever career was in memory is forgotten, so calling this again is a restart.
    static std::unique_ptr<Autopilot> Start(GameType type, std::shared_ptr<IDataSaver> saver);

    // For an engine that is running already.
    static std::unique_ptr<Autopilot> TakeOver();

    virtual ~Autopilot() = default;

    Move NextMove() const;

    // Makes that move, and saves as a screen would. Throws when it fails, and once the coach has been fired.
    void Step();

    // Steps until there is a career of which `isReached` holds. Throws when that has not come in `maxSeasons`.
    //     pilot->PlayUntil([](const Season& season) { return season.isDraftOpen(); });
    void PlayUntil(const std::function<bool(const Season&)>& isReached, int maxSeasons = 5);

    CareerChoices choices;  // for the career that he creates

    // Hears of each random event that he answers: its title, its scene, the answers with his own ticked, the outcome.
    std::function<void(const std::vector<std::string>& texts)> onRandomEvent;

protected:
    Autopilot();

    virtual void PlayGame() = 0;
    virtual void RunDraft() = 0;

    // Contracts and the lineup, before each game and each offseason week. What follows saves the changes.
    virtual void ManageRoster() = 0;

private:
    void AnswerEventIfAny();

    const RandomEvents events = RandomEvents::Load();
};

}  // namespace torvek
