/*
 * Pins the stored form of the narrative records and the borrowing behaviour of RefList. Each
 * record goes through binary and back before it is compared as JSON, so a renamed, reordered or
 * lost field shows up as a changed string. RefList is checked by address, which a copied element
 * would not match.
 */
#include <gmock/gmock.h>

#include "engine/core/narrative/KelvarArticle.h"
#include "engine/core/narrative/PersonaMessage.h"
#include "engine/core/narrative/PostmanMessage.h"
#include "engine/core/narrative/RefList.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

// The record as JSON after a save and a load, which shows its fields' names, order and values.
template <class T>
std::string Stored(const T& record) {
    return serial::ToJson(serial::FromBinary<std::shared_ptr<T>>(serial::ToBinary(record)));
}

TEST(NarrativeRecords, KeepTheirStoredForm) {
    PostmanMessage mail("1", "Cho", "Hi", "Body", "Draft", "p", "t", false);
    // Called before storing, so that IsRead has to come back as true although the constructor was
    // given false.
    mail.SetHasReadIt();
    EXPECT_EQ(Stored(mail), R"({"id":"1","sender":"Cho","subject":"Hi","body":"Body","tag":"Draft","tagId":"p",)"
                            R"("senderTeamId":"t","IsRead":true,"IsNews":false})");

    const PersonaMessage post("7", "Cho", "Text", "link", 10);
    // The constructor takes no id for the post itself, so the expected text borrows the one the
    // object holds.
    EXPECT_EQ(Stored(post), R"({"Id":")" + post.Id +
                                R"(","AuthorId":"7","Author":"Cho","Content":"Text","Priority":10,)"
                                R"("GamescoreId":"link","HasKelvarArticle":true})");

    const KelvarArticle article("j7", "Cho", "Head", "Text", "link");
    EXPECT_EQ(Stored(article), R"({"Id":")" + article.Id +
                                   R"(","AuthorId":"j7","Author":"Cho","Title":"Head",)"
                                   R"("Content":"Text","GameScoreId":"link"})");
}

TEST(NarrativeRecords, APostWithoutALinkAnnouncesNoArticle) {
    const PersonaMessage post("f", "Cho", "Text", "", 0);
    EXPECT_EQ(post.ToString(), post.Id + " from Cho with article: False/ Text");
}

TEST(RefList, BorrowsFromListsOfDerivedObjectsAndRefusesAMissingOne) {
    const std::vector<PostmanMessage> values(2);
    EXPECT_THAT(RefList<serial::Record>(values), testing::ElementsAre(&values[0], &values[1]));
    // The order given is kept, even when it differs from the order in memory.
    EXPECT_THAT((RefList<serial::Record>{values[1], values[0]}), testing::ElementsAre(&values[1], &values[0]));

    std::vector pointers = {std::make_shared<PostmanMessage>()};
    EXPECT_THAT(RefList<serial::Record>(pointers), testing::ElementsAre(pointers[0].get()));
    // Adds a null pointer, which the list must refuse when it is built rather than hand out later.
    pointers.emplace_back();
    EXPECT_THROW(RefList<serial::Record>{pointers}, std::invalid_argument);
}

}  // namespace
}  // namespace torvek
