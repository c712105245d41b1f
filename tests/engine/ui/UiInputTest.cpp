// Hit testing and the routing of presses to buttons, toggles and sliders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Feeds pointer events through the input layer and checks which widget takes them. The fixture
// puts one 600 x 200 unit button at the middle of a canvas and counts its clicks; the tests set
// covers, a world collider, a toggle or a slider beside it. Input is fed first and a Tick then
// lets the engine act on it, while UISystem's queries are also asked right after a move, with no
// frame between. Positions are screen pixels, widget sizes canvas units.
struct UiInputTest : UiFixture {
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("CanvasHome");
        button = MakeButton(*canvas, "bt_play", {0.5f, 0.5f}, {0, 0}, {600, 200}, &clicks);
        Tick();
    }
    Vec2 centre() { return Centre(*button); }
    // On the 720 x 1280 screen a unit is 0.512 pixels, so the button reaches about 51 pixels below
    // its centre and 200 pixels lands clear of it.
    Vec2 beside() { return centre() + Vec2{0, 200}; }
};

TEST_F(UiInputTest, HitTestingFindsTheTopmostRaycastTarget) {
    // A label on the button lets the pointer through to it; an image on a higher canvas covers it.
    UIRect* label = MakeRect(*button, "label", {0.5f, 0.5f}, {}, {300, 100}, false);
    label->gameObject().AddComponent<Text>()->SetText("Play");
    Canvas* popup = MakeCanvas("CanvasPopupGeneral", 4);
    // In units from its centre the button spans -300 to 300, so this cover (200 to 300) and the
    // badge (-300 to -200) lie wholly over it, and neither touches the label at -150 to 150.
    UIRect* cover = MakeRect(*popup, "cover", {0.5f, 0.5f}, {250, 0}, {100, 100});
    UIRect* badge = MakeRect(*canvas, "go_ads", {0.5f, 0.5f}, {-250, 0}, {100, 100});  // a later sibling
    Tick();
    Vec2 coverAt = Centre(*cover);

    struct Case {
        const char* what;
        Vec2 at;
        GameObject* want;
    } cases[] = {
        {"on the button", centre(), &button->gameObject()},
        {"on its label", Centre(*label), &button->gameObject()},
        {"beside it", beside(), nullptr},
        {"on a later sibling over it", Centre(*badge), &badge->gameObject()},
        {"under the higher canvas' image", coverAt, &cover->gameObject()},
    };
    for (auto& c : cases) {
        EXPECT_EQ(UISystem::ElementAt(c.at), c.want) << c.what;
        engine.input.FeedPointerMove(c.at);
        EXPECT_EQ(UISystem::IsPointerOverUIElement(), c.want != nullptr) << c.what;
    }

    cover->GetComponent<Image>()->isRaycastTarget = false;
    EXPECT_EQ(UISystem::ElementAt(coverAt), &button->gameObject()) << "not a raycast target: lets it through";
    cover->gameObject().SetLayer(0);
    // The raycast flag goes back on after the layer change, so the layer alone can explain why the
    // pointer passes through.
    cover->GetComponent<Image>()->isRaycastTarget = true;
    EXPECT_EQ(UISystem::ElementAt(coverAt), &button->gameObject()) << "only the layer UI is hit";

    canvas->Hide();
    EXPECT_EQ(UISystem::ElementAt(centre()), nullptr) << "a hidden canvas takes nothing";
    engine.input.FeedPointerMove(centre());
    EXPECT_FALSE(UISystem::IsPointerOverUIElement());
}

TEST_F(UiInputTest, OnlyAPressThatBeginsAndEndsOnTheButtonClicksIt) {
    struct Gesture {
        const char* what;
        bool isDownOn, isUpOn;
        int clicks;
    } gestures[] = {
        {"tap on it", true, true, 1},
        {"tap beside it", false, false, 0},
        {"press on it, release beside", true, false, 0},
        {"press beside, release on it", false, true, 0},
    };
    for (auto& g : gestures) {
        clicks = 0;
        engine.input.FeedPointerDown(g.isDownOn ? centre() : beside());
        Tick();
        engine.input.FeedPointerMove(g.isUpOn ? centre() : beside());
        Tick();
        engine.input.FeedPointerUp();
        // Three frames rather than one, so that a late or repeated click would still be counted.
        Tick(3);
        EXPECT_EQ(clicks, g.clicks) << g.what;
        EXPECT_FALSE(button->isPressed()) << g.what;
    }
    button->isInteractable = false;
    Tap(centre());
    EXPECT_EQ(clicks, 0) << "not interactable";
}

