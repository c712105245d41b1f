#pragma once
// Offers a newer version: title, message, action caption and link come from the remote configuration.
#include <string>

#include "core/BaseUI.h"

namespace engine {
class Text;
}

class PopupUpdateApp : public BaseUI {
public:
    engine::Text* txt_title = nullptr;
    engine::Text* txt_content = nullptr;
    engine::Text* txt_action = nullptr;
    std::string link;

    void OnEnable() override;

protected:
    void GetAllComponents() override;
    void SetUIEvents() override;
};
