/*
 * Registers the script verbs that edit and store the world, and adds a fingerprint of that world
 * to the state report. Each verb pairs a check, which fills in a reason when the arguments are
 * wrong, with an action that relies on the check and does not test the arguments again. The
 * actions look up the world manager when they run, not at registration, so a missing one gives a
 * failed outcome with a reason.
 */
#include "app/WorldVerbs.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ScriptRunner.h"
#include "app/StateReport.h"
#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/GeneralVariables.h"
#include "elements/BaseDotElement.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "maps/CreateMapController.h"
#include "core/PopupMgr.h"
#include "world/GameplayScene.h"
#include "world/OmbricDustMgr.h"

namespace {

using C = const ScriptCommand&;

// std::stoi throws on text that is not a number or does not fit an int, so call this only from
// verbs whose check is ScriptRunner::WholeNumber.
int Number(C c) {
    return std::stoi(c.args[0]);
}

// Folds the counters into the hash of positions, rotations and velocities.
uint64_t WorldStateHash(const OmbricDustMgr* dust) {
    uint64_t h = 1469598103934665603ull;
    auto bytes = [&h](const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        // XOR before the multiply makes the result depend on the order of the bytes as well as
        // their values; the product wraps modulo 2^64.
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    const uint64_t world = StateReport::WorldHash();
    bytes(&world, sizeof world);
    if (dust) {
        const int32_t counters[] = {dust->registry().cnt_dot_element(), dust->registry().cnt_human_element(), dust->registry().cnt_spark_element(),
                                    static_cast<int32_t>(dust->registry().listObject().size())};
        bytes(counters, sizeof counters);
        // Only the counts are folded in, not their types, so the hash depends on the order in
        // which ForEach visits them.
        dust->registry().dictCountElement().ForEach([&](DotElementType, int32_t n) { bytes(&n, sizeof n); });
    }
    return h;
}

void AddWorldState(nlohmann::json& j) {
    OmbricDustMgr* dust = OmbricDustMgr::instance;
    // Sixteen hex digits and the terminator; zero padding keeps the width fixed, so 255 gives
    // 00000000000000ff.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(WorldStateHash(dust)));
    j["hash"] = hash;
}

OmbricDustMgr* World(std::string& why) {
    if (!OmbricDustMgr::instance) why = "no world manager in the scene";
    return OmbricDustMgr::instance;
}

}  // namespace

void AddWorldVerbs(ScriptRunner& runner) {
    StateReport::AddProvider(&AddWorldState);

    runner.AddVerb(
        "select",
        [](C c, std::string& why) {
            // ItemName has to succeed before ItemType is dereferenced, and the && keeps that
            // order. An empty reason accepts the command.
            if (ScriptRunner::ItemName(c, why) && !GameConfig::SpawnMode(*ScriptRunner::ItemType(c.args[0])))
                why = "'" + c.args[0] + "' has no toolbar button";
            return why.empty();
        },
        [](C c) {
            std::string why;
            OmbricDustMgr* dust = World(why);
            if (!dust) return VerbOutcome::Failed(why);
            dust->SelectElement(*ScriptRunner::ItemType(c.args[0]));
            return VerbOutcome{};
        });
    runner.AddVerb("eraser", ScriptRunner::NoArgs, [](C) {
        std::string why;
        OmbricDustMgr* dust = World(why);
        if (!dust) return VerbOutcome::Failed(why);
        dust->SelectEraser();
        return VerbOutcome{};
    });
    runner.AddVerb("clear", ScriptRunner::NoArgs, [](C) {
        std::string why;
        OmbricDustMgr* dust = World(why);
        if (!dust) return VerbOutcome::Failed(why);
        dust->ClearAll();
        return VerbOutcome{};
    });
    runner.AddVerb("save", ScriptRunner::WholeNumber, [](C c) {
        std::string why;
        OmbricDustMgr* dust = World(why);
        GameMgr* game = GameMgr::instance;
        // With a manager but no GameMgr or variables the reason is still empty, hence the fallback
        // text.
        if (!dust || !game || !game->generalVariables)
            return VerbOutcome::Failed(why.empty() ? "no game running" : why);
        const int slot = Number(c);
        // Set ahead of the save, so it already names this slot while either save path runs.
        game->generalVariables->currentUserMap = slot;
        // The slot save the save dialog makes: the preview picture (when there is a screenshot
        // component), then the document.
        if (CreateMapController::instance)
            CreateMapController::instance->SaveUserMap(slot);
        else
            dust->SaveCurrentUserMap(slot);
        return VerbOutcome{};
    });
    runner.AddVerb("load", ScriptRunner::WholeNumber, [](C c) {
        std::string why;
        // The manager is only tested for here; EnterUserMap needs just the slot number.
        if (!World(why)) return VerbOutcome::Failed(why);
        GameplayScene::EnterUserMap(Number(c));
        return VerbOutcome{};
    });
    runner.AddVerb("loadmap", ScriptRunner::WholeNumber, [](C c) {
        std::string why;
        if (!World(why)) return VerbOutcome::Failed(why);
        GameplayScene::EnterDefaultMap(Number(c));
        return VerbOutcome{};
    });
}
