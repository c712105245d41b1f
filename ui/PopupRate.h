#pragma once
// Asks the player to rate the game; "back" counts a dislike, "rate" opens the store page.
#include "core/BaseUI.h"

class PopupRate : public BaseUI {
public:
    static constexpr const char* KEY_STORE_URL = "store_url";
    static constexpr const char* DEFAULT_STORE_URL = "https://ombric.example.org/rate";

protected:
    void SetUIEvents() override;
};
