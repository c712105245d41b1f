#include "app/DialogVerbs.h"

#include <charconv>
#include <string>

#include "app/ScriptRunner.h"
#include "core/GameMgr.h"
#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "ui/PopupMgr.h"

namespace {

using C = const ScriptCommand&;

constexpr float FRAME = 1.0f / 60.0f;
// A press: the finger goes down (a frame drawn pressed), comes up (the click), and one frame more so
// the next press is not lifted together with this one.
constexpr int FRAMES_PER_PRESS = 3;

VerbOutcome Failed(std::string why) {
    VerbOutcome o;
    o.failed = true;
    o.message = std::move(why);
    return o;
}

bool SlotNumber(C c, std::string& why) {
    int n = -1;
    if (c.args.size() == 1) {
        const std::string& a = c.args[0];
        auto res = std::from_chars(a.data(), a.data() + a.size(), n);
        if (res.ec != std::errc() || res.ptr != a.data() + a.size()) n = -1;
    }
    if (n < 0) why = "takes one whole number (0 or more)";
    return n >= 0;
}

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

// save N: the toolbar's save button, slot N, save, and the overwrite confirmation when it asks.
VerbOutcome Save(C c) {
    const int slot = std::stoi(c.args[0]);
    std::string why;
    if (!PressTool("bt_saveMap", why)) return Failed(why);
    if (!PressSlot(slot, PopupName::PopupSaveLoad, why) || !Press("bt_save", why)) return Failed(why);
    if (!PressIf(IsShown(PopupName::PopupConfirmSave), "bt_confirm", why)) return Failed(why);
    return VerbOutcome::Frames(1);
}

// load N: the toolbar's load button, slot N, load. An empty slot is refused by the dialog ("Slot is
// empty!"), which is then closed: the world stays as it was.
VerbOutcome Load(C c) {
    const int slot = std::stoi(c.args[0]);
    std::string why;
    if (!PressTool("bt_loadMap", why)) return Failed(why);
    if (!PressSlot(slot, PopupName::PopupLoad, why) || !Press("bt_load", why)) return Failed(why);
    if (!PressIf(IsShown(PopupName::PopupLoad), "bt_close", why)) return Failed(why);
    return VerbOutcome::Frames(1);
}

}  // namespace

void AddDialogVerbs(ScriptRunner& runner) {
    runner.AddVerb("save", SlotNumber, Save);
    runner.AddVerb("load", SlotNumber, Load);
}
