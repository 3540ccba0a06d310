/*
 * Describes the fields of each kind of template to a serial visitor. The derived kinds first pass
 * on the text and type of KelvarSample, then add their own values.
 */
#include "engine/narrative/articles/KelvarSample.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void KelvarSample::Fields(serial::Visitor& field) {
    field("text", text);
    field("type", type);
}

void KelvarConclusionSample::Fields(serial::Visitor& field) {
    // The qualified name is needed: a plain Fields(field) would call this same function and
    // recurse without end.
    KelvarSample::Fields(field);
    field("behind", behind);
}

void KelvarHitSample::Fields(serial::Visitor& field) {
    KelvarSample::Fields(field);
    field("hitsCount", hitsCount);
}

void KelvarKSample::Fields(serial::Visitor& field) {
    KelvarSample::Fields(field);
    field("kCount", kCount);
    field("outs", outs);
}

void KelvarOutSample::Fields(serial::Visitor& field) {
    KelvarSample::Fields(field);
    field("outs", outs);
    field("hits", hits);
}

void KelvarPitcherSample::Fields(serial::Visitor& field) {
    KelvarSample::Fields(field);
    field("performance", performance);
    field("playerRatingCategory", playerRatingCategory);
    field("gameScoreType", gameScoreType);
}

void KelvarInterviewSample::Fields(serial::Visitor& field) {
    KelvarSample::Fields(field);
    // This key begins with a capital, unlike the others here, and changing its case would make it
    // a different key.
    field("CanBeUsedForPersona", CanBeUsedForPersona);
}

}  // namespace torvek
