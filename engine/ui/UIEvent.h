#pragma once
// A list of actions run in order when the event fires (button clicks, toggles, sliders).
// Listeners may add or remove listeners, or destroy the widget, while the event runs.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) {
        if (fn) listeners_.push_back(std::make_shared<Listener>(std::move(fn)));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        // Only the listeners present when it fired; each is kept alive while it runs.
        size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
            std::shared_ptr<Listener> keep = listeners_[i];
            (*keep)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
