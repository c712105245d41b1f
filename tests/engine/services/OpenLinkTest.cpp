/*
 * Checks which addresses OpenLink passes on and what reaches the program that opens them. The
 * fixture installs an opener that records addresses instead of launching anything, and a log sink
 * that collects warnings. The last test removes that opener and puts a script on the search path,
 * so the real launch is exercised without a browser.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/services/OpenLink.h"
#include "tests/engine/services/TempDir.h"

using engine::Log;
using engine::LogLevel;
using engine::OpenLink;
using engine::fixtures::TempDir;

namespace {

struct OpenLinkTest : ::testing::Test {
    std::vector<std::string> opened;
    std::vector<std::string> warnings;
    bool openerResult = true;
    void SetUp() override {
        OpenLink::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            // Read at the time of the call, so a test can change openerResult later to make the
            // opener fail.
            return openerResult;
        });
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        OpenLink::SetOpener({});
        Log::SetSink({});
    }
};

TEST_F(OpenLinkTest, RefusesAnythingButPlainWebAddresses) {
    // The entries vary the scheme, the host, the characters, the percent escapes and the length.
    // The one with a NUL gives its length, 20 + 1 + 3 = 24 bytes; without it the string would stop
    // at the NUL and become an acceptable address.
    const std::string refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "ftp://example.com/",
        "httpx://example.com/",
        "",
        "http://",
        "https:///path-without-host",
        "https://example.com/`reboot`",
        "https://example.com/a|b",
        "https://example.com/a b",
        "https://example.com/<script>",
        "https://example.com/\"quoted\"",
        "https://example.com/back\\slash",
        "https://example.com/\nsecond-line",
        "https://example.com/tab\there",
        std::string("https://example.com/\0nul", 24),
        "https://example.com/%zz",
        "https://example.com/%4",
        "https://ex\xC3\xA4mple.com/",
        " https://example.com/",
        "https://example.com/" + std::string(9000, 'a'),
    };
    for (const std::string& url : refused) {
        // Cut to 60 characters so that the 9000-letter address does not flood a failure message.
        SCOPED_TRACE(url.substr(0, 60));
        warnings.clear();
        EXPECT_FALSE(OpenLink::Open(url));
        EXPECT_EQ(warnings.size(), 1u);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(OpenLinkTest, HandsAcceptedAddressesToTheOpenerVerbatim) {
    const std::string accepted[] = {
        "https://example.com/",
        "http://127.0.0.1:8080/a/b?q=1&r=$(x);'y'#frag",
        "HTTPS://Example.com/%E2%9C%93",
        "https://user@[::1]:443/~me/*+,=!",
    };
    for (const std::string& url : accepted) EXPECT_TRUE(OpenLink::Open(url)) << url;
    EXPECT_EQ(opened, std::vector<std::string>(std::begin(accepted), std::end(accepted)));
    EXPECT_TRUE(warnings.empty());

    openerResult = false;  // the opener's failure is the caller's answer
    EXPECT_FALSE(OpenLink::Open("https://example.com/"));
}

// The real opener, with a stand-in xdg-open first on the search path that records its arguments.
TEST_F(OpenLinkTest, DesktopOpenerGetsTheAddressAsOneArgument) {
    OpenLink::SetOpener({});
    TempDir dir;
    const std::string record = dir / "args.txt";
    {
        std::ofstream script(dir / "xdg-open");
        // Writes the argument count and the first argument to a temporary name, then renames it,
        // so args.txt is complete once it exists. mv needs its full path because PATH will hold
        // only the test's folder.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record << ".tmp' && /bin/mv '" << record
               << ".tmp' '" << record << "'\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";

    // Were a shell to see it, this would create the file "pwned".
    const std::string url = "https://example.com/a?b=1&c=$(touch$IFS" + (dir / "pwned") + ");d='e'";
    // PATH is replaced, not extended, so that an installed xdg-open cannot be found.
    setenv("PATH", dir.Str().c_str(), 1);
    const bool isOpened = OpenLink::Open(url);
    // Without any opener on the path the failure is reported, not hidden.
    TempDir empty;
    setenv("PATH", empty.Str().c_str(), 1);
    const bool isMissingOpened = OpenLink::Open(url);
    setenv("PATH", savedPath.c_str(), 1);

    EXPECT_TRUE(isOpened);
    EXPECT_FALSE(isMissingOpened);
    EXPECT_EQ(warnings.size(), 1u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Open may return before the script has finished, so the record is awaited for up to 5
    // seconds.
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream in(record);
    const std::string args{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The leading 1 is the argument count: the address was not split.
    EXPECT_EQ(args, "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
