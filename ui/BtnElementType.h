#pragma once
// On every item button of the toolbar: the tab the item is shown under, and the button's markers
// (the "active" frame under its first child, the "go_ads" badge and the "pump_icon" picture, which
// is seen only while lit: on the item a video unlocked last).
#include "core/SharedEnums.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

class BtnElementType : public engine::Component {
public:
    ObjectType type = ObjectType::None;  // template data "objectType"

    BtnElementType() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnCreate() override;

    void SetActiveMarker(bool isShown);
    bool isActiveMarkerShown() const;
    void SetAdsBadge(bool isShown);
    bool isAdsBadgeShown() const;
    void SetPump(const engine::Sprite* sprite, bool isShown);
    const engine::Sprite* pump() const;
    bool isPumpShown() const;

private:
    engine::GameObject* active_ = nullptr;
    engine::GameObject* ads_ = nullptr;
    engine::Image* pump_ = nullptr;
};
