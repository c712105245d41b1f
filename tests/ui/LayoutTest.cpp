// Every screen, dialog and popup laid out at phone and window shapes from 4:3 to 21:9 in both
// orientations: each button a player can see lies on the screen and inside its panel, no two of them
// overlap, and every text fits its rectangle (labels inside their buttons).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Registration.h"
#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/PopupMgr.h"
#include "core/PrefsMgr.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
#include "tests/common/CoreTestSupport.h"
#include "tests/common/WorldTestSupport.h"
#include "ui/SceneMgr.h"
#include "ui/UIGameplayOmbric.h"
#include "ui/UIHome.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float SLACK_PX = 1.0f;  // rounding of the layout and of the font's pictures

// The slack is given on all four sides: on a screen 720 wide, a right edge at 720.8 still passes
// and one at 721.5 does not.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - SLACK_PX && inner.min.y >= outer.min.y - SLACK_PX &&
           inner.max.x <= outer.max.x + SLACK_PX && inner.max.y <= outer.max.y + SLACK_PX;
}
// Rectangles that do not meet give an inverted result: 0..10 and 20..30 make min 20 and max 10.
// Callers must ask IsEmpty before using it. Intersecting it further keeps it inverted.
Rect Intersect(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}
// Also true for inverted rectangles, whose width or height is negative, and for a shared strip of
// up to one pixel, so neighbours that merely touch do not count as overlapping.
bool IsEmpty(const Rect& r) {
    return r.max.x - r.min.x <= SLACK_PX || r.max.y - r.min.y <= SLACK_PX;
}
std::string Show(const Rect& r) {
    std::ostringstream s;
    s << "[" << std::lround(r.min.x) << "," << std::lround(r.min.y) << " .. " << std::lround(r.max.x) << ","
      << std::lround(r.max.y) << "]";
    return s.str();
}

// What a player sees of the shown canvases: the buttons with the part of each that is not clipped
// away by a scrolling list, and the texts.
class LayoutAudit {
public:
    LayoutAudit(int width, int height) : screen_{{0, 0}, {float(width), float(height)}} {}

    std::vector<std::string> problems;

    // The order matters: rectangles are valid only after the layout, and buttons can be compared
    // only once every canvas has been walked. The lists are not cleared, so one audit serves one
    // state.
    void Run() {
        engine::UISystem::EnsureLayout();
        // Far larger than a screen on purpose. Clipping to the screen would cut off the part of a
        // button that hangs over the edge, and the check for leaving the screen could not see it.
        const Rect everywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};  // clipped by scrolling lists only
        for (engine::Canvas* c : engine::UISystem::canvases())
            Visit(c->transform(), everywhere, nullptr, true);
        CheckButtons();
    }

