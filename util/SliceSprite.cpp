/*
 * Cuts a sprite's texture into a grid of separate pieces, each with its own texture, sprite,
 * kinematic body and box collider, and hides the original renderer. Slice checks the input,
 * removes the previous cut and calls Cutting, which takes the grid size from GetMountSliceSprite.
 * This component owns the piece textures and sprites, while the scene holds the piece objects, so
 * pieces are tracked by id and looked up again before use. The object, id and pose lists run in
 * parallel by index, which lets ResetSlicedSprite put the surviving pieces back in place.
 */
#include "util/SliceSprite.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "util/SceneUtils.h"

using namespace engine;

namespace {

// Row first, then column: row 1 and column 2 give "cells[1,2]".
std::string CellName(int row, int column) {
    return "cells[" + std::to_string(row) + "," + std::to_string(column) + "]";
}

// True while `obj` or an ancestor is being destroyed: that sweep takes the object with it, and destroying
// it a second time from inside the sweep would free it twice.
bool IsGoingAway(const GameObject& obj) {
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (t->gameObject().isDestroyed()) return true;
    return false;
}

}  // namespace

SliceSprite::SliceSprite() {
    wantsUpdate_ = wantsFixedUpdate_ = wantsLateUpdate_ = false;
}

SliceSprite::~SliceSprite() = default;

void SliceSprite::OnCreate() {
    // A parent set from data wins; otherwise the pieces hang under this object.
    if (!parentChildSr) parentChildSr = &transform();
}

// Pieces moved out of this object would otherwise outlive the sprites they show.
void SliceSprite::OnDestroy() {
    DestroyPieces();
}

// Returns this component, or null with a warning when a size is not positive or there is no sprite
// with a texture. That check comes before DestroyPieces, so a refused call leaves an earlier cut
// intact.
SliceSprite* SliceSprite::Slice(int w, int h) {
    // Repeated from OnCreate so that Slice does not depend on it having run.
    if (!parentChildSr) parentChildSr = &transform();
    if (!targerSr) targerSr = GetComponent<SpriteRenderer>();
    const Sprite* sprite = targerSr ? targerSr->sprite : nullptr;
    if (w <= 0 || h <= 0 || !sprite || !sprite->texture) {
        Log::Warning("can not slice this Sprite: " + gameObject().name());
        return nullptr;
    }
    DestroyPieces();
    sizeWidthPerSprite = w;
    sizeHeightPerSprite = h;
    spriteClone = sprite;
    const Vec2 size = sprite->boundsExtents() * 2.0f;
    spriteCloneSize_x = size.x;
    spriteCloneSize_y = size.y;
    Cutting();
    // The pieces now show the picture; ResetSlicedSprite does not turn this renderer back on.
    targerSr->SetEnabled(false);
    return this;
}

// Rounds the division up so leftover texels get a column or row of their own, and stores the
// remainders for Cutting. A width of 100 cut at 32 gives (100 + 31) / 32 = 4 columns with a
// remainder of 4. Without a usable sprite or size it returns {0, 0} and leaves the stored values
// alone.
std::pair<int, int> SliceSprite::GetMountSliceSprite() {
    const int w = sizeWidthPerSprite, h = sizeHeightPerSprite;
    if (!spriteClone || !spriteClone->texture || w <= 0 || h <= 0) return {0, 0};
    const int texW = spriteClone->texture->width(), texH = spriteClone->texture->height();
    amoundWidthCanSlice = (texW + w - 1) / w;
    amountHeightCanSlice = (texH + h - 1) / h;
    checkOddWith = texW % w;
    checkOddHeight = texH % h;
    return {amoundWidthCanSlice, amountHeightCanSlice};
}

