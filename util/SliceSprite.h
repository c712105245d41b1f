#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace engine {
class SpriteRenderer;
class Texture;
struct Sprite;
}  // namespace engine

// Cuts a sprite into a grid of small independent pieces (child objects with a sprite, a kinematic body
// and a box collider) that can be moved, detached or hidden and later put back as they were made.
// The pieces' textures and sprites are owned here: they live as long as this component.
class SliceSprite : public engine::Component {
public:
    engine::SpriteRenderer* targerSr = nullptr;  // the renderer whose sprite is cut; default: on this object
    engine::Transform* parentChildSr = nullptr;  // the pieces' parent; default: this object's transform
    int sizeWidthPerSprite = 0, sizeHeightPerSprite = 0;    // piece size in texels
    const engine::Sprite* spriteClone = nullptr;            // the sprite that was cut
    float spriteCloneSize_x = 0, spriteCloneSize_y = 0;     // its size in its local units
    int amoundWidthCanSlice = 0, amountHeightCanSlice = 0;  // piece columns and rows
    int checkOddWith = 0, checkOddHeight = 0;               // texture size modulo the piece size
    std::vector<engine::GameObject*> cutSpriteObj;          // row by row from the bottom, left to right
    std::vector<engine::Vec3> defLocalPosSlicedSprites;
    std::vector<engine::Quat> defLocalRotSlicedSprites;
    engine::Texture* cloneTexture = nullptr;  // the last piece texture made

    SliceSprite();
    ~SliceSprite() override;

    // Cuts the renderer's sprite into pieces of w x h texels and hides the renderer. Returns this slicer,
    // or nullptr with a warning when a size is not positive or there is no sprite to cut.
    // Slicing again replaces the earlier pieces.
    SliceSprite* Slice(int w, int h);
    // Parents every piece to `parentChildSr` again at its original local pose, at rest, and shows it.
    void ResetSlicedSprite();
    // (columns, rows) of the cut sprite's texture for the current piece size; (0, 0) before slicing.
    std::pair<int, int> GetMountSliceSprite();
    // The pieces; ones destroyed from outside are dropped first.
    const std::vector<engine::GameObject*>& GetListCutSpr();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Cutting();
    void DropDestroyedPieces();
    void DestroyPieces();

    std::vector<engine::ObjectId> pieceIds_;  // parallel to cutSpriteObj: tells destroyed pieces apart
    std::vector<std::unique_ptr<engine::Texture>> pieceTextures_;
    std::vector<std::unique_ptr<engine::Sprite>> pieceSprites_;
};
