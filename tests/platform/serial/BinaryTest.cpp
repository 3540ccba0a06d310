/*
 * Round-trips sample graphs through ToBinary and FromBinary, then feeds the reader streams that
 * are altered, cut short, built by hand or written elsewhere. Two outcomes are kept apart:
 * WrongTypeError for a sound stream whose root is of another type, and FormatError for damage.
 * Replaced and Reference make the small edits, BeginArrayStream starts the hand-made streams, and
 * ExpectDamaged judges the result.
 */
#include <fstream>
#include <iterator>
#include <limits>

#include <gmock/gmock.h>

#include "platform/serial/Nesting.h"
#include "platform/serial/binary/Output.h"
#include "tests/platform/serial/Samples.h"
#include "tests/support/Fixtures.h"

namespace torvek::test {
namespace {

using namespace serial;
using testing::ElementsAre;
using AnimalPointer = std::shared_ptr<Animal>;
using Texts = std::vector<std::string>;

enum class Unnamed { Only };

struct JsonStruct {
    void Fields(Visitor&) {}
};

template <class T>
T Reloaded(const T& root) {
    return FromBinary<T>(ToBinary(root));
}

// Changes the first match. If the pattern is not found, replace throws std::out_of_range, so a
// test whose pattern no longer occurs fails instead of checking unaltered bytes.
std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

// Gives the bytes of one reference record, to be searched for or put in place of another.
std::string Reference(std::int32_t id) {
    nrbf::Output out;
    out.Put(nrbf::Tag::MemberReference, id);
    return std::move(out).Take();
}

// A stream whose root, of id 1, is an array of that many objects.
nrbf::Output BeginArrayStream(std::int32_t length) {
    nrbf::Output out;
    out.Put(nrbf::Tag::SerializedStreamHeader, 1, -1, nrbf::MAJOR_VERSION, nrbf::MINOR_VERSION);
    out.Put(nrbf::Tag::ArraySingleObject, 1, length);
    return out;
}

// Passes when loading throws a FormatError that is not a WrongTypeError. The handler for
// WrongTypeError stands first so that a wrong root is not taken for damage.
template <class T>
void ExpectDamaged(const std::string& bytes) {
    try {
        FromBinary<T>(bytes);
        ADD_FAILURE() << "Loaded " << bytes.size() << " bytes";
    } catch (const WrongTypeError& error) {
        ADD_FAILURE() << error.what();
    } catch (const FormatError&) {
    }
}

// Each animal is the parent of the next.
std::vector<AnimalPointer> Lineage(int generations) {
    std::vector<AnimalPointer> animals;
    for (int i = 0; i < generations; ++i) {
        animals.push_back(std::make_shared<Cat>());
        if (i > 0) animals[i]->parent = animals[i - 1];
    }
    return animals;
}

TEST(Binary, AGraphOfEveryKindOfFieldSurvives) {
    const auto park = SamplePark();
    // The format stores text lengths seven bits to a byte; 20,000 is above 16,383 and so needs
    // three bytes.
    park->motto = std::string(20'000, 'x');
    park->shown = 3;
    const std::string bytes = ToBinary(park);
    // Loads through the base type, so the concrete class must come from the stream.
    const auto loaded = std::dynamic_pointer_cast<Park>(FromBinary<std::shared_ptr<Record>>(bytes));

    // The park was saved with 3 here; the loaded one is not expected to bring that value along.
    park->shown = 0;
    EXPECT_EQ(ToJson(loaded), ToJson(park));
    EXPECT_EQ(loaded->secret, 42);
    ExpectSameSharingAsSample(*loaded);
    for (const char* once : {"Mirla", "<Lives>k__BackingField"}) {
        EXPECT_NE(bytes.find(once), std::string::npos);
        // First and last match coincide, so the text is stored once, however often the graph uses
        // it.
        EXPECT_EQ(bytes.find(once), bytes.rfind(once));
    }
}

TEST(Binary, PlainValuesAndCollectionsCanBeRoots) {
    EXPECT_EQ(Reloaded(-5), -5);
    EXPECT_EQ(Reloaded(true), true);
    EXPECT_EQ(Reloaded(std::string("slot")), "slot");
    EXPECT_THAT(Reloaded(Texts{"a", "b"}), ElementsAre("a", "b"));
    const OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}};
    EXPECT_EQ(Reloaded(map), map);
    EXPECT_EQ(FromBinary<std::optional<int>>(ToBinary(7)), 7);
}

TEST(Binary, ARootOfAnotherTypeIsToldFromDamage) {
    EXPECT_THROW(FromBinary<bool>(ToBinary(1)), WrongTypeError);
    EXPECT_THROW(FromBinary<std::string>(ToBinary(Tag())), WrongTypeError);
    EXPECT_THROW(FromBinary<AnimalPointer>(ToBinary(Tag())), WrongTypeError);
    EXPECT_THROW(FromBinary<Cat>(ToBinary(Bird())), WrongTypeError);
    EXPECT_THROW(FromBinary<std::shared_ptr<Record>>(ToBinary(Texts{})), WrongTypeError);
    EXPECT_THROW(FromBinary<std::vector<Tag>>(ToBinary(Texts{"a"})), WrongTypeError);

    // Both names have seven letters, so the length byte stays right and only the class becomes
    // unknown.
    ExpectDamaged<AnimalPointer>(Replaced(ToBinary(Cat()), "Zoo.Cat", "Zoo.Cow"));
    // The length byte changes with the name: 8 for Zoo.Bird, 10 for Zoo.Animal.
    ExpectDamaged<AnimalPointer>(Replaced(ToBinary(Bird()), "\x08Zoo.Bird", "\x0aZoo.Animal"));
    // Points the only element back at the array that contains it.
    ExpectDamaged<std::vector<Tag>>(Replaced(ToBinary(std::vector<Tag>(1)), Reference(4), Reference(1)));
}

// Wherever it stands: a member, an array of primitives, a boxed value, the root. The bytes alone show it.
TEST(Binary, ANumberThatIsNotFiniteIsDamage) {
    for (const double number : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(number);
        const auto bird = std::make_shared<Bird>();
        bird->wingspan = static_cast<float>(number);
        Park withBudget;
        withBudget.budget = number;
        Park withRations;
        // The first number is finite, so a check that stops at the first element would miss the
        // second.
        withRations.rations[Diet::Meat] = {1.5F, static_cast<float>(number)};
        Park withBestSeller;
        withBestSeller.bestSeller.second = number;
        for (const std::string& bytes : {ToBinary(withBudget), ToBinary(withRations), ToBinary(withBestSeller)}) {
            ExpectDamaged<Park>(bytes);
            EXPECT_FALSE(HoldsKnownClassesOnly(bytes));
        }
        ExpectDamaged<AnimalPointer>(ToBinary(bird));
        ExpectDamaged<double>(ToBinary(number));
    }
    // Large finite numbers must still load, up to the greatest double.
    EXPECT_EQ(Reloaded(-1e12), -1e12);
    EXPECT_EQ(Reloaded(std::numeric_limits<double>::max()), std::numeric_limits<double>::max());
}

// ForeignPark.binary was written by another implementation, from ForeignPark.cs. It has members that we lack and
// lacks some of ours, spells properties the other way round, and has spare room in its lists.
TEST(Binary, ReadsAStreamOfAnotherWriter) {
    std::ifstream file(FixturePath("platform/serial/ForeignPark.binary"), std::ios::binary);
    // The streambuf iterator takes raw bytes; a formatted one would skip those that look like
    // white space.
    const auto park = FromBinary<Park>(std::string(std::istreambuf_iterator<char>(file), {}));

    ExpectSameSharingAsSample(park);
    EXPECT_EQ(ToJson(park.animals[0]), R"({"name":"Mirla","diet":1,"parent":null,"Lives":3})");
    EXPECT_EQ(ToJson(park.animals[1]), R"({"name":"Zoë","diet":0,"parent":null,"wingspan":0.1})");
    EXPECT_TRUE(park.isOpen);
    EXPECT_EQ(park.budget, 12);
    EXPECT_EQ(park.motto, "Mirla");
    EXPECT_EQ(ToJson(park.gate), R"({"label":"","marks":[]})");
    EXPECT_EQ(ToJson(park.counts), "[null,null,6]");
    EXPECT_EQ(ToJson(park.grid), "[[1,2],[3,4]]");
    EXPECT_EQ(ToJson(park.bestSeller), R"({"Item1":"Ice","Item2":2.0})");
    EXPECT_EQ(ToJson(park.rations), R"({"1":[1.5]})");
    EXPECT_TRUE(park.dietOfPen.empty());
    EXPECT_EQ(park.wasInspected, false);
    EXPECT_EQ(park.special, Diet::Anything);
    EXPECT_EQ(park.rank, 1);
}

TEST(Binary, WhatHasNoRecordedNameCannotBeSaved) {
    EXPECT_THROW(ToBinary(JsonStruct()), std::logic_error);
    // The vector is empty, but it is refused all the same: the name of its element type is what
    // cannot be recorded.
    EXPECT_THROW(ToBinary(std::vector<std::shared_ptr<JsonStruct>>()), std::logic_error);
    EXPECT_THROW(ToBinary(std::vector<Unnamed>()), std::logic_error);
}

TEST(Binary, CyclesAreRefusedEverywhere) {
    const auto animals = Lineage(2);
    // Reference 5 leads to the parent; turned into 1 it makes the root its own parent.
    ExpectDamaged<AnimalPointer>(Replaced(ToBinary(animals[1]), Reference(5), Reference(1)));

    animals[0]->parent = animals[1];
    EXPECT_THROW(ToBinary(animals), FormatError);
    EXPECT_THROW(ToJson(animals), FormatError);
    EXPECT_THROW(DeepCopy(animals), FormatError);
    // Opens the ring again, because shared pointers that own each other are never freed.
    animals[0]->parent.reset();
}

TEST(Binary, WhatIsTooDeepToLoadIsNotSaved) {
    EXPECT_NO_THROW(Reloaded(Lineage(Nesting::MAX_DEPTH).back()));
    EXPECT_THROW(ToBinary(Lineage(Nesting::MAX_DEPTH + 1).back()), FormatError);
    // Each parent stands before its child here, so a writer going through the array would meet
    // every parent already written. The depth must be counted even so.
    EXPECT_THROW(ToBinary(Lineage(Nesting::MAX_DEPTH + 1)), FormatError);
}

TEST(Binary, ASmallStreamCannotUnfoldIntoALargeGraph) {
    constexpr std::int32_t MANY = 5000;
    const auto finished = [](nrbf::Output& out) {
        out.Put(nrbf::Tag::MessageEnd);
        return std::move(out).Take();
    };

    // One short record claims 2,147,483,647 nulls, matching the array's length, so the counts
    // agree and size alone must be the reason to refuse.
    auto nulls = BeginArrayStream(INT32_MAX);
    nulls.Put(nrbf::Tag::ObjectNullMultiple, INT32_MAX);
    ExpectDamaged<Texts>(finished(nulls));

    // The references come before the string they name. Copied into each element, its 5,000
    // characters would become 25,000,000, from a stream of about 30,000 bytes.
    auto echoes = BeginArrayStream(MANY);
    for (int i = 0; i < MANY; ++i) echoes.Put(nrbf::Tag::MemberReference, 2);
    echoes.Put(nrbf::Tag::BinaryObjectString, 2);
    echoes.PutText(std::string(MANY, 'x'));
    ExpectDamaged<Texts>(finished(echoes));

    auto nested = BeginArrayStream(1);
    // Ids 2 to 499,999 each open an array within the one before; a reader that recursed without a
    // limit would run out of stack.
    for (int id = 2; id < 100 * MANY; ++id) nested.Put(nrbf::Tag::ArraySingleObject, id, 1);
    ExpectDamaged<Texts>(finished(nested));
}

TEST(Binary, EveryTruncationIsRefused) {
    const std::string bytes = ToBinary(SamplePark());
    // Goes from the empty stream to one that lacks just its last byte.
    for (std::size_t length = 0; length < bytes.size(); ++length) ExpectDamaged<Park>(bytes.substr(0, length));
}

TEST(Binary, MutatedSavesLoadOrAreRefused) {
    const int ROUNDS = FuzzRounds(100'000);
    const std::string bytes = ToBinary(SamplePark());
    int refused = 0;
    for (int seed = 1; seed <= ROUNDS; ++seed) {
        try {
            // A FormatError counts as a refusal; an exception of an unrelated type leaves the loop
            // and fails the test.
            FromBinary<std::shared_ptr<Park>>(Mutated(bytes, seed));
        } catch (const FormatError&) {
            ++refused;
        }
    }
    // Both outcomes must occur: with no refusals the mutations would be harmless, and with nothing
    // but refusals no altered graph would ever have been loaded.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, ROUNDS);
}

}  // namespace
}  // namespace torvek::test
