/*
 * Checks how Reachability judges a probe and where it takes the probe address from, using a local
 * server in place of the network. CheckNow turns the callback into a return value by pumping Http
 * until an answer comes. Each test gets its own server, and the number of requests it saw proves
 * which probes arrived.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/Http.h"
#include "engine/services/Reachability.h"
#include "engine/services/SettingsStore.h"
#include "tests/engine/services/LoopbackServer.h"
#include "tests/engine/services/TempDir.h"

using engine::Http;
using engine::Reachability;
using engine::SettingsStore;
using engine::fixtures::LoopbackServer;
using engine::fixtures::TempDir;

namespace {

std::optional<bool> CheckNow() {
    std::optional<bool> answer;
    // The callback writes to a local by reference, so it must not run after this function returns.
    // An empty result means that no answer came within 10 seconds.
    Reachability::Check([&](bool reachable) { answer = reachable; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        Http::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

struct ReachabilityTest : ::testing::Test {
    static void SetUpTestSuite() {
        // A proxy set in the environment could otherwise take the loopback requests. Both
        // spellings are set because programs differ in which they read.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    }
    void TearDown() override {
        // Drops the explicit address, which would otherwise outlive the test and hide the one in
        // the settings.
        Reachability::SetProbeUrl("");
        SettingsStore::Close();
        Http::Shutdown();
    }
    TempDir dir;
    LoopbackServer server{{{"/", {204, "", "", false, false}}}};
};

TEST_F(ReachabilityTest, AnyHttpAnswerCountsAndAClosedPortDoesNot) {
    // The unknown path is answered with 404 and still counts as reachable, since a server replied.
    const struct {
        std::string url;
        bool reachable;
    } cases[] = {
        {server.Url("/"), true},
        {server.Url("/not-found"), true},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Reachability::SetProbeUrl(c.url);
        EXPECT_EQ(CheckNow(), std::optional<bool>(c.reachable));
    }
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(ReachabilityTest, ProbeAddressComesFromTheSettingsWhenNotSet) {
    ASSERT_TRUE(SettingsStore::Open(dir / "settings.db"));
    EXPECT_EQ(Reachability::ProbeUrl(), "https://example.com/");  // only read, never contacted here

    SettingsStore::Get().SetString("reachability_url", server.Url("/"));
    EXPECT_EQ(Reachability::ProbeUrl(), server.Url("/"));
    EXPECT_EQ(CheckNow(), std::optional<bool>(true));
    EXPECT_EQ(server.Requests(), 1);

    // An address set explicitly wins over the stored one, which is still in the settings here.
    Reachability::SetProbeUrl("http://127.0.0.1:1/explicit");
    EXPECT_EQ(Reachability::ProbeUrl(), "http://127.0.0.1:1/explicit");
}

}  // namespace
