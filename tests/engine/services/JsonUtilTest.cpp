/*
 * Feeds JsonUtil text and documents at the edges of what it takes and checks both its answers and
 * what it logs. The fixture routes log lines above Info into a vector, so a test can count the
 * warnings a call caused. The tests go from parsing under limits, through typed reads that fall
 * back to the caller's default, to writing a document and parsing it back.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/services/JsonUtil.h"

using engine::JsonLimits;
using engine::JsonUtil;
using engine::Log;
using engine::LogLevel;
using engine::Vec3;
using nlohmann::json;

namespace {

// Nested(2, "[", "]") gives "[[1]]": the brackets repeat depth times on each side of inner. A
// depth of 0 or less leaves inner alone.
std::string Nested(int depth, const char* open, const char* close, const char* inner = "1") {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

struct JsonUtilTest : ::testing::Test {
    std::vector<std::string> warnings;
    void SetUp() override {
        // The sink captures this, so TearDown has to take it out before the fixture is destroyed.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) warnings.emplace_back(line);
        });
    }
    void TearDown() override { Log::SetSink({}); }
};

TEST_F(JsonUtilTest, ParseEnforcesLimits) {
    JsonLimits small;
    small.maxBytes = 20;
    small.maxDepth = 2;
    small.maxArrayLength = 3;
    struct Case {
        const char* name;
        std::string text;
        JsonLimits limits;
        bool isAccepted;
    };
    // An empty {} keeps the defaults of JsonLimits, and the rows with 64 and 65 levels pin the
    // default depth from both sides. The small limits work per array, not in total:
    // "[[1,2,3],[4]]" holds four numbers but no array longer than 3. Blanks count towards the
    // size: "[1, 2, 3]" is 9 bytes, so 11 spaces reach 20 and a twelfth goes over.
    const Case cases[] = {
        {"plain record", R"({"a": 1, "b": [1.5, "x", null, true]})", {}, true},
        {"64 levels", Nested(64, "[", "]"), {}, true},
        {"65 levels", Nested(65, "[", "]"), {}, false},
        {"65 levels of objects", Nested(65, "{\"k\":", "}"), {}, false},
        {"a million levels", Nested(1000000, "[", "]"), {}, false},
        {"overflowing real", "[1e999]", {}, false},
        {"overflowing negative", R"({"v": -2e400})", {}, false},
        {"NaN literal", "[NaN]", {}, false},
        {"Infinity literal", "[Infinity]", {}, false},
        {"malformed", R"({"a": )", {}, false},
        {"trailing text", "[1] x", {}, false},
        {"depth at the limit", "[[1]]", small, true},
        {"depth over the limit", "[[[1]]]", small, false},
        {"arrays at the length limit", "[[1,2,3],[4]]", small, true},
        {"array over the length limit", "[1,2,3,4]", small, false},
        {"at the size limit", "[1, 2, 3]           ", small, true},
        {"over the size limit", "[1, 2, 3]            ", small, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        const auto doc = JsonUtil::Parse(c.text, c.limits);
        EXPECT_EQ(doc.has_value(), c.isAccepted);
        // A refusal logs exactly one warning whichever rule was broken, and an accepted text logs
        // none.
        EXPECT_EQ(warnings.size(), c.isAccepted ? 0u : 1u);
    }
    const auto doc = JsonUtil::Parse(R"({"a": [1, {"b": "c"}]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["a"][1]["b"], "c");
}

TEST_F(JsonUtilTest, DefaultArrayLengthLimit) {
    // One element here and 99999 from the loop make 100000. The closing bracket is left off so
    // that the second call can add element 100001.
    std::string atLimit = "[0";
    for (int i = 1; i < 100000; ++i) atLimit += ",0";
    EXPECT_TRUE(JsonUtil::Parse(atLimit + "]"));
    EXPECT_FALSE(JsonUtil::Parse(atLimit + ",0]"));
}

TEST_F(JsonUtilTest, ReadersAreTolerant) {
    // Parsed by the library directly, so the readers are tested apart from JsonUtil::Parse and its
    // limits.
    const json j = json::parse(R"({
        "int": 3, "real": 2.5, "negReal": -2.5, "unsigned": 18446744073709551615, "hugeReal": 1e300,
        "big": 3000000000, "text": "3", "yes": true, "one": 1, "two": 2, "null": null,
        "vecObj": {"x": 1, "y": 2.5, "z": -3}, "vecPart": {"y": 9}, "vecArr": [1, 2, 3],
        "vecShort": [1, 2], "vecMixed": [1, "2", 3]
    })");
    EXPECT_EQ(JsonUtil::ReadFloat(j, "int", -1), 3.0f);
    EXPECT_EQ(JsonUtil::ReadFloat(j, "real", -1), 2.5f);
    // No float equals 2^64 - 1. The expected literal rounds to 2^64, and the reader has to round
    // the same way.
    EXPECT_EQ(JsonUtil::ReadFloat(j, "unsigned", -1), 18446744073709551615.0f);
    EXPECT_EQ(JsonUtil::ReadFloat(j, "hugeReal", -1), -1.0f);  // no float holds it
    EXPECT_EQ(JsonUtil::ReadFloat(j, "text", -1), -1.0f);
    EXPECT_EQ(JsonUtil::ReadFloat(j, "yes", -1), -1.0f);
    EXPECT_EQ(JsonUtil::ReadFloat(j, "null", -1), -1.0f);
    EXPECT_EQ(JsonUtil::ReadFloat(j, "missing", -1), -1.0f);
    // An array has no named members, so the reader gives the default instead of throwing.
    EXPECT_EQ(JsonUtil::ReadFloat(json::array({1, 2}), "int", -1), -1.0f);

    EXPECT_EQ(JsonUtil::ReadInt(j, "int", -1), 3);
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3; cutting off the fraction would give 2
    // and -2.
    EXPECT_EQ(JsonUtil::ReadInt(j, "real", -1), 3);
    EXPECT_EQ(JsonUtil::ReadInt(j, "negReal", -1), -3);
    EXPECT_EQ(JsonUtil::ReadInt(j, "unsigned", -1), -1);
    // 3000000000 is above the largest 32-bit int, 2147483647, and must give the default rather
    // than a wrapped or clamped number.
    EXPECT_EQ(JsonUtil::ReadInt(j, "big", -1), -1);
    EXPECT_EQ(JsonUtil::ReadInt(j, "hugeReal", -1), -1);
    EXPECT_EQ(JsonUtil::ReadInt(j, "text", -1), -1);

    EXPECT_TRUE(JsonUtil::ReadBool(j, "yes", false));
    EXPECT_TRUE(JsonUtil::ReadBool(j, "one", false));
    EXPECT_FALSE(JsonUtil::ReadBool(j, "two", false));
    EXPECT_TRUE(JsonUtil::ReadBool(j, "text", true));

    EXPECT_EQ(JsonUtil::ReadString(j, "text", "def"), "3");
    EXPECT_EQ(JsonUtil::ReadString(j, "int", "def"), "def");

    const Vec3 def{7, 8, 9};
    auto same = [](Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    EXPECT_TRUE(same(JsonUtil::ReadVec3(j, "vecObj", def), Vec3{1, 2.5f, -3}));
    // An object is filled in component by component: only y is present, so x and z stay 7 and 9.
    // An array is taken whole or not at all, so a short or mixed one gives def unchanged.
    EXPECT_TRUE(same(JsonUtil::ReadVec3(j, "vecPart", def), Vec3{7, 9, 9}));
    EXPECT_TRUE(same(JsonUtil::ReadVec3(j, "vecArr", def), Vec3{1, 2, 3}));
    EXPECT_TRUE(same(JsonUtil::ReadVec3(j, "vecShort", def), def));
    EXPECT_TRUE(same(JsonUtil::ReadVec3(j, "vecMixed", def), def));
    EXPECT_TRUE(same(JsonUtil::ReadVec3(j, "int", def), def));
}

TEST_F(JsonUtilTest, WriteIsCompactAndSurvivesBadText) {
    const json j = {{"a", 1}, {"b", json::array({1.5, "x"})}, {"c", json::object()}};
    EXPECT_EQ(JsonUtil::Write(j), R"({"a":1,"b":[1.5,"x"],"c":{}})");
    // The byte 0xFF cannot occur in UTF-8. It comes out as U+FFFD, which is the three bytes EF BF
    // BD.
    EXPECT_EQ(JsonUtil::Write(json("ok\xFF")), "\"ok\xEF\xBF\xBD\"");  // replaced, not thrown
    const auto back = JsonUtil::Parse(JsonUtil::Write(j));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, j);
}

}  // namespace
