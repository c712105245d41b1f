/*
 * Runs the HTTP client against a server on the loopback address. Requests are started with Get and
 * worked on in the background, but their callbacks run only inside Pump, on the thread that calls
 * it. The tests therefore pump in a loop until the results they wait for have come. Shutdown
 * aborts what is running and drops what has not been delivered, and a later Get starts the client
 * again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Http.h"
#include "tests/engine/services/LoopbackServer.h"

using engine::Http;
using engine::HttpResult;
using engine::fixtures::LoopbackServer;
using Clock = std::chrono::steady_clock;

namespace {

// Pumps on this thread until `done` holds or the deadline passes.
template <typename Done>
bool PumpUntil(Done done, std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    // The condition is tested before the deadline, so a result delivered by the last Pump still
    // counts as success. The short sleep keeps the loop from spinning while the request is under
    // way.
    const auto deadline = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        Http::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The line break is part of the header text, so the reply carries a complete header line.
LoopbackServer::Reply Redirect(const std::string& location) {
    LoopbackServer::Reply r;
    r.status = 302;
    r.headers = "Location: " + location + "\r\n";
    return r;
}

struct HttpTest : ::testing::Test {
    static void SetUpTestSuite() {
        // A proxy from the environment must not see loopback requests.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
    }
    // Callbacks hold references to locals of the test, so none may be left for a later test's Pump
    // to run.
    void TearDown() override { Http::Shutdown(); }

    // The two big bodies are one byte over the cap and "/exact" is right at it, which pins the
    // limit as inclusive.
    LoopbackServer server{{
        {"/hello", {200, "hello body", "", false, false}},
        {"/created", {201, "", "", false, false}},
        {"/moved", Redirect("/hello")},
        {"/to-file", Redirect("file:///etc/hostname")},
        {"/big", {200, std::string(Http::MAX_BODY_BYTES + 1, 'b'), "", false, false}},
        {"/big-unsized", {200, std::string(Http::MAX_BODY_BYTES + 1, 'b'), "", false, true}},
        {"/exact", {200, std::string(Http::MAX_BODY_BYTES, 'e'), "", false, true}},
        {"/silent", {200, "", "", true, false}},
    }};
};

TEST_F(HttpTest, ResultArrivesOnlyThroughPumpOnTheCallingThread) {
    int calls = 0;
    std::thread::id caller;
    HttpResult got;
    Http::Get(server.Url("/hello"), 5, [&](HttpResult r) {
        // The callback writes plain variables without a lock, which is fine because it runs inside
        // Pump on this same thread.
        ++calls;
        caller = std::this_thread::get_id();
        got = std::move(r);
    });
    // Time enough for a loopback request to finish, so that a callback started from another thread
    // would be seen here.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(calls, 0);  // finished or not, nothing runs without Pump
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(caller, std::this_thread::get_id());
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "hello body");
    EXPECT_EQ(got.error, "");
    // Nothing is left to deliver: a result is handed over once.
    EXPECT_EQ(Http::Pump(), 0);
}

TEST_F(HttpTest, OutcomesOfConcurrentRequests) {
    struct Case {
        std::string url;
        bool ok;
        int status;
        size_t bodySize;
    };
    // A status can come with a failure: the redirect to a file keeps its 302 because the target is
    // not followed, and a body over the cap keeps its 200 but is dropped whole, not cut short.
    const std::vector<Case> cases = {
        {server.Url("/hello"), true, 200, 10},
        {server.Url("/created"), true, 201, 0},
        {server.Url("/nowhere"), false, 404, 8},  // the body of an error answer is kept
        {server.Url("/moved"), true, 200, 10},
        {server.Url("/exact"), true, 200, Http::MAX_BODY_BYTES},
        // Refused: other schemes, also after a redirect, and bodies over the cap.
        {server.Url("/to-file"), false, 302, 0},
        {"ftp://127.0.0.1:" + std::to_string(server.Port()) + "/", false, 0, 0},
        {"file:///etc/hostname", false, 0, 0},
        {server.Url("/big"), false, 200, 0},
        {server.Url("/big-unsized"), false, 200, 0},
    };
    // Sized before the first request, so the slots stay in place while callbacks write to them. An
    // empty slot means that no answer has come yet.
    std::vector<std::optional<HttpResult>> results(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // The index is captured by value, since the loop variable is gone by the time the callback
        // runs.
        Http::Get(cases[i].url, 10, [&results, i](HttpResult r) { results[i] = std::move(r); });
    }
    ASSERT_TRUE(PumpUntil([&] {
        for (const auto& r : results) {
            if (!r) return false;
        }
        return true;
    }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        const HttpResult& r = *results[i];
        EXPECT_EQ(r.ok, cases[i].ok);
        EXPECT_EQ(r.status, cases[i].status);
        EXPECT_EQ(r.body.size(), cases[i].bodySize);
        // The error text is empty exactly when the request succeeded.
        EXPECT_EQ(r.error.empty(), cases[i].ok) << r.error;
    }
}

TEST_F(HttpTest, SilentServerTimesOut) {
    std::optional<HttpResult> got;
    const auto start = Clock::now();
    Http::Get(server.Url("/silent"), 0.5f, [&](HttpResult r) { got = std::move(r); });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_FALSE(got->ok);
    // No answer came at all, so there is no status to report.
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->error.empty());
    // The lower bound leaves a little slack for the timer. The upper one lies well under the 10 s
    // of PumpUntil, so it is the request's own limit that ended the wait.
    EXPECT_GE(seconds, 0.45);
    EXPECT_LT(seconds, 3.0);
}

TEST_F(HttpTest, ShutdownAbortsAndDropsPendingCallbacks) {
    int calls = 0;
    // With a 30 s timeout, a Shutdown that waited for this request could not return within the
    // second allowed below.
    Http::Get(server.Url("/silent"), 30, [&](HttpResult) { ++calls; });
    Http::Get(server.Url("/hello"), 30, [&](HttpResult) { ++calls; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // /hello has finished by now
    const auto start = Clock::now();
    Http::Shutdown();
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
    // The answer of "/hello" had arrived but was not yet delivered, and it is dropped as well.
    EXPECT_EQ(Http::Pump(), 0);
    EXPECT_EQ(calls, 0);

    // The worker starts again for the next request.
    bool ok = false;
    Http::Get(server.Url("/hello"), 5, [&](HttpResult r) {
        ok = r.ok;
        ++calls;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    EXPECT_TRUE(ok);
}

TEST_F(HttpTest, ShutdownFromACallbackStopsDelivery) {
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        // By the time of the first Pump all three answers should be waiting. The first callback
        // shuts the client down from inside that Pump, and the other two must not run after it.
        Http::Get(server.Url("/hello"), 5, [&](HttpResult) {
            ++calls;
            Http::Shutdown();
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    // One more wait and one more Pump give a leftover callback its chance to show up in the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Http::Pump();
    EXPECT_EQ(calls, 1);
}

}  // namespace
