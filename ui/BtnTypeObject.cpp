#include "ui/BtnTypeObject.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void BtnTypeObject::OnCreate() {
    if (engine::Transform* t = transform().Find("inactive")) inactive_ = &t->gameObject();
    if (!inactive_)
        engine::Log::Warning("BtnTypeObject: tab '" + gameObject().name() + "' has no 'inactive' overlay");
}

void BtnTypeObject::SetInactive(bool isShown) {
    if (inactive_) inactive_->SetActive(isShown);
}

bool BtnTypeObject::isInactiveShown() const {
    return inactive_ && inactive_->activeSelf();
}
