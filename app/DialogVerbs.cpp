#include "app/DialogVerbs.h"

#include <string>

#include "app/ScriptRunner.h"
#include "core/GameMgr.h"
#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "core/PopupMgr.h"

namespace {

using C = const ScriptCommand&;

constexpr float FRAME = 1.0f / 60.0f;
// A press: the finger goes down (a frame drawn pressed), comes up (the click), and one frame more so
// the next press is not lifted together with this one.
constexpr int FRAMES_PER_PRESS = 3;

bool IsShown(PopupName name) {
    const GameMgr* game = GameMgr::instance;
    return game && game->popupMgr && game->popupMgr->IsShown(name);
}

void RunPressFrames() {
    for (int i = 0; i < FRAMES_PER_PRESS; ++i) engine::Engine::Get().Tick(FRAME);
}

// Presses a button as a player would and lets the frames of the press run.
bool Press(const std::string& name, std::string& why) {
    if (!engine::UISystem::PressButton(name, why)) return false;
    RunPressFrames();
    return true;
}

// The last, optional press of a sequence; without it the frames run all the same, so a verb takes as
// long whatever the slots held and a script replays the same world.
bool PressIf(bool isNeeded, const char* name, std::string& why) {
    if (isNeeded) return Press(name, why);
    RunPressFrames();
    return true;
}

// A tool button of the gameplay toolbar, on the Tool tab.
bool PressTool(const char* button, std::string& why) {
    if (!IsShown(PopupName::UIGameplayOmbric)) {
        why = "the gameplay screen is not shown";
        return false;
    }
    if (!engine::UISystem::FindShownButton(button) && !Press("bt_tool", why)) return false;
    return Press(button, why);
}

bool PressSlot(int slot, PopupName dialog, std::string& why) {
    if (!IsShown(dialog)) {
        why = std::string("the dialog ") + PopupMgr::ResourcePath(dialog) + " did not open";
        return false;
    }
    return Press("slot" + std::to_string(slot), why);
}

// The path through a slot dialog: the toolbar's `tool` button, the slot, `action`, and `last` when
// `asking` is shown then (it asks about the slot), else its frames all the same.
struct SlotPath {
    const char* tool;
    PopupName dialog;
    const char* action;
    PopupName asking;
    const char* last;
};

// save N: the toolbar's save button, slot N, save, and the overwrite confirmation when it asks.
constexpr SlotPath SAVE{"bt_saveMap", PopupName::PopupSaveLoad, "bt_save", PopupName::PopupConfirmSave,
                        "bt_confirm"};
// load N: the toolbar's load button, slot N, load. An empty slot is refused by the dialog ("Slot is
// empty!"), which is then closed: the world stays as it was.
constexpr SlotPath LOAD{"bt_loadMap", PopupName::PopupLoad, "bt_load", PopupName::PopupLoad, "bt_close"};

VerbOutcome ThroughSlotDialog(C c, const SlotPath& path) {
    const int slot = std::stoi(c.args[0]);
    std::string why;
    if (!PressTool(path.tool, why) || !PressSlot(slot, path.dialog, why) || !Press(path.action, why) ||
        !PressIf(IsShown(path.asking), path.last, why))
        return VerbOutcome::Failed(why);
    return VerbOutcome::Frames(1);
}

}  // namespace

void AddDialogVerbs(ScriptRunner& runner) {
    runner.AddVerb("save", ScriptRunner::WholeNumber, [](C c) { return ThroughSlotDialog(c, SAVE); });
    runner.AddVerb("load", ScriptRunner::WholeNumber, [](C c) { return ThroughSlotDialog(c, LOAD); });
}
