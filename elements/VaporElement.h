#pragma once
// A cloud grain: it floats and, after about timeCondense seconds, rains one water grain and is gone
// (with no rain when the loose-material total is at its limit).
#include "elements/BaseDotElement.h"

class VaporElement : public BaseDotElement {
public:
    static constexpr float TIME_SPREAD = 2;

    float timeCondense = 5;  // template: seconds until it rains
    float cntTimeCondense = 0;

    void OnEnable() override;
    void OnUpdate() override;
};
