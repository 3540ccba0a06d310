/*
 * Runs a whole game between two teams without any user input. The JSON work is handed to
 * RunOnWorker and RunWithCareer, while Play loops through the game in the calling thread until it
 * is finished. PlayAgainst chains the two, reading the opponent first and playing only if there is
 * one.
 */
#include "ui/online/base/MpMatch.h"

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/remote/RemoteTeam.h"
#include "platform/CareerLoan.h"

namespace torvek::MpMatch {

GameScoreArgs Result::ToGameScoreArgs() const {
    return {.MpGameScore = gameScore, .MpTeam = visitorTeam, .MpHomeTeam = homeTeam, .HasJustEnded = true};
}

Task<std::string> WriteTeam(std::shared_ptr<const BasketballTeam> team) {
    // The captured pointer keeps the team alive until the worker has written it.
    return RunOnWorker([team] { return JsonConverter::ToJson(*team); });
}

Task<std::shared_ptr<BasketballTeam>> ReadOpponentTeam(std::string teamAsJson, std::string ownTeamId) {
    // the ids of a team's records are drawn as it is read
    return RunWithCareer(
        [json = std::move(teamAsJson), id = std::move(ownTeamId)] { return RemoteTeam::Read(json, id); });
}

Result Play(const BasketballTeam& coachTeam, std::shared_ptr<BasketballTeam> opponent, bool isMpMode) {
    // Writing the team to JSON and reading it back gives a deep copy, so changes made by the game
    // do not reach the coach's players. The opponent is not copied: the object passed in is the
    // one that plays and that the result carries.
    auto home =
        std::make_shared<BasketballTeam>(JsonConverter::FromJson<BasketballTeam>(JsonConverter::ToJson(coachTeam)));
    BasketballGame game(home, opponent, false, isMpMode);
    if (!isMpMode) game.CoachTeamId = coachTeam.id;
    while (!game.IsFinished) game.playNextAction(nullptr);

    Result result{.homeTeam = home, .visitorTeam = opponent, .gameScore = std::make_shared<BasketballGameScore>()};
    result.gameScore->initFromGame(&game);
    result.homeScore = game.HomeTeamScore;
    result.visitorScore = game.VisitorTeamScore;
    return result;
}

Task<std::optional<Result>> PlayAgainst(std::shared_ptr<const BasketballTeam> coachTeam, std::string opponentTeamAsJson,
                                        bool isMpMode) {
    auto reading = ReadOpponentTeam(std::move(opponentTeamAsJson), coachTeam->id);
    const auto opponentTeam = co_await reading;
    if (!opponentTeam) co_return std::nullopt;
    co_return Play(*coachTeam, opponentTeam, isMpMode);
}

}  // namespace torvek::MpMatch
