/*
 * Builds a feed post under a fresh random id, renders it as text and passes its fields to the
 * serial visitor.
 */
#include "engine/core/narrative/PersonaMessage.h"

#include <utility>

#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType PersonaMessage::RECORD_TYPE =
    serial::RecordType::Of<PersonaMessage>("TorvekEngine20.Models.PersonaMessage");

// HasKelvarArticle reads the member GamescoreId, as the parameter has been moved from by then;
// this needs GamescoreId declared before it in the class.
PersonaMessage::PersonaMessage(std::string authorId, std::string author, std::string content, std::string gamescoreId,
                               int priority)
    : Id(RandomExtension::GenerateId()),
      AuthorId(std::move(authorId)),
      Author(std::move(author)),
      Content(std::move(content)),
      Priority(priority),
      GamescoreId(std::move(gamescoreId)),
      HasKelvarArticle(!GamescoreId.empty()) {}

std::string PersonaMessage::ToString() const {
    return Id + " from " + Author + " with article: " + (HasKelvarArticle ? "True" : "False") + "/ " + Content;
}

void PersonaMessage::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("AuthorId", AuthorId);
    field("Author", Author);
    field("Content", Content);
    field("Priority", Priority);
    field("GamescoreId", GamescoreId);
    // Stored beside GamescoreId, from which the constructor derived it, so a later change to one
    // does not update the other.
    field("HasKelvarArticle", HasKelvarArticle);
}

}  // namespace torvek
