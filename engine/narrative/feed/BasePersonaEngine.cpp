/*
 * Keeps the feed of posts in memory, stores it through the data saver, and draws reporters,
 * nicknames and mound-visit lines from the persona data. Both addGenericMessage overloads turn a
 * template into finished text and hand it to Append, which reads the saved feed first if that has
 * not happened yet. The isLoaded flag ties Load, Append, SaveMessages and ClearMessages together:
 * it tells whether the list in memory may replace the saved one. Init has to run before anything
 * is drawn, as it fills personaData.
 */
#include "engine/narrative/feed/BasePersonaEngine.h"

#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/narrative/text/DrawTemplate.h"

namespace torvek {
namespace {

constexpr bool IN_SLOT = true;
constexpr int SPENT_BELOW_ENERGY = 25;
constexpr int TIRED_BELOW_ENERGY = 50;
constexpr int LOW_BELOW_MORALE = 25;

IDataSaver& Saver() {
    return DataContainer::Instance().GetDataSaver();
}

int EnergyLevelOf(const SportsPlayer& player) {
    // Both limits are exclusive: energy 24 is spent, 25 is tired and 50 is already fresh.
    if (player.energy < SPENT_BELOW_ENERGY) return PersonaMoundVisitMessage::ENERGY_SPENT;
    return player.energy < TIRED_BELOW_ENERGY ? PersonaMoundVisitMessage::ENERGY_TIRED
                                              : PersonaMoundVisitMessage::ENERGY_FRESH;
}

int MoraleLevelOf(const SportsPlayer& player) {
    return player.morale < LOW_BELOW_MORALE ? PersonaMoundVisitMessage::MORALE_LOW
                                            : PersonaMoundVisitMessage::MORALE_FINE;
}

}  // namespace

void BasePersonaEngine::Init() {
    personaData = JsonConverter::FromResFile<PersonaData>(PersonaData::RESOURCE);
}

std::vector<PersonaMessage> BasePersonaEngine::GetListMessages() {
    if (listMessages.empty()) Load();
    return listMessages;
}

void BasePersonaEngine::addGenericMessage(const PersonaCommentator& commentator, const TextTemplate& content,
                                          bool shouldSave, int priority, const std::string& gameScoreId) {
    // Expanding here settles the template's choices, so the feed holds finished text.
    Append({std::to_string(commentator.id), commentator.name, content.Expand(), gameScoreId, priority}, shouldSave);
}

void BasePersonaEngine::addGenericMessage(const std::string& fanName, const TextTemplate& content, bool shouldSave,
                                          int priority, const std::string& fanId) {
    // A fan without an id is filed under the name instead.
    Append({fanId.empty() ? fanName : fanId, fanName, content.Expand(), {}, priority}, shouldSave);
}

void BasePersonaEngine::SaveMessages() {
    // Without this, a list that was not loaded yet would overwrite the saved feed with nothing.
    if (!isLoaded) Load();
    Saver().Save(PREFS_PERSONA, listMessages, IN_SLOT);
}

void BasePersonaEngine::ClearMessages() {
    listMessages.clear();
    // Marks the empty list as current, so the next Append does not bring the saved posts back.
    isLoaded = true;
}

void BasePersonaEngine::Load() {
    using Feed = std::vector<PersonaMessage>;
    listMessages = Saver().Load<Feed>(PREFS_PERSONA, IN_SLOT).value_or(Feed());
    isLoaded = true;
}

void BasePersonaEngine::Append(PersonaMessage message, bool shouldSave) {
    if (!isLoaded) Load();
    listMessages.push_back(std::move(message));
    // The list grows by one post per call, so one erase is enough: the 25th post pushes out the
    // oldest, at the front.
    if (std::ssize(listMessages) > MAX_PERSONA_MESSAGES) listMessages.erase(listMessages.begin());
    // This writes the whole list, including earlier posts that were added without saving.
    if (shouldSave) SaveMessages();
}

PersonaCommentator BasePersonaEngine::getRandomReporter() {
    return ListExtensions::Sample(personaData.listJournalists);
}

NicknameResult BasePersonaEngine::getNicknameForPlayer(const SportsPlayer& player) {
    const auto suitsPlayer = [&player](const PersonaNicknameCategory& category) {
        return category.id == PersonaNicknameCategory::ANY_PERSONALITY || category.id == player.personality;
    };
    const auto* category = DrawTemplate(personaData.listNicknameCategories, "nickname category", suitsPlayer);
    // The nickname comes from the chosen category alone; if either draw finds nothing, the result
    // is an empty NicknameResult.
    const auto* nickname = category ? DrawTemplate(category->listNicknames, "nickname") : nullptr;
    return nickname ? NicknameResult{*nickname, *category} : NicknameResult{};
}

std::string BasePersonaEngine::GetMoundVisitMessage(const SportsPlayer& player) {
    const auto fitsPlayer = [&player](const PersonaMoundVisitMessage& line) {
        // Both levels have to match: energy 40 with morale 20 takes lines marked ENERGY_TIRED and
        // MORALE_LOW.
        return line.energyLevel == EnergyLevelOf(player) && line.moraleLevel == MoraleLevelOf(player);
    };
    const auto* line = DrawTemplate(personaData.listMoundVisitMessages, "mound-visit line", fitsPlayer);
    return line ? line->message : "";
}

}  // namespace torvek