// A world object that notes what the interface said when the world's pointer dispatch reached it.
struct WorldTouch : Component {
    // One entry per press the world received: the size counts presses and the last value belongs
    // to the latest.
    std::vector<bool> overUIAtDown;
    void OnPointerDown(const PointerEvent&) override {
        overUIAtDown.push_back(UISystem::IsPointerOverUIElement());
    }
};

TEST_F(UiInputTest, APressThatBeganOnTheInterfaceIsNotTheWorlds) {
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->orthographicSize = 5;
    GameObject* ground = GameObject::Create("ground");  // under the button and around it
    ground->AddComponent<BoxCollider>()->SetSize({20, 20});
    auto* world = ground->AddComponent<WorldTouch>();

    engine.input.FeedPointerDown(centre());
    Tick();
    EXPECT_TRUE(world->overUIAtDown.empty()) << "a press on the interface never reaches the world";
    // EXPECT lets the test go on after a failure, so the later count is measured from here rather
    // than from zero.
    size_t heard = world->overUIAtDown.size();
    EXPECT_TRUE(button->isPressed());
    engine.input.FeedPointerMove(beside());
    Tick();
    EXPECT_FALSE(button->isPressed()) << "the pressed look follows the pointer";
    EXPECT_TRUE(UISystem::IsPointerOverUIElement()) << "a drag off the button is still the interface's";
    // The pointer is still beside the button, so it is the release that ends the interface's hold
    // on it.
    engine.input.FeedPointerUp();
    Tick(2);
    EXPECT_FALSE(UISystem::IsPointerOverUIElement());

    // A press in the world belongs to the world until the pointer reaches an element.
    engine.input.FeedPointerDown(beside());
    Tick();
    // ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(world->overUIAtDown.size(), heard + 1);
    EXPECT_FALSE(world->overUIAtDown.back());
    EXPECT_FALSE(UISystem::IsPointerOverUIElement());
    engine.input.FeedPointerMove(centre());
    EXPECT_TRUE(UISystem::IsPointerOverUIElement());
    engine.input.FeedPointerUp();
    Tick(2);
    // Neither gesture is a click: the first began on the button and ended beside it, the second
    // went the other way round.
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputTest, TogglesFlipAndSlidersFollowThePointer) {
    UIRect* tr = MakeRect(*canvas, "tg_sound", {0.5f, 0.8f}, {}, {150, 150});
    UIRect* check = MakeRect(*tr, "Checkmark", {0.5f, 0.5f}, {}, {100, 100});
    auto* toggle = tr->gameObject().AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(check->gameObject().activeSelf());
    // The first tap turns the toggle on and shows the checkmark, so the second lands on that
    // child's image and must still flip the toggle back.
    Tap(Centre(*tr));
    Tap(Centre(*check));  // the checkmark is part of the toggle
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    toggle->SetIsOn(true, false);
    EXPECT_TRUE(check->gameObject().activeSelf());
    EXPECT_EQ(heard.size(), 2u) << "a silent set notifies nobody";

    UIRect* sr = MakeRect(*canvas, "sl_volume", {0.5f, 0.2f}, {}, {1000, 80});
    UIRect* area = MakeRect(*sr, "area", {}, {}, {}, false);
    area->Stretch();
    UIRect* fill = MakeRect(*area, "Fill", {}, {}, {});
    fill->Stretch();
    UIRect* handle = MakeRect(*area, "Handle", {0, 0.5f}, {}, {60, 120});
    auto* slider = sr->gameObject().AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->isWholeNumbers = true;
    // Outside the 0 to 10 range, so a listener that did not run can't pass for a reported value.
    float last = -1;
    slider->onValueChanged.AddListener([&](float v) { last = v; });
    Tick();
    Rect track = sr->screenRect();
    Vec2 y{0, track.center().y};
    // 0.72 of the way along 0 to 10 is 7.2, which whole numbers make 7. Fill and handle then stand
    // at 0.7 of the 512-pixel track, about 10 pixels short of the pointer, far more than the
    // half-pixel tolerance below.
    Drag(Vec2{track.min.x + track.size().x * 0.2f, y.y}, Vec2{track.min.x + track.size().x * 0.72f, y.y}, 4);
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(last, 7);
    EXPECT_NEAR(fill->screenRect().max.x, track.min.x + track.size().x * 0.7f, 0.5f);
    EXPECT_NEAR(handle->screenRect().center().x, fill->screenRect().max.x, 0.5f);
    // The press has to begin on the slider for the drag to be its own; the pointer then runs 300
    // pixels past the left end.
    Drag(Vec2{track.min.x + 5, y.y}, Vec2{track.min.x - 300, y.y}, 2);
    EXPECT_EQ(slider->value(), 0) << "held at the limit";
}

}  // namespace
