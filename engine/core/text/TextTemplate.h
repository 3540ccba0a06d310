#pragma once

#include <string>
#include <utility>

#include "engine/core/text/Tokens.h"

namespace torvek {

// A template that travels with its values, for a receiver that draws the choice groups itself. A plain string converts
// to one without tokens; a finished text, whose names are already escaped into its markup, is handed over as
// `Verbatim`.
struct TextTemplate {
    TextTemplate(const char* text) : text(text) {}
    TextTemplate(std::string text, Tokens tokens = {}) : text(std::move(text)), tokens(std::move(tokens)) {}

    static TextTemplate Verbatim(std::string finishedText) {
        return {"{0}", Tokens().Add("{0}", MarkupText(std::move(finishedText)))};
    }

    std::string Expand(ChoiceSyntax syntax = {}) const { return tokens.Expand(text, syntax); }

    std::string text;
    Tokens tokens;
};

}  // namespace torvek
