/*
 * Shows a flickering bolt and strikes what it touches. OnEnable picks a random picture and resets
 * the flicker clock age_, OnUpdate derives the opacity from that clock, and OnCollisionEnter
 * passes on the strike and the damage. The sprite is optional: without it the bolt still counts
 * down and strikes.
 */
#include "elements/ThunderElement.h"

#include <algorithm>

#include "core/GameMgr.h"
#include "core/IDamage.h"
#include "core/ILiana.h"
#include "core/IThunder.h"
#include "core/SpriteMgr.h"
#include "core/Tags.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"

ThunderElement::ThunderElement() {
    wantsFixedUpdate_ = false;
    SetWantsContacts(true);
}

void ThunderElement::OnCreate() {
    BaseDotElement::OnCreate();
    sr_ = GetComponentInChildren<engine::SpriteRenderer>(true);
}

void ThunderElement::OnEnable() {
    BaseDotElement::OnEnable();
    const SpriteMgr* sprites = GameMgr::instance ? GameMgr::instance->spriteMgr : nullptr;
    if (sr_ && sprites && !sprites->spriteThunders.empty()) {
        const int n = static_cast<int>(sprites->spriteThunders.size());
        // The index relies on the integer Range leaving out n, so with 4 pictures it draws 0 to 3.
        sr_->sprite = sprites->spriteThunders[static_cast<size_t>(engine::Random::Range(0, n))];
    }
    age_ = 0;
    if (sr_) sr_->color.a = 1;
    SetWantsUpdate(true);
}

void ThunderElement::OnUpdate() {
    // This override replaces the base update, so the fall-away has to be counted down here, before
    // the sprite check can leave.
    CountDownFallAway();
    if (!sr_) return;
    // A bolt flickers: bright, dim, bright again, fading a little with each flash.
    age_ += engine::Time::deltaTime();
    // With a flashPeriod of 0.1, an age of 0.25 is flash 2 and gives 0.84, flash 3 gives 0.25, and
    // from flash 10 on the bright ones stay at 0.35. A period of zero or less keeps flash at 0,
    // fully bright.
    const int flash = flashPeriod > 0 ? static_cast<int>(age_ / flashPeriod) : 0;
    sr_->color.a = (flash % 2 == 0) ? std::max(0.35f, 1.0f - 0.08f * static_cast<float>(flash)) : 0.25f;
}

void ThunderElement::OnCollisionEnter(const engine::Collision& collision) {
    if (!gameObject().activeInHierarchy() || !collision.gameObject) return;
    engine::GameObject& other = *collision.gameObject;
    // A liana burns at the tile the bolt touched.
    if (other.CompareTag(Tags::ElementTag_Liana) && collision.collider)
        if (auto* liana = other.GetComponent<ILiana>()) liana->SetTileFiring(*collision.collider);
    if (auto* t = other.GetComponent<IThunder>()) t->LightningStrike(STRIKE_TIME);
    // The strike may have removed the object, and then it takes no damage.
    if (!other.activeInHierarchy()) return;
    engine::GameObject& touched = collision.collider ? collision.collider->gameObject() : other;
    if (auto* d = touched.GetComponent<IDamage>()) d->TakeDamage(STRIKE_DAMAGE);
}

REGISTER_COMPONENT(ThunderElement) {
    RegisterElementClass<ThunderElement>("ThunderElement").Field("flashPeriod", &ThunderElement::flashPeriod);
}
