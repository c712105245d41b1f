#pragma once
// Pet food: a placed item that animals look for. It joins the world's pet-food list one second
// after it lands, so a bowl just dropped is not found in mid-air, and leaves it when it goes.
#include "elements/BaseDotElement.h"

class BaseFoodElement : public BaseDotElement {
public:
    static constexpr float TIME_AVAILABLE = 1.0f;  // game seconds before animals find it

    void OnEnable() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;

    bool isAvailable() const { return isAvailable_; }

private:
    bool isAvailable_ = false;
};
