// Screens made from templates: named parts found once, set up once across reuse from the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// A dialog as the game writes them: parts and actions in OnCreate, state reset in OnEnable.
struct TestPopup : UIScreen {
    // Static, so the counts outlast a single popup and would carry over between tests; the
    // fixture's SetUp sets them back to zero.
    static inline int creates = 0, enables = 0, closes = 0;
    Button* btClose = nullptr;
    Text* txtTitle = nullptr;
    GameObject* content = nullptr;
    void OnCreate() override {
        ++creates;
        btClose = FindPart<Button>("bt_close");
        txtTitle = FindPart<Text>("txt_title");
        content = FindPart("content");
        FindPart("footer", true);  // optional: quiet when absent
        // Attached here because OnCreate runs once per object. In OnEnable, each reuse from the
        // pool would add another listener, and one click would then close several times.
        btClose->onClick.AddListener([this] {
            ++closes;
            UISystem::HideScreen(&gameObject());
        });
    }
    void OnEnable() override {
        ++enables;
        // Relies on OnCreate having run first, as txtTitle is null until then.
        txtTitle->SetText("Save To Slot 1?");
    }
};

// The part names must match those looked up in OnCreate, and the type "TestPopup" the name
// registered in SetUp. The title sits below "header", so the lookup has to go deeper than direct
// children. There is no "footer", which tests the optional lookup.
constexpr const char* POPUP = R"({
  "name": "PopupConfirmSave",
  "components": [{"type": "UIRect"}, {"type": "Image", "color": [0, 0, 0, 0.5]}, {"type": "TestPopup"}],
  "children": [
    {"name": "content",
     "components": [{"type": "UIRect", "sizeDelta": [900, 600]}, {"type": "Image"}],
     "children": [
       {"name": "header", "children": [
         {"name": "txt_title",
          "components": [{"type": "UIRect", "isStretched": true}, {"type": "Text", "alignment": "Top"}]}]},
       {"name": "bt_close",
        "components": [{"type": "UIRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                        "anchoredPosition": [-20, -20], "sizeDelta": [120, 120]},
                       {"type": "Image", "color": "#cc3333"}, {"type": "Button"}]}]}
  ]
})";

struct UIScreenTest : UiFixture {
    const Prefab* popup = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        // Registered before the prefab is made and shown, because the template names this
        // component only by its string.
        ComponentRegistry::Get().Add<TestPopup>("TestPopup");
        TestPopup::creates = TestPopup::enables = TestPopup::closes = 0;
        popup = Resources::AddPrefab("UI/Test/PopupConfirmSave",
                                     Prefab::FromJson(POPUP, "UI/Test/PopupConfirmSave"));
        ASSERT_NE(popup, nullptr);
    }
};

TEST_F(UIScreenTest, PartsAreFoundOnceAndAReusedScreenIsNotSetUpAgain) {
    Canvas* general = MakeCanvas("CanvasPopupGeneral", 4);
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel l, std::string_view line) {
        if (l == LogLevel::Warning) warnings.emplace_back(line);
    });
    GameObject* shown = UISystem::ShowScreen(*popup, *general);
    // Taken out before the first ASSERT: that macro leaves the test on failure, and the sink would
    // keep a reference to a vector that is gone.
    Log::SetSink({});
    ASSERT_NE(shown, nullptr);
    auto* screen = shown->GetComponent<TestPopup>();
    // The absent "footer" was asked for as optional and must not warn. The message is evaluated
    // only on failure, so front() is never called on an empty vector.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ASSERT_NE(screen->btClose, nullptr);
    EXPECT_EQ(screen->content->name(), "content");
    EXPECT_EQ(screen->txtTitle->text(), "Save To Slot 1?");
    // Gives the layout a frame to place the button before the tap aims at its centre.
    Tick();
    std::vector<UIScreen*> screens;
    UISystem::GetShownScreens(screens);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->screenName(), "PopupConfirmSave");

    Tap(Centre(*screen->btClose));
    EXPECT_EQ(TestPopup::closes, 1);
    EXPECT_FALSE(shown->activeSelf());
    // Emptied so that the earlier entry cannot pass for a screen still shown.
    screens.clear();
    UISystem::GetShownScreens(screens);
    EXPECT_TRUE(screens.empty());

    // Shown again: the same object from the pool, not created again, actions attached once.
    GameObject* again = UISystem::ShowScreen(*popup, *general);
    EXPECT_EQ(again, shown);
    EXPECT_EQ(TestPopup::creates, 1);
    EXPECT_EQ(TestPopup::enables, 2);
    // A second run of OnCreate on the reused object would have left two listeners here.
    EXPECT_EQ(screen->btClose->onClick.listenerCount(), 1);
    Tick();
    Tap(Centre(*screen->btClose));
    EXPECT_EQ(TestPopup::closes, 2) << "one action per click";
}