private:
    struct Seen {
        engine::Button* button;
        Rect visible;
    };
    // Filled only for text that no usable button holds. A button's own label would otherwise be
    // reported as running into its button.
    struct Label {
        engine::Text* text;
        Rect box;  // where its letters are drawn
    };

    static bool HasGraphic(const engine::UIRect& r) {
        for (engine::UIGraphic* g : r.graphics())
            if (g->isActiveAndEnabled() && g->color.a > 0) return true;
        return false;
    }
    static const std::string& Name(engine::Component* c) { return c->gameObject().name(); }

    // Walks the tree depth first, passing down the clip of the scrolling lists above and the
    // nearest usable button as holder, and collects buttons while checking texts on the way.
    void Visit(engine::Transform& t, const Rect& clip, engine::Button* holder, bool isRoot) {
        engine::GameObject& g = t.gameObject();
        if (!g.activeInHierarchy()) return;
        engine::UIRect* r = g.GetComponent<engine::UIRect>();
        // A canvas inside another one is left to the loop in Run, which begins a walk at each
        // listed canvas.
        if (r && r->canvas() && !isRoot) return;
        Rect inner = clip;
        // The narrower clip is for the children. The list's own button or text is still measured
        // against the clip from outside.
        if (r && r->scrollList() && r->scrollList()->isClipping) inner = Intersect(clip, r->laidOutRect());
        if (auto* b = g.GetComponent<engine::Button>(); b && b->isActiveAndEnabled() && b->isInteractable) {
            const Rect visible = Intersect(clip, r->laidOutRect());
            if (!IsEmpty(visible)) buttons_.push_back({b, visible});  // else scrolled out of view
            // Set even when the button is scrolled out of view, so its text is not mistaken for a
            // free title. A button that is not interactable does not become a holder.
            holder = b;
        }
        if (auto* text = g.GetComponent<engine::Text>(); text && text->isActiveAndEnabled())
            CheckText(*text, holder, clip);
        for (engine::Transform* c : t.children()) Visit(*c, inner, holder, false);
    }

    // The text's lines as the widget breaks them, each fitting the rectangle's width, all of them its
    // height; and the rectangle within the button it labels.
    void CheckText(engine::Text& text, engine::Button* holder, const Rect& clip) {
        if (text.text().empty() || text.color.a <= 0) return;
        const engine::UIRect& r = text.uiRect();
        const Rect px = r.laidOutRect();
        if (IsEmpty(Intersect(px, clip))) return;
        // The font size is in layout units and the scale turns it into pixels: 30 at a scale of
        // 1.5 is measured at 45.
        const int sizePx = static_cast<int>(std::lround(text.fontSize * r.laidOutScale().y));
        engine::TextCache& font = engine::Renderer::Get().text();
        auto width = [&](std::string_view s) { return font.Measure(s, sizePx).x; };
        const float lineHeight = font.Measure("Ag", sizePx).y;
        const float room = px.max.x - px.min.x;
        // The width of a blank, taken between two letters: if "a a" is 26 wide and "a" is 10, it
        // is 6.
        const float space = width("a a") - 2 * width("a");
        int lines = 0;
        const std::string& all = text.text();
        // The <= lets an empty last paragraph count as a line, so "a\n" has two. When no newline
        // is left, end is the text's size and start moves one past it, which ends the loop.
        for (size_t start = 0; start <= all.size();) {
            size_t end = all.find('\n', start);
            if (end == std::string::npos) end = all.size();
            const std::string_view para(all.data() + start, end - start);
            if (!text.isWrapping) {
                ++lines;
                if (width(para) > room + SLACK_PX)
                    problems.push_back("text '" + std::string(para) + "' is wider than '" + Name(&text) +
                                       "'");
            } else {
                // A negative width marks a line without words, so its first word is taken without
                // a blank before it and without a break. The line is counted before the loop, so
                // an empty paragraph still takes up height.
                float line = -1;  // no word yet
                ++lines;
                for (size_t i = 0; i < para.size();) {
                    size_t wordEnd = para.find(' ', i);
                    if (wordEnd == std::string_view::npos) wordEnd = para.size();
                    // False between two blanks in a row, where the word is empty.
                    if (wordEnd > i) {
                        const float w = width(para.substr(i, wordEnd - i));
                        // Breaks are made only at blanks, so a word wider than the rectangle
                        // cannot be helped by wrapping.
                        if (w > room + SLACK_PX)
                            problems.push_back("word '" + std::string(para.substr(i, wordEnd - i)) +
                                               "' is wider than '" + Name(&text) + "'");
                        // With room for 100, a blank of 6 and words of 40, 50 and 30, the second
                        // word brings the line to 96 and fits. The third would bring it to 132, so
                        // it opens a second line at 30.
                        if (line >= 0 && line + space + w > room) {
                            ++lines;
                            line = w;
                        } else {
                            line = line < 0 ? w : line + space + w;
                        }
                    }
                    i = wordEnd + 1;
                }
            }
            start = end + 1;
        }
        if (!holder) {
            // As the widget places its lines: aligned in the rectangle, the widest one setting the width.
            float widest = 0;
            for (size_t start = 0; start <= all.size();) {
                size_t end = all.find('\n', start);
                if (end == std::string::npos) end = all.size();
                // Capped at the room because a wrapped paragraph can measure far more on one line
                // than it ever takes up in the rectangle.
                widest = std::max(widest,
                                  std::min(room, width(std::string_view(all.data() + start, end - start))));
                start = end + 1;
            }
            const int a = static_cast<int>(text.alignment);
            // Alignment values run in rows of three, so the remainder is the column and the
            // quotient the row, each turned into 0, 0.5 or 1. Value 5 gives fx 1 and fy 0.5:
            // against the far side, halfway down the height.
            const float fx = static_cast<float>(a % 3) * 0.5f, fy = static_cast<float>(a / 3) * 0.5f;
            const float total = static_cast<float>(lines) * lineHeight;
            Rect box;
            // The free space is shared out by the factor: with room for 200, a widest line of 80
            // and fx 0.5, the letters begin 60 from the edge.
            box.min.x = px.min.x + fx * (room - widest);
            box.max.x = box.min.x + widest;
            box.min.y = px.min.y + fy * ((px.max.y - px.min.y) - total);
            box.max.y = box.min.y + total;
            labels_.push_back({&text, Intersect(box, clip)});
        }
        if (static_cast<float>(lines) * lineHeight > (px.max.y - px.min.y) + SLACK_PX)
            problems.push_back("text '" + all + "' needs " + std::to_string(lines) + " lines, more than '" +
                               Name(&text) + "' holds");
        // Compared with the button's full rectangle and not its visible part, so a half-scrolled
        // button does not make its label look too large.
        if (holder && !Inside(px, holder->uiRect().laidOutRect()))
            problems.push_back("label '" + all + "' sticks out of '" + Name(holder) + "'");
    }

    // The elements that catch the pointer at a point, topmost first, as the hit test goes.
    static void HitsAt(engine::Transform& t, Vec2 p, const Rect& clip, bool isRoot,
                       std::vector<engine::GameObject*>& out) {
        engine::GameObject& g = t.gameObject();
        if (!g.activeInHierarchy()) return;
        engine::UIRect* r = g.GetComponent<engine::UIRect>();
        if (r && r->canvas() && !isRoot) return;
        Rect inner = clip;
        if (r && r->scrollList() && r->scrollList()->isClipping) inner = Intersect(clip, r->laidOutRect());
        const auto& children = t.children();
        // Children come before their parent and the last child first, because what is drawn later
        // lies on top. They are visited even if the parent misses the point, as a child may reach
        // beyond it.
        for (size_t i = children.size(); i-- > 0;) HitsAt(*children[i], p, inner, false, out);
        if (!r || !clip.Contains(p) || !r->laidOutRect().Contains(p)) return;
        for (engine::UIGraphic* graphic : r->graphics())
            if (graphic->isActiveAndEnabled() && graphic->isRaycastTarget) {
                out.push_back(&g);
                // One catching graphic is enough; without the break an object with several would
                // be listed more than once.
                break;
            }
    }
    static bool InAnyButton(engine::Transform* t) {
        // Starts with the element itself, so a button counts as being in a button.
        for (; t; t = t->parent())
            if (t->gameObject().GetComponent<engine::Button>()) return true;
        return false;
    }

    // Is the button covered at its centre by a panel drawn above it (another screen, a dialog's
    // backdrop, the panel of the other home tab) that keeps it from the player? Other buttons above it
    // do not hide it: they overlap it.
    static bool IsCovered(const engine::Transform& self, Vec2 p) {
        std::vector<engine::GameObject*> hits;
        const auto& canvases = engine::UISystem::canvases();
        // Goes from the last canvas to the first to keep the hits topmost first. A point outside a
        // canvas hits nothing in it, so a button that lies off the screen is not taken for covered
        // and still gets reported.
        for (size_t i = canvases.size(); i-- > 0;)
            HitsAt(canvases[i]->transform(), p, canvases[i]->uiRect().laidOutRect(), true, hits);
        for (engine::GameObject* hit : hits) {
            // Its own parts, or what it lies on: nothing above it covers it.
            if (hit->transform().IsChildOf(&self) || self.IsChildOf(&hit->transform())) return false;
            // The topmost hit that is not part of another button decides. Hits inside other
            // buttons are passed over, so that CheckButtons can report the pair as overlapping.
            if (!InAnyButton(&hit->transform())) return true;
        }
        return false;
    }

    void CheckButtons() {
        // Pointers into buttons_ stay valid because the walk is over and nothing is added to it
        // any more.
        std::vector<const Seen*> open;
        for (const Seen& s : buttons_) {
            // One point stands for the whole button: the centre of its visible part, since the
            // centre of the full rectangle may be scrolled away.
            if (IsCovered(s.button->transform(), s.visible.center())) continue;
            open.push_back(&s);
            const std::string name = Name(s.button);
            if (!Inside(s.visible, screen_))
                problems.push_back("'" + name + "' leaves the screen " + Show(s.visible));
            // Inside every panel it sits on (a drawn rectangle between it and its screen).
            for (engine::Transform* t = s.button->transform().parent(); t; t = t->parent()) {
                engine::UIRect* r = t->gameObject().GetComponent<engine::UIRect>();
                // The climb ends at the screen's root or canvas, or at a parent without a
                // rectangle.
                if (!r || r->canvas() || t->gameObject().GetComponent<engine::UIScreen>()) break;
                // Rectangles that draw nothing only group elements, and a button may reach beyond
                // them unnoticed by the player.
                if (HasGraphic(*r) && !Inside(s.visible, r->laidOutRect()))
                    problems.push_back("'" + name + "' sticks out of '" + t->gameObject().name() + "'");
            }
        }
        for (size_t i = 0; i < open.size(); ++i)
            for (size_t j = i + 1; j < open.size(); ++j) {
                const engine::Transform& a = open[i]->button->transform();
                const engine::Transform& b = open[j]->button->transform();
                // A button placed inside another one shares its area by design.
                if (a.IsChildOf(&b) || b.IsChildOf(&a)) continue;
                if (!IsEmpty(Intersect(open[i]->visible, open[j]->visible)))
                    problems.push_back("'" + Name(open[i]->button) + "' overlaps '" + Name(open[j]->button) +
                                       "'");
            }
        // A title or a hint lies clear of the buttons around it.
        for (const Label& l : labels_) {
            // Titles behind an open dialog are skipped, just as covered buttons are; otherwise
            // they would seem to run into the dialog's buttons.
            if (IsEmpty(l.box) || IsCovered(l.text->transform(), l.box.center())) continue;
            for (const Seen* b : open)
                if (!IsEmpty(Intersect(l.box, b->visible)))
                    problems.push_back("text '" + l.text->text() + "' runs into '" + Name(b->button) + "'");
        }
    }

    Rect screen_;
    std::vector<Seen> buttons_;
    std::vector<Label> labels_;
};

