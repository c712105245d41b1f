/*
 * Checks how a remote configuration record is built from JSON on top of a base record. Fields are
 * judged one at a time: a value in range replaces the base's, while one that is out of range or of
 * the wrong type leaves the base's in place and logs a warning. The first test feeds bad values
 * and compares the result with the base through ToJson; the second feeds values at the accepted
 * limits and then sends the result through ToJson and FromJson again.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/ModelConfigGameServer.h"
#include "tests/common/CoreTestSupport.h"

namespace {

ModelConfigGameServer Base() {
    ModelConfigGameServer m;
    m.banner_reload = 60;
    m.admob_banner = "ca-app-pub-0000000000000000/0000000000";
    m.update_tile = "Update";
    m.update_message = "New worlds to build.";
    m.update_link = "https://example.org/ombric";
    return m;
}

TEST(ModelConfigGameServerTest, AValueOutsideItsRangeKeepsTheRecordsOwn) {
    const struct {
        const char* name;
        // A std::string because the 1 MB case is built at run time from 1,048,576 letters. The
        // script link needs the raw string delimiter j, as its text contains the characters that
        // would end a plain raw string.
        std::string json;
    } cases[] = {
        {"negative delay", R"({"inter_delay": -100})"},
        {"delay of more than an hour", R"({"inter_delay": 3601})"},
        {"a delay as text", R"({"inter_delay": "60"})"},
        {"plays between interstitials at the integer limit", R"({"event_inter_play": 2147483647})"},
        {"banner reload beyond any integer", R"({"banner_reload": 1e300})"},
        {"banner reload every second", R"({"banner_reload": 1})"},
        {"a switch of 2", R"({"admob_show_inter": 2})"},
        {"a negative version", R"({"version_code": -5})"},
        {"a 1 MB message", "{\"update_message\": \"" + std::string(1 << 20, 'a') + "\"}"},
        {"a title with a control character", R"({"update_tile": "Update\u0007 now"})"},
        {"a title broken over lines", R"({"update_tile": "Up\ndate"})"},
        {"a script link", R"j({"update_link": "javascript:alert(1)"})j"},
        {"a file link", R"({"update_link": "file:///etc/passwd"})"},
        {"a link with a space", R"({"update_link": "https://example.org/a b"})"},
        {"a unit identifier with a space", R"({"admob_banner": "ca app"})"},
        {"a unit identifier that is an object", R"({"admob_banner": {"id": 1}})"},
    };
    const ModelConfigGameServer base = Base();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the count of one warning below cannot include those of
        // earlier cases.
        LogCapture log;
        const std::optional<ModelConfigGameServer> m = ModelConfigGameServer::FromJson(c.json, base);
        // A refused value is not a failed parse: the optional must still hold a record.
        ASSERT_TRUE(m);
        EXPECT_EQ(m->ToJson(), base.ToJson());
        EXPECT_EQ(log.Count("remote configuration:", engine::LogLevel::Warning), 1);
    }

    // One bad field costs only itself; an unset reload period stays unset.
    ModelConfigGameServer android = base;
    // With no period in the base, the refused 0 must leave the field empty and not store 0. The 60
    // expected for inter_delay is the record's own initial value, as Base() does not set it.
    android.banner_reload.reset();
    const auto m = ModelConfigGameServer::FromJson(
        R"({"inter_delay": -1, "inter_start": 30, "banner_reload": 0})", android);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->inter_delay, 60);
    EXPECT_EQ(m->inter_start, 30);
    EXPECT_FALSE(m->banner_reload);
}

TEST(ModelConfigGameServerTest, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    const std::string message = std::string(500, 'x') + "\n" + std::string(499, 'y');  // 1000 bytes
    // The same message with its newline as a two-character JSON escape, because a raw newline is
    // not allowed inside a JSON string. Decoded, it is 500 + 1 + 499 = 1000 bytes again.
    const std::string messageJson = std::string(500, 'x') + "\\n" + std::string(499, 'y');
    const auto m = ModelConfigGameServer::FromJson(
        R"({"inter_delay": 3600, "inter_start": 0, "banner_reload": 10, "admob_show_inter": 0,
            "event_inter_play": 1000, "version_code": 2100000000, "update_link": "http://example.org/x?y=1",
            "update_tile": "Nouvelle version \u00e9t\u00e9", "update_message": ")" +
            messageJson + R"("})",
        Base());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->inter_delay, 3600);
    EXPECT_EQ(m->inter_start, 0);
    EXPECT_EQ(m->banner_reload, 10);
    EXPECT_EQ(m->admob_show_inter, 0);
    EXPECT_EQ(m->event_inter_play, 1000);
    EXPECT_EQ(m->version_code, 2100000000);
    EXPECT_EQ(m->update_link, "http://example.org/x?y=1");
    EXPECT_EQ(m->update_tile, "Nouvelle version \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(m->update_message, message);

    // What the game writes it reads back unchanged.
    const auto again = ModelConfigGameServer::FromJson(m->ToJson(), ModelConfigGameServer{});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJson(), m->ToJson());
}

}  // namespace