TEST_F(UIScreenTest, AMissingPartIsNamedInAWarning) {
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel l, std::string_view line) {
        if (l == LogLevel::Warning) warnings.emplace_back(line);
    });
    GameObject* g = GameObject::Create("UIHome");
    auto* screen = g->AddComponent<UIScreen>();
    // Both parts are absent, but only this lookup is required. The next one passes true for
    // optional, so exactly one warning is expected.
    EXPECT_EQ(screen->FindPart<Button>("bt_newGame"), nullptr);
    EXPECT_EQ(screen->FindPart("tab_loadGame", true), nullptr);
    Log::SetSink({});
    ASSERT_EQ(warnings.size(), 1u);
    // The warning has to name both the screen and the part, so that a broken template can be found
    // from the log.
    EXPECT_NE(warnings[0].find("'UIHome'"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("'bt_newGame'"), std::string::npos) << warnings[0];
}

}  // namespace

namespace {

TEST_F(UIScreenTest, AScreenShownAgainComesOnTopWithoutStirringAHiddenCanvas) {
    // Built by a function instead of JSON; a plain UIScreen is enough to be the second screen.
    Prefab pause("PopupPause", [](GameObject& root) { root.AddComponent<UIScreen>(); });
    Canvas* general = MakeCanvas("CanvasPopupGeneral", 4);
    GameObject* confirm = UISystem::ShowScreen(*popup, *general);
    GameObject* paused = UISystem::ShowScreen(pause, *general);
    UISystem::HideScreen(confirm);
    EXPECT_EQ(UISystem::ShowScreen(*popup, *general), confirm);
    // The popup was shown first and so lay below the pause screen. Showing it again must make it
    // the last child, which is the topmost.
    EXPECT_EQ(general->transform().GetChild(general->transform().childCount() - 1), &confirm->transform());

    UISystem::HideScreen(confirm);
    general->Hide();
    // Noted while the canvas is hidden: two shows have made it 2. The next ShowScreen must leave
    // it there, and only general->Show() raises it to 3.
    int enables = TestPopup::enables;
    EXPECT_EQ(UISystem::ShowScreen(*popup, *general), confirm);
    EXPECT_EQ(TestPopup::enables, enables) << "nothing shown, no handlers run";
    EXPECT_EQ(general->transform().GetChild(general->transform().childCount() - 1), &confirm->transform());
    general->Show();
    EXPECT_EQ(TestPopup::enables, enables + 1);
    std::vector<UIScreen*> screens;
    UISystem::GetShownScreens(screens);
    ASSERT_EQ(screens.size(), 2u);
    // The list follows the order on the canvas, with the topmost screen last.
    EXPECT_EQ(screens[0]->screenName(), "PopupPause");
    EXPECT_EQ(screens[1]->screenName(), "PopupConfirmSave");
    EXPECT_TRUE(paused->activeInHierarchy());
}

}  // namespace
