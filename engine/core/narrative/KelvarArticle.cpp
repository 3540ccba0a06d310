/*
 * Builds a newspaper article under a fresh random id and passes its fields to the serial visitor
 * under fixed keys.
 */
#include "engine/core/narrative/KelvarArticle.h"

#include <utility>

#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType KelvarArticle::RECORD_TYPE =
    serial::RecordType::Of<KelvarArticle>("TorvekEngine20.Models.KelvarArticle");

// Id is made here, so an article built by the default constructor has an empty one until its
// fields are filled in.
KelvarArticle::KelvarArticle(std::string authorId, std::string author, std::string title, std::string content,
                             std::string gameScoreId)
    : Id(RandomExtension::GenerateId()),
      AuthorId(std::move(authorId)),
      Author(std::move(author)),
      Title(std::move(title)),
      Content(std::move(content)),
      GameScoreId(std::move(gameScoreId)) {}

void KelvarArticle::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("AuthorId", AuthorId);
    field("Author", Author);
    field("Title", Title);
    field("Content", Content);
    field("GameScoreId", GameScoreId);
}

}  // namespace torvek
