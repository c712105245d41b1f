#include "app/ToolbarVerbs.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ScriptRunner.h"
#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/ui/UISystem.h"
#include "ui/BtnElementType.h"
#include "core/PopupMgr.h"
#include "ui/UIGameplayOmbric.h"

namespace {

using C = const ScriptCommand&;

// A press takes two frames (down, drawn pressed; up, clicked). The next press waits one frame more: a
// finger put down in the frame of a release would be lifted with it.
constexpr int FRAMES_PER_PRESS = 2;
constexpr int FRAMES_BETWEEN_PRESSES = 3;

UIGameplayOmbric* ShownToolbar() {
    GameMgr* game = GameMgr::instance;
    if (!game || !game->popupMgr) return nullptr;
    engine::GameObject* obj = game->popupMgr->GetShown(PopupName::UIGameplayOmbric);
    return obj ? obj->GetComponent<UIGameplayOmbric>() : nullptr;
}

const char* TabButton(ObjectType type) {
    for (const GameConfig::TabInfo& tab : GameConfig::Tabs())
        if (tab.type == type) return tab.button;
    return nullptr;
}

// The presses after the first, each once the one before has clicked. An item button is scrolled into
// view first, as a finger would drag the panel.
engine::Routine iePressRest(UIGameplayOmbric& toolbar, std::vector<std::string> names,
                            std::optional<DotElementType> item) {
    for (const std::string& name : names) {
        for (int i = 0; i < FRAMES_BETWEEN_PRESSES; ++i) co_await engine::WaitNextFrame();
        if (item && name == GameConfig::ToolbarButton(*item)) toolbar.ScrollIntoView(*item);
        std::string why;
        if (!engine::UISystem::PressButton(name, why)) engine::Log::Error("script: " + why);
    }
}

// Presses `names` in turn on the shown toolbar; the script waits until the last one has clicked.
VerbOutcome PressSequence(UIGameplayOmbric& toolbar, std::vector<std::string> names,
                          std::optional<DotElementType> item = std::nullopt) {
    if (item && names.front() == GameConfig::ToolbarButton(*item)) toolbar.ScrollIntoView(*item);
    VerbOutcome o;
    if (!engine::UISystem::PressButton(names.front(), o.message)) {
        o.failed = true;
        return o;
    }
    o.frames = FRAMES_PER_PRESS + FRAMES_BETWEEN_PRESSES * static_cast<int>(names.size() - 1) + 1;
    names.erase(names.begin());
    if (!names.empty()) toolbar.StartRoutine(iePressRest(toolbar, std::move(names), item));
    return o;
}

// The tab press needed first when the toolbar shows another category, then `button`.
std::vector<std::string> OnTab(const UIGameplayOmbric& toolbar, ObjectType tab, std::string button) {
    std::vector<std::string> names;
    if (toolbar.shownType() != tab)
        if (const char* t = TabButton(tab)) names.emplace_back(t);
    names.push_back(std::move(button));
    return names;
}

}  // namespace

void AddToolbarVerbs(ScriptRunner& runner) {
    // select TYPE: the item's tab when another is shown, then the item's button.
    runner.AddVerb(
        "select",
        [](C c, std::string& why) {
            if (ScriptRunner::ItemName(c, why) &&
                GameConfig::ToolbarButton(*ScriptRunner::ItemType(c.args[0])).empty())
                why = "'" + c.args[0] + "' has no toolbar button";
            return why.empty();
        },
        [](C c) {
            UIGameplayOmbric* toolbar = ShownToolbar();
            if (!toolbar) return VerbOutcome::Failed("the gameplay toolbar is not shown");
            const DotElementType type = *ScriptRunner::ItemType(c.args[0]);
            const UIGameplayOmbric::ItemButton* item = toolbar->FindItem(type);
            if (!item) return VerbOutcome::Failed("the toolbar has no button for '" + c.args[0] + "'");
            return PressSequence(
                *toolbar, OnTab(*toolbar, item->info->type, std::string(GameConfig::ToolbarButton(type))),
                type);
        });

    // eraser: the Tool tab when another is shown, then the eraser button.
    runner.AddVerb("eraser", ScriptRunner::NoArgs, [](C) {
        UIGameplayOmbric* toolbar = ShownToolbar();
        if (!toolbar) return VerbOutcome::Failed("the gameplay toolbar is not shown");
        return PressSequence(*toolbar, OnTab(*toolbar, ObjectType::Tool, "bt_eraser"));
    });

    // clear: the clear button at the top of the screen, then the confirmation.
    runner.AddVerb("clear", ScriptRunner::NoArgs, [](C) {
        UIGameplayOmbric* toolbar = ShownToolbar();
        if (!toolbar) return VerbOutcome::Failed("the gameplay toolbar is not shown");
        return PressSequence(*toolbar, {"bt_clearOnTop", "bt_confirm"});
    });
}
