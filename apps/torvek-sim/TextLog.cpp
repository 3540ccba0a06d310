/*
 * Gathers the texts that a career has gained since the last look and sends them, one a line, to a
 * file, a signature or both. TakeNewTexts goes through the mails and then the posts, each followed
 * by the article it links, and the set of seen ids keeps a text from being taken twice.
 */
#include "apps/torvek-sim/TextLog.h"

#include <algorithm>
#include <stdexcept>

#include "apps/torvek-sim/Signature.h"
#include "engine/core/DataContainer.h"
#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"

namespace torvek {
namespace {

// A line break within a text becomes a space, so that one text stays one line.
std::string Line(std::string text) {
    std::ranges::replace_if(
        text, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    return text + '\n';
}

}  // namespace

TextLog::TextLog(const std::optional<std::filesystem::path>& file, Signature* signature)
    : path(file), signature(signature) {
    // A file that cannot be opened shows only at the first AppendNewTexts, whose flush then fails.
    if (path) out.open(*path, std::ios::app);
    // The result is dropped: this pass only marks the texts already there as seen.
    TakeNewTexts();
}

void TextLog::AppendNewTexts() {
    Append(TakeNewTexts());
    if (path && !(out << std::flush)) throw std::runtime_error("Cannot write " + path->string());
}

void TextLog::AppendEvent(const std::vector<std::string>& texts) {
    std::string line = "Event";
    for (const std::string& text : texts) line += " | " + text;
    Append(Line(line));
}

void TextLog::Append(const std::string& lines) {
    if (path) out << lines;
    if (signature) signature->Add(lines);
}

std::string TextLog::TakeNewTexts() {
    DataContainer& data = DataContainer::Instance();
    std::string lines;
    for (const PostmanMessage& mail : data.GetPostmanEngine().GetListAllMessages()) {
        // The prefix keeps a mail and a post with the same id apart.
        if (!IsNew("mail " + mail.id)) continue;
        lines += Line("Mail | " + mail.sender + " | " + mail.subject + " | " + mail.body);
        lines += TakeArticle(mail.tagId);
    }
    for (const PersonaMessage& post : data.GetPersonaEngine().GetListMessages()) {
        if (!IsNew("post " + post.Id)) continue;
        lines += Line("Post | " + post.Author + " | " + post.Content);
        lines += TakeArticle(post.GamescoreId);
    }
    return lines;
}

// Articles are not listed anywhere: a reader too gets to them through the mail or the post that links them.
std::string TextLog::TakeArticle(const std::string& linkId) {
    // An article linked twice is written once, after the first link. Its id is marked even when no
    // article is found, so it is not looked for again.
    if (linkId.empty() || !IsNew("article " + linkId)) return {};
    const auto article = DataContainer::Instance().GetKelvarEngine().GetArticleById(linkId);
    return article ? Line("Article | " + article->Author + " | " + article->Title + " | " + article->Content) : "";
}

}  // namespace torvek
