#pragma once

#include "platform/OrderedMap.h"
#include "platform/serial/Serial.h"

// A small zoo whose records use every kind of field between them.
namespace torvek::test {

enum class Diet { Plants, Meat, Anything = 7 };
SERIAL_ENUM(Diet, "Zoo.Diet");

struct Tag : serial::Record {
    SERIAL_RECORD();

    std::string label;
    std::vector<int> marks{1};
};

struct Animal : serial::Record {
    virtual int Legs() const = 0;
    SERIAL_RECORD();

    std::string name;
    Diet diet = Diet::Plants;
    std::shared_ptr<Animal> parent;
};

struct Bird : Animal {
    int Legs() const override { return 2; }
    SERIAL_RECORD();

    float wingspan = 0;
};

struct Cat : Animal {
    int Legs() const override { return 4; }
    SERIAL_RECORD();

    int lives = 9;
};

struct Park : serial::Record {
    SERIAL_RECORD();

    bool isOpen = false;
    std::int64_t visits = 0;
    double budget = 0;
    std::string motto;
    Tag gate;
    std::shared_ptr<Animal> mascot;
    std::vector<std::shared_ptr<Animal>> animals;
    std::vector<Tag> signs;
    std::vector<bool> openDays;
    std::vector<Diet> menus;
    std::vector<std::vector<std::string>> tours;
    std::vector<std::optional<int>> counts;
    std::array<std::array<int, 2>, 2> grid{};
    std::pair<std::string, double> bestSeller;
    OrderedMap<std::string, std::shared_ptr<const Animal>> byKeeper;
    OrderedMap<Diet, std::vector<float>> rations;
    OrderedMap<int, Diet> dietOfPen;
    std::optional<bool> wasInspected;
    std::optional<int> rank = 1;
    std::optional<Diet> special;
    std::optional<std::string> notice;
    std::optional<std::vector<int>> closedPens;
    int secret = 0;
    int shown = 0;
};

std::shared_ptr<Park> SamplePark();

// Checks what no text form can show: classes, and which objects are one and the same.
void ExpectSameSharingAsSample(const Park& park);

// The text with a few seeded changes: bytes overwritten, and spans removed or repeated.
std::string Mutated(std::string text, std::uint32_t seed);

// How many mutations a test tries: `usual`, unless TORVEK_FUZZ_ROUNDS asks for a longer run.
int FuzzRounds(int usual);

}  // namespace torvek::test