// Relies on Slice for a textured sprite, positive sizes and empty piece lists.
void SliceSprite::Cutting() {
    const Texture& src = *spriteClone->texture;
    const int texW = src.width(), texH = src.height();
    const int w = sizeWidthPerSprite, h = sizeHeightPerSprite;
    // Has to run before the loops, because it also sets the remainders they read.
    const auto [columns, rows] = GetMountSliceSprite();
    // Pieces keep the source's texel density so that together they cover it exactly.
    const float ppu = spriteClone->pixelsPerUnit > 0 ? spriteClone->pixelsPerUnit : 100.0f;
    // Lower-left corner of the cut sprite, local to the pieces' parent.
    const Vec2 corner{-spriteClone->pivot.x * spriteCloneSize_x, -spriteClone->pivot.y * spriteCloneSize_y};

    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    cutSpriteObj.reserve(count);
    pieceIds_.reserve(count);
    defLocalPosSlicedSprites.reserve(count);
    defLocalRotSlicedSprites.reserve(count);
    pieceTextures_.reserve(count);
    pieceSprites_.reserve(count);

    for (int i = 0; i < rows; ++i) {
        const int pieceH = (i == rows - 1 && checkOddHeight != 0) ? checkOddHeight : h;
        for (int j = 0; j < columns; ++j) {
            // The last column takes the remainder if there is one: width 100 at step 32 gives
            // pieces 32, 32, 32 and 4 wide, starting at 0, 32, 64 and 96.
            const int pieceW = (j == columns - 1 && checkOddWith != 0) ? checkOddWith : w;

            auto tex = std::make_unique<Texture>(pieceW, pieceH);
            tex->filterMode = FilterMode::Point;
            for (int y = 0; y < pieceH; ++y)
                for (int x = 0; x < pieceW; ++x) {
                    // Turns a piece texel into a source texel: column 2 at step 32 with x = 5
                    // reads source x = 69.
                    const int sx = j * w + x, sy = i * h + y;
                    tex->SetPixelRgba8(
                        x, y,
                        SceneUtils::IsInsideMatrix(sx, sy, texW, texH) ? src.GetPixelRgba8(sx, sy) : 0u);
                }
            tex->Apply();

            auto sprite = std::make_unique<Sprite>();
            // A raw pointer, so the texture has to outlive this sprite; pieceTextures_ takes
            // ownership below.
            sprite->texture = tex.get();
            sprite->rect = {0, 0, pieceW, pieceH};
            // With the pivot at the lower-left corner, the piece's position is its grid corner,
            // and the collider has to be offset by half its size.
            sprite->pivot = {0, 0};
            sprite->pixelsPerUnit = ppu;
            sprite->name = CellName(i, j);
            const Vec2 pieceSize = sprite->size();

            // Built inactive so the body is first made at the piece's final place.
            GameObject* piece = Scene::Current().CreateObject(sprite->name, false);
            Transform& t = piece->transform();
            t.SetParent(parentChildSr, false);
            // Full pieces step the grid, so a narrower last column or row still starts where it should.
            t.SetLocalPosition(
                {corner.x + static_cast<float>(j * w) / ppu, corner.y + static_cast<float>(i * h) / ppu, 0});

            auto* sr = piece->AddComponent<SpriteRenderer>();
            sr->sprite = sprite.get();
            sr->color = targerSr->color;
            sr->sortingLayer = targerSr->sortingLayer;
            sr->sortingOrder = targerSr->sortingOrder + 1;
            piece->AddComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
            auto* box = piece->AddComponent<BoxCollider>();
            box->SetSize(pieceSize);
            box->SetOffset(pieceSize * 0.5f);
            piece->SetActive(true);

            cloneTexture = tex.get();
            pieceTextures_.push_back(std::move(tex));
            pieceSprites_.push_back(std::move(sprite));
            cutSpriteObj.push_back(piece);
            pieceIds_.push_back(piece->id());
            defLocalPosSlicedSprites.push_back(t.localPosition());
            defLocalRotSlicedSprites.push_back(t.localRotation());
        }
    }
}