class LayoutTest : public ::testing::Test, public worldtest::GameDriver<LayoutTest> {
public:
    static void SetUpTestSuite() { RegisterAllComponents(); }

    TempSettingsStore store;
    LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    GameMgr* game = nullptr;
    OmbricDustMgr* dust = nullptr;

    void SetUp() override {
        // Application state is reset before the engine is built and again after it is gone, so
        // that one test does not start with what another left behind.
        engine::Application::Reset();
        engine = std::make_unique<engine::Engine>(5);
        ASSERT_NO_FATAL_FAILURE(StartGame());
        // Just past the loading time, so that the step which finishes the startup has run; the
        // next line confirms it.
        Wait(GameMgr::TIME_LOADING + 0.05f);
        ASSERT_TRUE(game->isStartupDone());
        game->prefsMgr->SetTotalMap(6);  // map lists with more previews than they were laid out with
    }
    void TearDown() override {
        engine.reset();
        engine::Application::Reset();
    }

    // Lays the shown screens out at the current size and lists what is wrong, as "state: problem".
    void Audit(const std::string& state, std::vector<std::string>& out) {
        Tick(2);  // layouts that follow the window's shape catch up
        // The size is read back from the renderer, so the audit follows the last SetScreenSize. A
        // new audit starts with empty lists.
        LayoutAudit audit(engine->renderer.screenWidth(), engine->renderer.screenHeight());
        audit.Run();
        for (const std::string& p : audit.problems) out.push_back(state + ": " + p);
    }
    UIGameplayOmbric* Toolbar() const {
        engine::GameObject* obj = game->popupMgr->GetShown(PopupName::UIGameplayOmbric);
        // Null while the toolbar is not shown. The test asserts this once after loading the scene
        // and then calls through it freely.
        return obj ? obj->GetComponent<UIGameplayOmbric>() : nullptr;
    }
    UIHome* Home() const {
        engine::GameObject* obj = game->popupMgr->GetShown(PopupName::UIHome);
        return obj ? obj->GetComponent<UIHome>() : nullptr;
    }
};

