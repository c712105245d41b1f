#include "app/UiVerbs.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/StateReport.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

void AddUiStateFields(nlohmann::json& j) {
    auto canvases = nlohmann::json::array();
    for (Canvas* c : UISystem::canvases()) canvases.push_back(c->gameObject().name());
    std::vector<UIScreen*> shown;
    UISystem::GetShownScreens(shown);
    auto screens = nlohmann::json::array();
    for (UIScreen* s : shown) screens.push_back(s->screenName());
    j["canvases"] = std::move(canvases);
    j["screens"] = std::move(screens);
}

}  // namespace

void AddUiVerbs(ScriptRunner& runner) {
    // press NAME: the named button of the topmost shown screen that has it, pressed on its centre, a
    // frame drawn pressed, then released; the script goes on after the frame of the release.
    runner.AddVerb(
        "press",
        [](const ScriptCommand& c, std::string& why) {
            if (c.args.size() != 1 || c.args[0].empty()) why = "takes one button name";
            return why.empty();
        },
        [](const ScriptCommand& c) {
            VerbOutcome o;
            if (!UISystem::PressButton(c.args[0], o.message)) {
                o.failed = true;
                return o;
            }
            o.frames = 2;
            return o;
        });
    static bool isReporting = false;
    if (!isReporting) {
        isReporting = true;
        StateReport::AddProvider(&AddUiStateFields);
    }
}
