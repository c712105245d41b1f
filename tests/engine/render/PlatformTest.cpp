// Backends that cannot start say why instead of failing later.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Texture.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"

using namespace engine;

namespace {

// Sets (or, with nullptr, removes) environment variables for the lifetime of the object.
struct Environment {
    // The former values in the order they were replaced; nullopt marks a variable that was not
    // set, which differs from one set to an empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copied into a string before the change, because setenv and unsetenv may invalidate the
        // pointer that getenv returned.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        // Goes backwards so that a name set twice ends with its oldest value, the one from before
        // this object.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
};

// A machine with no display: no windowing system to reach, or a video driver that is not there.
void NoDisplay(Environment& env, bool unknownDriver) {
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", unknownDriver ? "no-such-display" : nullptr);
}

TEST(RenderPlatformTest, WindowWithoutADisplayFailsWithAReason) {
    for (bool unknownDriver : {false, true}) {
        // Made anew in each round, so the first round's changes are undone before the second. It
        // is declared before the window and so outlives it.
        Environment env;
        NoDisplay(env, unknownDriver);
        auto window = CreateWindowPlatform();
        std::string error;
        EXPECT_FALSE(window->Init(320, 240, error));
        // With a start position of 0, rfind matches only at the beginning, so this tests for a
        // prefix; the reason follows the bracket.
        EXPECT_EQ(error.rfind("no display available (", 0), 0u) << error;
        EXPECT_FALSE(window->device().valid());
        Input input;
        EXPECT_FALSE(window->PollEvents(input)) << "a window that never opened has nothing to run";
    }
}

TEST(RenderPlatformTest, HeadlessNeedsNoDisplayAndRefusesBadSizes) {
    Environment env;
    NoDisplay(env, true);
    // The argument is the fixed frame length in seconds that FrameSeconds reports below.
    auto headless = CreateHeadlessPlatform(0.05f);
    std::string error;
    // The refusal must name the size and leave the platform usable, since the same object is
    // started again with a good size.
    EXPECT_FALSE(headless->Init(0, 240, error));
    EXPECT_NE(error.find("0x240"), std::string::npos) << error;
    ASSERT_TRUE(headless->Init(32, 24, error)) << error;
    EXPECT_TRUE(headless->device().valid());
    EXPECT_FLOAT_EQ(headless->FrameSeconds(), 0.05f);
    // Nothing has been drawn yet, but the frame already has the size given to Init.
    auto frame = headless->ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 32);
    EXPECT_EQ(frame->height(), 24);
}

}  // namespace
