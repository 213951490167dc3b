/*
 * Writes a described struct to JSON text and reads it back, comparing exact text, defaults and
 * error messages. Plant mixes a base, an enum, a vector, optionals and a list, so one round trip
 * covers them together. The describe lists decide which fields take part and in what order.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace Quillmere {
namespace {

enum class Season { Spring, Summer };

struct Named {
    std::string ID;
};
BOOST_DESCRIBE_STRUCT(Named, (), (ID))

struct Stem {
    double Length = -1;
};
BOOST_DESCRIBE_STRUCT(Stem, (), (Length))

struct Plant : Named {
    int Count = 3;
    float Sway = 0.1f;
    Season Blooms = Season::Summer;
    glm::ivec2 Cell{-1, 2};
    std::optional<Stem> Main;
    std::vector<Stem> Others;
    std::optional<std::string> Note;
};
// Naming the base brings ID in, ahead of Plant's own fields.
BOOST_DESCRIBE_STRUCT(Plant, (Named), (Count, Sway, Blooms, Cell, Main, Others, Note))

TEST(Json, WritesFieldsInOrderWithoutNullAndReadsThemBack) {
    Plant plant;
    plant.ID = "a\"b\\\n\té";
    plant.Others = {{2.5}, {120}};

    const std::string text = Json::ToText(plant);
    // Main and Note are empty, yet they are written as a default Stem and an empty string, since
    // no null is written. Reading back fills both, which is why the texts are compared and not the
    // structs.
    EXPECT_EQ(text, R"({"ID":"a\"b\\\n\u0009é","Count":3,"Sway":0.1,"Blooms":1,"Cell":{"x":-1,"y":2},)"
                    R"("Main":{"Length":-1},"Others":[{"Length":2.5},{"Length":120}],"Note":""})");
    EXPECT_EQ(Json::ToText(Json::FromText<Plant>(text, "plant.json")), text);
}

TEST(Json, MissingAndNullKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // Cell gives y alone, so x keeps its default of -1. A null Count is treated like a missing
    // one.
    const auto plant = Json::FromText<Plant>(R"({"Count":null,"Smell":[1],"Cell":{"y":9}})", "plant.json");
    EXPECT_EQ(plant.Count, 3);
    EXPECT_EQ(plant.Cell, glm::ivec2(-1, 9));
    EXPECT_FALSE(plant.Note);
}

TEST(Json, ErrorsNameFileAndLine) {
    // 4000000000 is above the largest 32-bit int, 2147483647, and 1e300 fits a double but not a
    // float. The 100000 brackets have to end in an error, not exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"", "plant.json:1: "},
        {"[]", "plant.json:1: expected an object"},
        {"{\n\"ID\": \"a\",\n,}", "plant.json:3: "},
        {"{\n\"Count\": \"3\"}", "plant.json:2: Count: expected a whole number"},
        {"{\n\n\"Count\": 4000000000\n}", "plant.json:3: Count: 4000000000 is out of range"},
        {"{\"Sway\": 1e300}", "plant.json:1: Sway: the number is too large"},
        {std::string(100000, '['), "plant.json:1: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Json::FromText<Plant>(text, "plant.json"); },
                    testing::ThrowsMessage<FileError>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace Quillmere
