/*
 * Finds the three marker parts of an item button once, in OnCreate, and lets the toolbar show,
 * hide and query them. A part that is missing costs one warning; after that its setter does
 * nothing and its query answers false or null.
 */
#include "ui/BtnElementType.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "ui/BtnTypeObject.h"

void BtnElementType::OnCreate() {
    // The "active" frame is looked up under the first child, the other two parts from the button
    // itself. A template that moves them loses the marker.
    engine::Transform& t = transform();
    if (t.childCount() > 0)
        if (engine::Transform* a = t.GetChild(0)->Find("active")) active_ = &a->gameObject();
    if (engine::Transform* a = t.Find("go_ads")) ads_ = &a->gameObject();
    if (engine::Transform* p = t.Find("pump_icon")) pump_ = p->gameObject().GetComponent<engine::Image>();
    if (!active_ || !ads_ || !pump_)
        engine::Log::Warning("BtnElementType: item button '" + gameObject().name() +
                             "' lacks its 'active', 'go_ads' or 'pump_icon' part");
}

void BtnElementType::SetActiveMarker(bool isShown) {
    if (active_) active_->SetActive(isShown);
}

bool BtnElementType::isActiveMarkerShown() const {
    return active_ && active_->activeSelf();
}

void BtnElementType::SetAdsBadge(bool isShown) {
    if (ads_) ads_->SetActive(isShown);
}

bool BtnElementType::isAdsBadgeShown() const {
    return ads_ && ads_->activeSelf();
}

// The picture is replaced even when the icon is being hidden, so pump() can return a sprite while
// isPumpShown() is false.
void BtnElementType::SetPump(const engine::Sprite* sprite, bool isShown) {
    if (!pump_) return;
    pump_->sprite = sprite;
    pump_->gameObject().SetActive(isShown);
}

bool BtnElementType::isPumpShown() const {
    return pump_ && pump_->gameObject().activeSelf();
}

const engine::Sprite* BtnElementType::pump() const {
    return pump_ ? pump_->sprite : nullptr;
}

// A custom setter is used because the template may give the category as a name or a number. The
// parser is shared with the tabs, so both accept the same values.
REGISTER_COMPONENT(BtnElementType) {
    engine::ComponentRegistry::Get().Add<BtnElementType>("BtnElementType")
        .Setter("objectType",
                [](BtnElementType& b, const engine::FieldValue& v) { BtnTypeObject::ReadObjectType(b.type, v); });
}
