/*
 * Plays a career without a screen by working out from its state which move is due and then making
 * it. Start brings up the engine, opens a slot and hands over to TakeOver, which picks the pilot
 * for the sport. From then on NextMove chooses, Step carries out, and PlayUntil repeats the two
 * until a condition holds. The sport's own pilot supplies the game, the draft and the roster work.
 * Asynchronous work is waited for within the step, so the next choice sees its result. A slot with
 * damaged files ends Start with an exception.
 */
#include "engine/career/autopilot/Autopilot.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/career/CareerDamage.h"
#include "engine/career/Offseason.h"
#include "engine/career/SeasonEnd.h"
#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/career/autopilot/BaseballAutopilot.h"
#include "engine/career/autopilot/BasketballAutopilot.h"
#include "engine/career/autopilot/FootballAutopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/GameScore.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/TeamData.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/services/TranslationService.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/franchise/traits/WillEngine.h"
#include "platform/Printable.h"

namespace torvek {
namespace {

// Long enough to extend contracts, and to bid a few times once free agency has opened.
constexpr int OFFSEASON_WEEKS_ATTENDED = 8;

bool HasCareer() {
    return DataContainer::Instance().GetPlayer() != nullptr;
}

// Home or away both count. An empty list gives false, but NextMove has thrown for an empty day
// before it asks.
bool CoachPlaysIn(const GameScoreList& games) {
    const std::string teamId = DataContainer::Instance().getPlayerTeamId();
    return std::ranges::any_of(
        games, [&](const auto& game) { return game->homeTeamId == teamId || game->visitorTeamId == teamId; });
}

// "A, B cannot be read; C is missing": the keys of each harm, in the order of the harms.
std::string DescribeDamage(const std::vector<std::string>& keys, const auto& harmOf) {
    using Harm = CareerDamage::Harm;
    // The order of this table is the order in the message. A harm that is not listed here would
    // leave its keys out of the text.
    constexpr std::pair<Harm, const char*> HARMS[] = {
        {Harm::Unreadable, " cannot be read"},
        {Harm::Missing, " is missing"},
        {Harm::Forbidden, " may not be read by this user: check who owns the data folder"},
    };
    std::string description;
    // One pass over the keys for each harm. With C missing and A and B unreadable, given as C, A,
    // B, the first pass builds "A, B", the second "C", and the third finds nothing and adds no
    // separator.
    for (const auto& [harm, words] : HARMS) {
        std::string names;
        for (const std::string& key : keys) {
            if (harmOf(key) == harm) names += (names.empty() ? "" : ", ") + key;
        }
        if (!names.empty()) description += (description.empty() ? "" : "; ") + names + words;
    }
    return description;
}

// A career that cannot be read is left as it is, for the game to restore from its backup: none is made in its place.
void RefuseDamage(const std::vector<std::string>& keys, const std::string& what, const std::string& remedy,
                  const auto& harmOf) {
    // No keys means no damage, so a caller may pass its list unchecked.
    if (keys.empty()) return;
    throw std::runtime_error(
        Printable(what + " is damaged (" + DescribeDamage(keys, harmOf) + "). Nothing was changed: " + remedy + "."));
}

// The backup's files are examined only when there is a backup, and it is offered as the remedy
// only when no damage is found in it.
std::string RemedyForSlot() {
    if (!CareerDamage::HasBackup()) return "it has no backup to restore";
    if (!CareerDamage::FindInBackup().empty()) return "its backup cannot be read either";
    return "the game can restore its backup";
}

// Only the files that the key table lists are judged, each as what it holds, so that a sound file is never called
// damaged here. One that this user may not read may well be sound: it is said to be so, as a career's file is.
void RefuseDamagedSharedFiles() {
    constexpr bool GLOBAL = false;
    DataContainer& data = DataContainer::Instance();
    const std::vector<std::string> damaged = data.FindDamagedGlobalSaves();
    // A shared file is either forbidden or unreadable here: Missing is never given for one.
    const auto harmOf = [&](const std::string& key) {
        const bool isForbidden = data.GetDataSaver().IsForbidden(key, GLOBAL);
        return isForbidden ? CareerDamage::Harm::Forbidden : CareerDamage::Harm::Unreadable;
    };
    // One forbidden file is enough to choose this message, even among unreadable ones, and the
    // text then names both kinds. No remedy is offered in that case.
    if (std::ranges::any_of(damaged,
                            [&](const std::string& key) { return harmOf(key) == CareerDamage::Harm::Forbidden; })) {
        throw std::runtime_error(Printable("What all careers share cannot be opened (" +
                                           DescribeDamage(damaged, harmOf) + "). Nothing was changed."));
    }
    RefuseDamage(damaged, "What all careers share", "the game sets the damaged files aside when it starts", harmOf);
}

// The shared files are judged first, so damage there ends the call before AddNewSave can make a
// slot.
void OpenLastSlot() {
    DataContainer& data = DataContainer::Instance();
    RefuseDamagedSharedFiles();
    const std::string lastSlot = data.GetLastGameSaveId();
    if (lastSlot.empty()) {
        data.AddNewSave();
        return;
    }
    // The CareerDamage calls below take no slot id, so the saver has to point at the slot before
    // they are made.
    data.GetDataSaver().SetCurrentGameId(lastSlot);
    // Asked before the single files are, so that a lost folder is reported as such and not as a
    // list of damaged files.
    if (CareerDamage::IsLastSlotGone()) {
        throw std::runtime_error(Printable("The last career, " + lastSlot +
                                           ", is not on this device: its folder is gone. Nothing was changed."));
    }
    const std::vector<std::string> damaged = CareerDamage::FindInSlot();
    const auto isForbidden = [](const std::string& key) {
        return CareerDamage::HarmOf(key) == CareerDamage::Harm::Forbidden;
    };
    if (std::ranges::any_of(damaged, isForbidden)) {  // no damage: its owner can give it back
        throw std::runtime_error(Printable("The career " + lastSlot + " cannot be opened (" +
                                           DescribeDamage(damaged, CareerDamage::HarmOf) + "). Nothing was changed."));
    }
    // The list is checked here although RefuseDamage does so too: arguments are evaluated before
    // the call, and RemedyForSlot would otherwise look through the backup of a sound career.
    if (!damaged.empty()) RefuseDamage(damaged, "The career " + lastSlot, RemedyForSlot(), CareerDamage::HarmOf);
    // The slot becomes the current one only when no check has thrown.
    data.SetGameSaveId(lastSlot);
}

}  // namespace

std::unique_ptr<Autopilot> Autopilot::Start(GameType type, std::shared_ptr<IDataSaver> saver) {
    MainLoop::Settle();
    DataContainer& data = DataContainer::Instance();
    data.RestartGame();
    data.AnalyticsSender = std::make_shared<AnalyticsSender>();
    data.AnalyticsSender->Init();

    // Before the engines start: some of them read their words as they do.
    data.StringProvider = {std::shared_ptr<void>(), &TranslationService::Instance()};  // not owned
    // The engine is a local that ends with Start. The steps call only static methods of
    // TorvekEngine, so they need no instance.
    TorvekEngine engine{.DataSaver = std::move(saver)};
    engine.Init(type);
    // Works through the data container's saver, so it follows Init. It throws when the slot cannot
    // be opened, and OnGameSaveLoaded is then not reached.
    OpenLastSlot();
    engine.OnGameSaveLoaded();
    return TakeOver();
}

std::unique_ptr<Autopilot> Autopilot::TakeOver() {
    switch (DataContainer::Instance().Type) {
        case GameType::Basketball: return std::make_unique<BasketballAutopilot>();
        case GameType::Baseball: return std::make_unique<BaseballAutopilot>();
        case GameType::Football: return std::make_unique<FootballAutopilot>();
        default: throw std::invalid_argument("There is no autopilot for this sport");
    }
}

// Needs the team data to be loaded: without a city, at(0) throws. The choices are public and are
// read only when a career is created, so a caller can change them before that step.
Autopilot::Autopilot() {
    const City& city = DataContainer::Instance().getTeamData().listCities.at(0);
    choices = {.city = city.name,
               .teamName = "Aviators",
               .coachName = "Otto",
               .logo = city.logo,
               .color = city.color,
               .conference = city.conference,
               .areInjuriesEnabled = true};
}

// Changes nothing, so it may be asked at will. The order of the checks is their priority, and the
// career comes first because RequireSeason needs one.
Autopilot::Move Autopilot::NextMove() const {
    if (!HasCareer()) return Move::CreateCareer;

    const auto season = SportWiring::Current().RequireSeason();
    // Goes before the look at the schedule: a day that waits to be finished could otherwise come
    // up as PlayGame again.
    if (season->hasToFinishDay) return Move::FinishDay;
    if (season->isOffseason) {
        // With the limit of 8, offseasonDay 7 still advances and 8 ends the offseason.
        return season->offseasonDay < OFFSEASON_WEEKS_ATTENDED ? Move::AdvanceOffseason : Move::EndOffseason;
    }
    if (season->isSeasonComplete()) return Move::CloseSeason;

    // The home screen has no way on from such a day either.
    const GameScoreList games = season->GamesOfDay(season->currentDay);
    // The completed season was dealt with above, so an empty day here is a gap in the schedule.
    // Throwing keeps PlayUntil from stepping on it forever.
    if (games.empty()) throw std::runtime_error("The schedule has no day " + std::to_string(season->currentDay));

    if (!CoachPlaysIn(games)) return Move::FinishDay;
    // The draft is looked at only on a day with a game of the coach. While it is open it comes
    // before that game.
    return season->isDraftOpen() ? Move::RunDraft : Move::PlayGame;
}

void Autopilot::Step() {
    SportWiring& sport = SportWiring::Current();
    switch (NextMove()) {
        case Move::CreateCareer: NewCareer::Create(choices); break;
        case Move::RunDraft: RunDraft(); break;
        case Move::PlayGame:
            // A game that was broken off is resumed with the roster it has: contracts and lineup
            // are left alone until it is over.
            if (!sport.HasGameInProgress()) ManageRoster();
            PlayGame();
            break;
        case Move::FinishDay:
            TorvekEngine::FinishGameDay(sport.GetSeason(), DataContainer::Instance().AnalyticsSender, true).Wait();
            // Comes after the day has been finished and saved. If that throws, no event is drawn.
            AnswerEventIfAny();
            break;
        case Move::CloseSeason: SeasonEnd::Close().Wait(); break;
        case Move::AdvanceOffseason:
            ManageRoster();
            Offseason::Advance();
            break;
        case Move::EndOffseason: Offseason::End(); break;
    }
    // Runs what the move has left on the main loop before the next move is chosen.
    MainLoop::RunPending();
}

// The texts are filled whether or not anybody listens, as that draws from the generator.
void Autopilot::AnswerEventIfAny() {
    DataContainer& data = DataContainer::Instance();
    SportWiring& sport = SportWiring::Current();
    const SportsTeam& team = sport.GetCoachTeam();
    const auto event = events.GetRandomEvent(*data.GetPlayer(), *sport.GetSeason(), team, WillEngine::GetInstance());
    if (!event) return;

    const BaseProceduralTextEngine& words = data.ProceduralTextEngine;
    // The answer is drawn before the texts are filled. Changing that order would change what the
    // same state of the generator leads to.
    const int answer = RandomExtension::NextInt(static_cast<int>(event->ListChoices.size()) - 1);
    std::vector<std::string> texts = {event->Title, event->GetTransformedText(words, event->Text, team)};
    // With three choices and answer 1 the marks are "( ) ", "(x) ", "( ) ", and the list ends up
    // with six texts: title, scene, three answers and outcome.
    for (int i = 0; i < std::ssize(event->ListChoices); ++i) {
        texts.push_back((i == answer ? "(x) " : "( ) ") +
                        event->GetTransformedText(words, event->ListChoices[i].Text, team));
    }
    texts.push_back(event->GetOutcomeText(words, answer, team));

    // AnswerRandomEvent gets its own copy of the event. The texts were made before the rewards
    // change the team, and the listener hears of them only when the answer has gone through.
    TorvekEngine::AnswerRandomEvent(*event, answer).Wait();
    if (onRandomEvent) onRandomEvent(texts);
}

void Autopilot::PlayUntil(const std::function<bool(const Season&)>& isReached, int maxSeasons) {
    if (!HasCareer()) Step();

    int seasonsClosed = 0;
    // Tested before each step, so a career that is already there makes no move.
    while (!isReached(*SportWiring::Current().RequireSeason())) {
        // The count goes up only when a season is about to be closed. With maxSeasons 5, four
        // closings are carried out and the fifth throws before it is made.
        if (NextMove() == Move::CloseSeason && ++seasonsClosed >= maxSeasons) {
            throw std::runtime_error("The career never reached the point asked for");
        }
        Step();
    }
}

}  // namespace torvek
