// Feeds arbitrary bytes to the template reader and makes an object tree of whatever it accepts,
// setting every component field through the real component registry, as a damaged or modded
// template under resources/ would. A crash, a sanitizer report, a transform that is not finite or
// an object left behind after the tree is destroyed is a finding.
//
//   build-fuzz/template_fuzz -dict=fuzz/json.dict build-fuzz/corpus/template_fuzz fuzz/corpus/template_fuzz
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "fuzz/FuzzSupport.h"

using fuzz::Check;

namespace {

bool IsFinite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void CheckTree(const engine::Transform& t) {
    const engine::Quat q = t.localRotation();
    Check(IsFinite(t.localPosition()) && IsFinite(t.localScale()));
    Check(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
    for (const engine::Transform* child : t.children()) CheckTree(*child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& engine = fuzz::BareEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<engine::Prefab> prefab = engine::Prefab::FromJson(text, "Fuzz/template");
    if (!prefab) return 0;
    std::vector<std::string> problems;
    prefab->Validate(problems);

    const size_t before = engine.scene.objectCount();
    engine::GameObject* obj = prefab->InstantiateInactive({1, 2, 0}, engine::Quat::Euler(0, 0, 30));
    if (obj) {
        Check(!obj->activeInHierarchy());
        CheckTree(obj->transform());
        engine.scene.Destroy(obj);
        engine.scene.FlushDestroyed();
    }
    Check(engine.scene.objectCount() == before);
    return 0;
}
