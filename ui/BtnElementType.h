#pragma once
// On every item button of the toolbar: the tab the item is shown under, and the button's markers
// (the "active" frame under its first child, the "go_ads" badge and the "pump_icon" picture).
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
    void SetPump(const engine::Sprite* sprite);
    const engine::Sprite* pump() const;

private:
    engine::GameObject* active_ = nullptr;
    engine::GameObject* ads_ = nullptr;
    engine::Image* pump_ = nullptr;
};
