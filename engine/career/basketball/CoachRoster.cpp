/*
 * Carries out the coach's decisions about single players: training, renaming, releasing, moves to
 * and from the farm team, and the watch list. Operations that can refuse settle this before they
 * change anything, then save and report to analytics where there is something to report. The
 * coach's team is saved with the season, while the farm team has a save of its own, so a change
 * that touches the farm needs both. Nothing is kept here between calls; shared state sits in the
 * singletons.
 */
#include "engine/career/basketball/CoachRoster.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"

namespace torvek::CoachRoster {
namespace {

using namespace AnalyticsConstants;

// Indexed by the numeric value of TrainingType in Train, so the order has to follow that enum, and
// a new type needs an entry here or at() throws.
constexpr std::array TRAINING_ORIGINS{"training_Shooting", "training_Rebounds", "training_Assists", "training_Defense"};

DataContainer& Data() {
    return DataContainer::Instance();
}

IAnalyticsSender& Analytics() {
    return Data().GetAnalyticsSender();
}

BasketballMinorTeam& Farm() {
    return Require(Data().getMinorTeam<BasketballMinorTeam>(), "the farm team");
}

void SaveSeason() {
    BasketballDataContainer::Instance().SaveSeason(false);
}

// The season is saved in either case, because the points are paid by the coach's team. A player
// who is not on that team is taken to be on the farm, which then needs its own save.
void SaveTraining(const BasketballTeam& coachTeam, const BasketballPlayer& player) {
    SaveSeason();
    if (!coachTeam.getPlayerById(player.id)) Data().saveMinorTeam();
}

// The nickname is shown in double quotes; a name holding these is refused, never cut without a word.
bool HoldsForbiddenSigns(std::string_view text) {
    // In this raw string the backslash is a sign of its own, so three are refused: the double
    // quote, the backslash and the slash. "AC/DC" fails for its slash.
    return text.find_first_of(R"("\/)") != std::string_view::npos;
}

// "7" and "00" pass; an empty text, "123" and "-1" do not. Rename can thus convert the text
// without meeting a sign, a space or an overflow.
bool IsJerseyNumber(std::string_view text) {
    return !text.empty() && text.size() <= 2 &&
           std::ranges::all_of(text, [](char sign) { return sign >= '0' && sign <= '9'; });
}

}  // namespace

bool Train(BasketballSeason& season, BasketballTeam& coachTeam, BasketballPlayer& player,
           BasketballPlayer::TrainingType type) {
    // The price is read before the training, since it belongs to the next level and would be
    // another one afterwards. The analytics below report this amount.
    const int price = player.GetNextTrainingLevelPrice(type);
    if (!player.CanTrain(type) || coachTeam.TrainingPoints < price) return false;

    season.TrainPlayer(player, coachTeam, type);
    // The progress passed on is the level that the player has now reached, not a step of one.
    ChallengesEngine::GetInstance().SetProgressToChallengesOfType(
        ChallengeType::TRAIN_PLAYER, static_cast<float>(player.GetTrainingLevel(type)), true);
    Analytics().OnTrainingPointsSpent(price, TRAINING_ORIGINS.at(static_cast<std::size_t>(type)));
    SaveTraining(coachTeam, player);
    Analytics().SendEvent(EVENT_TRAINING_PLAYER);
    if (player.IsLegendary()) Analytics().SendEvent(EVENT_TRAINING_LEGENDARY);
    return true;
}

bool TrainDefense(BasketballTeam& coachTeam, BasketballPlayer& player) {
    const int price = player.GetDefenseTrainingPrice();
    // Points equal to the price are enough: at a price of 30, a team with 30 may train and one
    // with 29 may not.
    if (player.HasTrainedDefense || coachTeam.TrainingPoints < price) return false;

    coachTeam.AddTrainingPoints(-price);
    player.TrainDefense(false);
    SaveTraining(coachTeam, player);
    Analytics().OnTrainingPointsSpent(price, "defense_training");
    Analytics().SendEvent(EVENT_TRAINING_DEFENSE_PLAYER);
    return true;
}

bool Rename(SportsPlayer& player, std::string name, std::string_view jerseyNumber, std::string nickname) {
    if (HoldsForbiddenSigns(name) || HoldsForbiddenSigns(nickname)) return false;
    const int length = StringExtensions::Length(name);
    // The lower limit applies to the name alone, so an empty nickname is allowed. The larger of
    // the two lengths is tested against the upper limit: a name of 5 with a nickname of 17 gives
    // 17 and is refused.
    if (length < MIN_NAME_LENGTH || std::max(length, StringExtensions::Length(nickname)) > MAX_NAME_LENGTH)
        return false;

    player.name = std::move(name);
    player.nickname = std::move(nickname);
    // A text that is no jersey number leaves the old number in place, and the renaming still
    // succeeds.
    if (IsJerseyNumber(jerseyNumber)) player.JerseyNumber = StringExtensions::toInt(jerseyNumber);
    SaveSeason();
    return true;
}

bool Release(BasketballSeason& season, BasketballTeam& coachTeam, std::shared_ptr<BasketballPlayer> player) {
    // RetirePlayer decides whether the player may go; when it says no, nothing is saved.
    if (!season.RetirePlayer(coachTeam, std::move(player), Data().GetPostmanEngine())) return false;
    SaveSeason();
    return true;
}

// A move saves the roster that gains the player first. If the process dies in between he is on both, which
// InterruptedSaves mends; the other way round he would be on neither.
std::optional<std::string_view> SendDown(BasketballTeam& coachTeam, const BasketballPlayer& player) {
    const std::string favoriteId = PlayerGoalsEngine::GetInstance().GetFavoritePlayerId();
    // The favourite's id goes into the check, so that his case is judged with the other grounds,
    // before either roster is touched.
    if (const auto refusal = BasketballMinorTeam::GetSendDownRefusal(coachTeam, player, favoriteId)) return refusal;

    Farm().AddPlayerToMinorTeam(coachTeam, player);
    Data().saveMinorTeam();
    SaveSeason();
    Analytics().SendEvent(EVENT_PLAYER_SEND_MINOR_TEAM);
    return std::nullopt;
}

void CallUp(BasketballTeam& coachTeam, const BasketballPlayer& player) {
    Farm().RecallPlayerFromMinorTeam(coachTeam, player);
    SaveSeason();
    Data().saveMinorTeam();
    Analytics().SendEvent(EVENT_PLAYER_RELEASE_MINOR_TEAM);
}

bool CanBeFavorite(const BasketballTeam& coachTeam, const BasketballPlayer& player) {
    PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
    return coachTeam.getPlayerById(player.id) && player.playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR &&
           player.GetGeneralTrainingLevel() >= GameConsts::TRAINING_MAX_LEVEL &&
           (goals.GetFavoritePlayerId() == player.id || !goals.HasFavoritePlayer(coachTeam.Roster()));
}

bool IsWatched(const SportsPlayer& player) {
    return ListExtensions::Contains(Data().GetWatchList(), player.id);
}

void ToggleWatched(const SportsPlayer& player) {
    // The number of erased entries tells whether he was watched. Every copy of the id goes, and it
    // is added only if there was none, so a toggle never leaves duplicates.
    const bool wasWatched = std::erase(Data().GetWatchList(), player.id) > 0;
    if (!wasWatched) Data().GetWatchList().push_back(player.id);
    Analytics().SendEvent(wasWatched ? EVENT_WATCH_LIST_REMOVE : EVENT_WATCH_LIST_ADD);
    Data().SaveWatchList();
}

}  // namespace torvek::CoachRoster
