#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class Prefab;
}

// On the first frame of the first scene that has it, makes each listed template once, outside the pool.
class SpawnOnceGameobject : public engine::Component {
public:
    std::vector<const engine::Prefab*> listPrefabs;
    static bool isSpawned;  // for the whole run

    SpawnOnceGameobject() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnStart() override;
};
