/*
 * Adds a charring tint to the combustible block and lets its flame outlive it. The base class
 * drives the burning; OnBurning turns the time left into a colour, and OnEnable resets that colour
 * for the next use.
 */
#include "elements/WoodElement.h"

#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr engine::Color CHARRED{0.3f, 0.22f, 0.2f, 1};

}  // namespace

void WoodElement::OnCreate() {
    CombustibleBlock::OnCreate();
    sprite_ = GetComponent<engine::SpriteRenderer>();
}

void WoodElement::OnEnable() {
    CombustibleBlock::OnEnable();
    if (sprite_) sprite_->color = engine::Color::White();
}

void WoodElement::Fire() {
    Ignite();
}

void WoodElement::OnBurning() {
    // The time test also guards the division below. With timeFire 6 and cntDelayFiring at 3, t is
    // 0.5, halfway to the charred colour.
    if (!sprite_ || timeFire <= 0) return;
    // Chars as it burns.
    const float t = engine::mathf::Clamp01(1 - cntDelayFiring / timeFire);
    sprite_->color = engine::Color::Lerp(engine::Color::White(), CHARRED, t);
}

void WoodElement::DespawnThis() {
    // The flame gets its own second to burn and the block lets go of it before the base class
    // despawns the block.
    if (FireElement* flame = Flame()) flame->BurnOn(1);
    fire.Reset();
    CombustibleBlock::DespawnThis();
}

REGISTER_COMPONENT(WoodElement) {
    RegisterElementClass<WoodElement>("WoodElement").Field("timeFire", &WoodElement::timeFire);
}
