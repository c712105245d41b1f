// The headless run in steps, as tools that time frames drive it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/App.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FrameTimes.h"
#include "engine/services/DataFolder.h"
#include "engine/services/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// Plays the same five frames in two passes that differ in drawEveryFrame and counts the drawn
// ones.
TEST(AppStepsTest, HeadlessFramesAreDrawnEveryFrameOnlyWhenAsked) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path data = fs::path(::testing::TempDir()) / ("ombric-app-steps-" + std::to_string(::getpid()));
    for (const bool drawEveryFrame : {false, true}) {
        SCOPED_TRACE(drawEveryFrame ? "--draw-every-frame" : "drawn when read");
        fs::remove_all(data);
        Options options;
        options.headless = true;
        options.drawEveryFrame = drawEveryFrame;
        options.dataDir = data.string();
        options.width = 180;
        options.height = 320;
        {
            // The inner block destroys the App before the process-wide state is reset below.
            App app(options);
            ASSERT_TRUE(app.StartHeadless()) << app.exitCode();
            ASSERT_TRUE(app.RunScript()) << "no script: nothing to play";
            engine::FrameTimes times;
            app.engine().SetFrameTimes(&times);
            int drawn = 0;
            for (int i = 0; i < 5; ++i) {
                app.Frame();
                // Adds 1 for a drawn frame and 0 otherwise.
                drawn += times.isDrawn;
            }
            EXPECT_EQ(drawn, drawEveryFrame ? 5 : 0);
            // times is declared after app and so is destroyed first; the engine must let go of the
            // pointer before the block ends.
            app.engine().SetFrameTimes(nullptr);
        }
        // What the run left behind in the process.
        engine::Application::Reset();
        engine::SettingsStore::Close();
        engine::DataFolder::SetOverride("");
    }
    fs::remove_all(data);
}

}  // namespace
