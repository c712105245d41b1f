#pragma once
// Shared pictures and colours, all set on the template "Other/SpriteMgr". The picture lists fill up
// as the items that use them arrive.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
struct Sprite;
}

class SpriteMgr : public engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Other/SpriteMgr";

    const engine::Sprite* sprite_pump_active = nullptr;    // marker of the selected item button
    const engine::Sprite* sprite_pump_deactive = nullptr;  // marker of the other item buttons
    const engine::Sprite* sprite_newSlot = nullptr;        // an empty save slot
    std::vector<const engine::Sprite*> pauseStopBtn;       // the two states of the stop button
    std::vector<const engine::Sprite*> spriteGrassElements;
    std::vector<const engine::Sprite*> spriteFlowers;
    std::vector<const engine::Sprite*> spriteBodyFlowers;
    std::vector<const engine::Sprite*> spriteThunders;
    // The tint every frozen object's sprites take. The template sets it; this is the fallback.
    engine::Color forzenColor{0.55f, 0.8f, 1.0f, 1.0f};

    SpriteMgr() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
};
