/*
 * Checks reading and writing JSON and turning doubles into integers, with the weight on errors and
 * extremes. Parsed values remember where they come from, so a wrong type or a missing key found
 * later can still be reported with file and path. The largest cases would overflow the stack or
 * take far too long with a simpler method.
 */
#include "platform/core/Json.h"
#include "platform/core/JsonWriter.h"

#include "platform/PlatformFixtures.h"
#include "platform/core/Numbers.h"

namespace qv {
namespace {

TEST(Json, TellsAbsentFromZeroAndTakesTheLaterOfTwoMembers) {
    const Json json = Json::parse(R"({"zero": 0, "none": null, "id": 1, "id": 7})", "a.json");
    EXPECT_EQ(json.find<int>("zero"), 0);
    // Null counts as absent, unlike zero.
    EXPECT_EQ(json.find<int>("none"), std::nullopt);
    EXPECT_EQ(json.get("missing", 5), 5);
    // A number can be read as text.
    EXPECT_EQ(json.get<std::string>("id"), "7");
}

TEST(Json, AnErrorNamesTheFileAndTheKey) {
    const Json json = Json::parse(R"({"levels": [{"price": 1}, {"price": "much"}]})", "a.json");
    EXPECT_THAT([&] { json["levels"][1].get<int>("price"); },
                throwsNaming("a.json: /levels/1/price must be a number"));
    // For a missing key the path names the object that lacks it; for a wrong type it names the
    // value itself.
    EXPECT_THAT([&] { json["levels"][0].get<int>("time"); },
                throwsNaming(R"(a.json: /levels/0 lacks "time")"));
    EXPECT_THAT([&] { json["levels"][2]; }, throwsNaming("a.json: /levels"));
    EXPECT_THAT([] { Json::parse(R"({"cut": [1,)", "b.json"); }, throwsNaming("b.json"));
}

// Far deeper than the stack would take if the error's path were sought by recursion.
TEST(Json, AnErrorAtAnyDepthIsReportedWithTheEndsOfItsPath) {
    constexpr int DEPTH = 200'000;
    const std::string deep = std::string(DEPTH, '[') + "\"x\"" + std::string(DEPTH, ']');
    const Json json = Json::parse(R"({"a": )" + deep + R"(, "b": "late"})", "a.json");
    // The member b stands after the deep value, so a search for its path has to get past all the
    // nesting.
    EXPECT_THAT([&] { json.get<int>("b"); }, throwsNaming("a.json: /b must be a number"));

    Json inner = json["a"];
    for (int level = 0; level < DEPTH; ++level) {
        inner = inner[0];
    }
    EXPECT_THAT(
        [&] { inner.as<int>(); },
        throwsNaming("a.json: /a/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/...199969 more.../0/0/0/0/0/0/"
                     "0/0/0/0/0/0/0/0/0/0 must be a number"));
}

// A save may hold any number of statistics. Looking each key up among those before it would take
// this many members beyond any time limit.
TEST(JsonWriter, KeepsTheOrderOfAnyNumberOfMembersAndReplacesThemInPlace) {
    constexpr int MEMBERS = 400'000;
    JsonWriter writer;
    std::string expected = R"({"0":"again")";
    for (int key = 0; key < MEMBERS; ++key) {
        writer.number(std::to_string(key), key);
        if (key > 0) {
            expected += ",\"" + std::to_string(key) + "\":" + std::to_string(key);
        }
    }
    // The replacement changes the type from number to text, yet the member keeps its place at the
    // front.
    writer.text("0", "again");
    expected += "}";
    EXPECT_EQ(writer.str(), expected);

    JsonWriter outer;
    outer.parsed("inner", expected).flag("last", true);
    EXPECT_EQ(outer.str(), R"({"inner":)" + expected + R"(,"last":true})");
    // Without its opening brace the text is not JSON, and it is refused when added rather than
    // written out.
    EXPECT_THROW(outer.parsed("broken", expected.substr(1)), std::exception);
}

TEST(Numbers, TruncatingIsSafeForEveryValue) {
    EXPECT_EQ(truncate(-2.9), -2);
    EXPECT_EQ(truncate(NOT_A_NUMBER), 0);
    EXPECT_EQ(truncate(1e300), INT32_MAX);
    // INT64_MAX has no exact double and rounds up to this very value, 2 to the 63rd. A plain cast
    // of it would be undefined, so the limit itself must count as too large.
    EXPECT_EQ(truncate<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(truncate<std::size_t>(-1), 0U);
}

} // namespace
} // namespace qv
