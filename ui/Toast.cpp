/*
 * Plays the toast's life as a chain: Show pops it in and schedules BeginHide, which shrinks it and
 * ends in AutoHide, which deactivates the object. Deactivation in turn runs OnDisable, which
 * resets the scale for the next showing.
 */
#include "ui/Toast.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace {
// text() returns a reference, so its fallback has to outlive the call.
const std::string EMPTY;
}

void Toast::OnCreate() {
    if (engine::Transform* t = transform().FindRecursive("txt_content"))
        txt_content = t->gameObject().GetComponent<engine::Text>();
    if (!txt_content) engine::Log::Warning("Toast: no 'txt_content' text");
}

void Toast::OnDisable() {
    // Stops the scaling first, so that no tween writes over the scale restored below; hiding
    // leaves the height at 0.05.
    engine::Tween::Kill(transform());
    transform().SetLocalScale({1, 1, 1});
}

void Toast::Show(std::string_view content) {
    gameObject().SetActive(true);  // first activation finds the text
    if (txt_content) txt_content->SetText(content);
    engine::Transform& t = transform();
    // A pop or shrink still running from an earlier message would fight the new start scale.
    engine::Tween::Kill(t);
    t.SetLocalScale({popScale, popScale, 1});
    engine::Tween::Scale(t, {1, 1, 1}, popDuration).SetEase(engine::Ease::OutBack).SetUpdate(true);
    // With the default values the shrinking is due 0.18 + 1.1 = 1.28 seconds after Show.
    engine::Tween::DelayedCall(popDuration + holdDuration, [this] { BeginHide(); }).SetTarget(gameObject());
}

void Toast::BeginHide() {
    engine::Tween::Scale(transform(), {1, 0.05f, 1}, hideDuration)
        .SetEase(engine::Ease::InQuad)
        .SetUpdate(true)
        .OnComplete([this] { AutoHide(); });
}

void Toast::AutoHide() {
    gameObject().SetActive(false);
}

// Also false when a parent is hidden, even if the toast itself is still switched on.
bool Toast::isShown() const {
    return gameObject().activeInHierarchy();
}

const std::string& Toast::text() const {
    return txt_content ? txt_content->text() : EMPTY;
}

REGISTER_COMPONENT(Toast) {
    engine::ComponentRegistry::Get().Add<Toast>("Toast")
        .Field("popScale", &Toast::popScale)
        .Field("popDuration", &Toast::popDuration)
        .Field("holdDuration", &Toast::holdDuration)
        .Field("hideDuration", &Toast::hideDuration);
}