TEST_F(LayoutTest, EveryScreenFitsEveryShapeWithoutOverlaps) {
    const struct {
        int width, height;
    } sizes[] = {{720, 1280},  {1280, 720},  {1024, 768}, {768, 1024},  {720, 1600}, {1600, 720},
                 {1080, 2400}, {2400, 1080}, {540, 1170}, {1080, 2520}, {2520, 1080}};
    const struct {
        PopupName name;
        CanvasType canvas;
    } homePopups[] = {{PopupName::PopupRate, CanvasType::CanvasPopupGeneral},
                      {PopupName::PopupUpdateApp, CanvasType::CanvasPopupGeneral}},
      gameplayDialogs[] = {{PopupName::PopupPause, CanvasType::CanvasPopupGameplay},
                           {PopupName::PopupSaveLoad, CanvasType::CanvasPopupGeneral},
                           {PopupName::PopupLoad, CanvasType::CanvasPopupGeneral},
                           {PopupName::PopupConfirmSave, CanvasType::CanvasPopupGeneral},
                           {PopupName::PopupConfirmClear, CanvasType::CanvasPopupGeneral},
                           {PopupName::PopupChooseDefaultMap, CanvasType::CanvasPopupGeneral}};
    // Collected over all shapes and states, so that one run lists every problem and does not stop
    // at the first.
    std::vector<std::string> problems;
    for (const auto& size : sizes) {
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height) + " ";
        // Set before the scene is loaded, so that the screens are opened in the new shape.
        engine->renderer.SetScreenSize(size.width, size.height);
        game->sceneMgr->LoadSceneHome();
        ASSERT_NE(Home(), nullptr);
        Audit(at + "home, new game", problems);
        Home()->OnClickLoadGameTab();
        Audit(at + "home, load game", problems);
        // Goes back to the first tab, so that the popups below are audited over the same home
        // screen at every size.
        Home()->OnClickNewGameTab();
        for (const auto& p : homePopups) {
            game->popupMgr->ShowPopup(p.name, p.canvas);
            Audit(at + "home, " + PopupMgr::ResourcePath(p.name), problems);
            // Hidden before the next one is shown, or its panel could cover buttons and take them
            // out of the later audits.
            game->popupMgr->HidePopUp(p.name);
        }
        game->popupMgr->ShowPopupText("Video Not Available!");
        Audit(at + "home, a text message", problems);

        game->sceneMgr->LoadGameplayOmbric();
        ASSERT_NE(Toolbar(), nullptr);
        for (const GameConfig::TabInfo& tab : GameConfig::Tabs()) {
            // A tab without a button cannot be chosen by the player, so there is nothing to lay
            // out for it.
            if (!tab.button) continue;
            Toolbar()->SetContentElementByType(tab.type);
            Audit(at + "gameplay, " + tab.name + " tab", problems);
        }
        for (const auto& p : gameplayDialogs) {
            game->popupMgr->ShowPopup(p.name, p.canvas);
            Audit(at + "gameplay, " + PopupMgr::ResourcePath(p.name), problems);
            game->popupMgr->HidePopUp(p.name);
        }
        // Without this pause a message from this shape could still be on the screen in the first
        // audits of the next.
        Wait(1.6f);  // the text messages leave
    }
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " layout problems:" << all;
}

}  // namespace
