#pragma once
// A uranium block: it radiates and crumbles away. Its sprite is cut into crumbs of 4 x 4 texels;
// over timeDecompose seconds it sends one crumb off at a time, and with each one an erosion pulse
// reaches everything within EROSION_RANGE. Then the block is gone.
#include <vector>

#include "elements/BaseDotElement.h"

namespace engine {
class Collider;
}
class SliceSprite;
class UraniumChildElement;

class UraniumElement : public BaseDotElement {
public:
    static constexpr int PIECE_TEXELS = 4;
    static constexpr float EROSION_RANGE = 1.5f;

    bool startExploded = false;
    float timeDecompose = 5;  // seconds from placing to gone
    float cntTimeDecompose = 0;
    std::vector<UraniumChildElement*> uraniumBlocks;  // in the slicer's order
    SliceSprite* sliceSprite = nullptr;
    int currentChild = 0;
    float timeCount = 0;  // seconds between two pulses
    float cntTimeCount = 0;

    UraniumElement();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Describe(nlohmann::json& out) const override;

    int piecesLeft() const { return static_cast<int>(uraniumBlocks.size()) - currentChild; }

private:
    void Pulse();
    std::vector<engine::Collider*> inRange_;
};