void SliceSprite::ResetSlicedSprite() {
    // Comes first so that each index below belongs to a live piece and its own stored pose.
    DropDestroyedPieces();
    for (size_t k = 0; k < cutSpriteObj.size(); ++k) {
        GameObject* piece = cutSpriteObj[k];
        Transform& t = piece->transform();
        t.SetParent(parentChildSr, false);
        t.SetLocalPosition(defLocalPosSlicedSprites[k]);
        t.SetLocalRotation(defLocalRotSlicedSprites[k]);
        t.SetLocalScale({1, 1, 1});
        // Back as made: at rest and kinematic, drawn and solid.
        if (auto* rb = piece->GetComponent<Rigidbody>()) {
            rb->SetBodyType(BodyType::Kinematic);
            rb->SetVelocity({});
            rb->SetAngularVelocity(0);
            rb->SetEnabled(true);
        }
        if (auto* sr = piece->GetComponent<SpriteRenderer>()) sr->SetEnabled(true);
        if (auto* box = piece->GetComponent<BoxCollider>()) box->SetEnabled(true);
        piece->SetActive(true);
    }
}

const std::vector<GameObject*>& SliceSprite::GetListCutSpr() {
    DropDestroyedPieces();
    return cutSpriteObj;
}

// Compacts the four parallel lists in place and keeps their order: if piece 1 of 0, 1, 2 is gone,
// piece 2 moves to index 1 and the size becomes 2. pieceTextures_ and pieceSprites_ are left
// alone, so their indexes no longer match after a loss, and their contents live until
// DestroyPieces.
void SliceSprite::DropDestroyedPieces() {
    size_t kept = 0;
    const Scene& scene = Scene::Current();
    for (size_t k = 0; k < pieceIds_.size(); ++k) {
        if (!scene.Resolve(pieceIds_[k])) continue;
        pieceIds_[kept] = pieceIds_[k];
        cutSpriteObj[kept] = cutSpriteObj[k];
        defLocalPosSlicedSprites[kept] = defLocalPosSlicedSprites[k];
        defLocalRotSlicedSprites[kept] = defLocalRotSlicedSprites[k];
        ++kept;
    }
    pieceIds_.resize(kept);
    cutSpriteObj.resize(kept);
    defLocalPosSlicedSprites.resize(kept);
    defLocalRotSlicedSprites.resize(kept);
}

void SliceSprite::DestroyPieces() {
    const Scene& scene = Scene::Current();
    // Going through the ids avoids touching a stored pointer whose piece is already gone.
    for (ObjectId id : pieceIds_)
        if (GameObject* piece = scene.Resolve(id); piece && !IsGoingAway(*piece)) Destroy(piece);
    pieceIds_.clear();
    cutSpriteObj.clear();
    defLocalPosSlicedSprites.clear();
    defLocalRotSlicedSprites.clear();
    // Destroyed pieces are unhooked from drawing at once, so their pictures can go now.
    pieceSprites_.clear();
    // Textures go after the sprites that point at them; cloneTexture pointed at one of these, so
    // it is reset too.
    pieceTextures_.clear();
    cloneTexture = nullptr;
}

REGISTER_COMPONENT(SliceSprite) {
    engine::ComponentRegistry::Get().Add<SliceSprite>("SliceSprite")
        .Setter("targerSr",  // path of the object whose sprite renderer is cut
                [](SliceSprite& s, const engine::FieldValue& v) {
                    engine::GameObject* obj = nullptr;
                    v.Read(obj);
                    s.targerSr = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
                    if (obj && !s.targerSr) v.Warn("the object has no SpriteRenderer");
                })
        .Field("parentChildSr", &SliceSprite::parentChildSr)
        .Field("sizeWidthPerSprite", &SliceSprite::sizeWidthPerSprite)
        .Field("sizeHeightPerSprite", &SliceSprite::sizeHeightPerSprite);
}
