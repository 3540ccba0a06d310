/*
 * Defines the zoo records' fields, builds the one sample graph that the serialization tests share,
 * and makes damaged texts for fuzzing. A record's Fields method lists its members to whatever
 * visitor comes, and the order of the calls is the order of the JSON keys. SamplePark and
 * ExpectSameSharingAsSample belong together: the second checks by index the sharing that the first
 * sets up, so change them as a pair.
 */
#include "tests/platform/serial/Samples.h"

#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "platform/serial/JsonDefault.h"

namespace torvek::test {

const serial::RecordType Tag::RECORD_TYPE = serial::RecordType::Of<Tag>("Zoo.Tag");
const serial::RecordType Animal::RECORD_TYPE = serial::RecordType::Of<Animal>("Zoo.Animal");
const serial::RecordType Bird::RECORD_TYPE = serial::RecordType::Of<Bird>("Zoo.Bird");
const serial::RecordType Cat::RECORD_TYPE = serial::RecordType::Of<Cat>("Zoo.Cat");
const serial::RecordType Park::RECORD_TYPE = serial::RecordType::Of<Park>("Zoo.Park");
// Animal is abstract and its JSON names no class, so reading one needs a concrete class to make.
// Constants in one file are initialized in the order written, which puts this after the record
// types above.
const auto ANIMALS_IN_JSON = serial::JsonDefault::Of<Animal, Cat>();

void Tag::Fields(serial::Visitor& field) {
    field("label", label);
    field("marks", marks);
}

void Animal::Fields(serial::Visitor& field) {
    field("name", name);
    field("diet", diet);
    field("parent", parent);
}

void Bird::Fields(serial::Visitor& field) {
    // The base's fields come first, so name, diet and parent precede a subclass's own.
    Animal::Fields(field);
    field("wingspan", wingspan);
}

void Cat::Fields(serial::Visitor& field) {
    Animal::Fields(field);
    field.Property("Lives", lives);
}

void Park::Fields(serial::Visitor& field) {
    field("isOpen", isOpen);
    field("visits", visits);
    field("budget", budget);
    // The JSON key is "slogan"; "motto" does not appear there.
    field.Renamed("motto", "slogan", motto);
    field("gate", gate);
    field("mascot", mascot);
    field("animals", animals);
    field("signs", signs);
    field("openDays", openDays);
    field("menus", menus);
    field("tours", tours);
    field("counts", counts);
    field("grid", grid);
    field("bestSeller", bestSeller);
    field("byKeeper", byKeeper);
    field("rations", rations);
    field("dietOfPen", dietOfPen);
    field("wasInspected", wasInspected);
    field("rank", rank);
    field("special", special);
    field("notice", notice);
    field("closedPens", closedPens);
    // Absent from JSON, yet DeepCopy has to carry it over.
    field.SaveOnly("secret", secret);
    field.JsonOnly("shown", shown);
}

// Mother, kitten and bird are each reachable by more than one path, so a copy that duplicated a
// shared object would be noticed.
std::shared_ptr<Park> SamplePark() {
    const auto mother = std::make_shared<Cat>();
    mother->name = "Mirla";
    mother->diet = Diet::Meat;
    mother->lives = 3;
    const auto kitten = std::make_shared<Cat>();
    kitten->name = "Pim";
    kitten->parent = mother;
    const auto bird = std::make_shared<Bird>();
    bird->name = "Zoë";
    bird->wingspan = 0.1f;

    const auto park = std::make_shared<Park>();
    park->isOpen = true;
    park->visits = 9'007'199'254'740'993;
    park->budget = -12.5;
    park->motto = "Come \"in\"";
    park->gate.label = "North";
    // Clears the 1 that a new Tag starts with.
    park->gate.marks = {};
    park->mascot = kitten;
    park->animals = {mother, bird, nullptr, kitten};
    park->signs.resize(1);
    park->signs[0].marks = {4, 5};
    park->openDays = {true, false, true};
    park->menus = {Diet::Anything, Diet::Meat};
    park->tours = {{"a", ""}, {}};
    park->counts = {std::nullopt, 6};
    park->grid = {{{1, 2}, {3, 4}}};
    park->bestSeller = {"Ice", 2};
    // Neither these keys nor those of dietOfPen are in sorted order, so a map that sorted them
    // would change the JSON.
    park->byKeeper = {{"Wen", bird}, {"Abe", mother}};
    park->rations = {{Diet::Meat, {1.5f}}};
    park->dietOfPen = {{9, Diet::Meat}, {-2, Diet::Plants}};
    park->wasInspected = false;
    // A new Park has rank 1, so an empty rank shows that null is really written and read.
    park->rank.reset();
    park->special = Diet::Anything;
    // An optional that holds an empty list is written as [], while the unset notice becomes null.
    park->closedPens.emplace();
    park->secret = 42;
    return park;
}

void ExpectSameSharingAsSample(const Park& park) {
    // A failed ASSERT leaves this function before the indexes below are used, but the calling test
    // goes on.
    ASSERT_EQ(park.animals.size(), 4u);
    EXPECT_EQ(park.mascot, park.animals[3]);
    EXPECT_EQ(park.mascot->parent, park.animals[0]);
    EXPECT_EQ(park.byKeeper.at("Wen"), park.animals[1]);
    EXPECT_EQ(park.animals[0]->Legs(), 4);
    EXPECT_EQ(park.animals[1]->Legs(), 2);
}

std::string Mutated(std::string text, std::uint32_t seed) {
    constexpr std::size_t MAX_CHANGES = 3;
    constexpr std::size_t MAX_SPAN = 24;
    constexpr std::size_t SMALL_BYTES = 20;  // record types, small ids and lengths
    // The product wraps at 2^32 and spreads neighbouring seeds apart: 1 gives 2654435761, 2 gives
    // 1013904226. A seed gives the same changes on each run.
    std::minstd_rand random(seed * 2'654'435'761u);
    // The emptiness check matters after an erase, as the remainders below would divide by zero.
    for (std::size_t changes = 1 + random() % MAX_CHANGES; changes > 0 && !text.empty(); --changes) {
        const std::size_t at = random() % text.size();
        const std::size_t other = random() % text.size();
        const std::size_t span = 1 + random() % MAX_SPAN;
        switch (random() % 6) {
            case 0: text[at] = static_cast<char>(random()); break;
            case 1: text[at] = static_cast<char>(random() % SMALL_BYTES); break;
            case 2: text[at] = text[other]; break;
            // Within three bytes of the end fewer than four are replaced, so the text grows.
            case 3: text.replace(at, 4, "\xff\xff\xff\x7f"); break;
            case 4: text.erase(at, span); break;
            default: text.insert(at, text.substr(other, span)); break;
        }
    }
    return text;
}

int FuzzRounds(int usual) {
    const char* asked = std::getenv("TORVEK_FUZZ_ROUNDS");
    // atoi gives 0 for text that is no number, so "abc", "0" and "-5" all fall back to the usual
    // count.
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : usual;
}

}  // namespace torvek::test
