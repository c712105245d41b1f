#pragma once
// The short-lived message of the gameplay screen that names what was just chosen. Showing it restarts
// its animation from the beginning: it pops in, stays, shrinks away and hides itself. It runs on real
// time, so a toast shown while the world stands still (the stop button) still goes away.
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Text;
}

class Toast : public engine::Component {
public:
    // Template data: the pop-in starts at popScale; seconds of each phase.
    float popScale = 0.6f;
    float popDuration = 0.18f;
    float holdDuration = 1.1f;
    float hideDuration = 0.2f;

    Toast() { wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false; }
    void OnCreate() override;
    void OnDisable() override;

    // Activates the toast with `content` and plays its animation from the start.
    void Show(std::string_view content);
    // The end of the animation: the toast hides itself.
    void AutoHide();
    bool isShown() const;
    const std::string& text() const;

    engine::Text* txt_content = nullptr;

private:
    void BeginHide();
};
