/*
 * Cuts a sprite into a grid of physical pieces and checks the pieces' pictures, placement, physics
 * parts and lifetime. MakeBlock sets up a turned and scaled object with a renderer and a slicer;
 * Slice then hides the original renderer and fills the slicer's list of pieces, which the tests
 * read back. ResetSlicedSprite needs a completed slice, as it returns the pieces to the local
 * poses recorded then. The later tests follow ownership: pieces belong to the slicer wherever they
 * are parented, and slicing again replaces them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefab.h"
#include "engine/RegisterEngine.h"
#include "engine/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "util/RegisterUtil.h"
#include "util/SliceSprite.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Every texel a colour of its own, so a misplaced or mis-copied texel shows.
uint32_t TexelColor(int x, int y) {
    // Column in the top byte, row in the next: (3, 2) gives 0x030240ff. Colours are unique only
    // while both coordinates stay below 256.
    return (uint32_t(x) << 24) | (uint32_t(y) << 16) | 0x40ffu;
}

struct SliceSpriteTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> warnings;
    std::unique_ptr<Texture> texture;
    Sprite sprite;
    GameObject* block = nullptr;
    SpriteRenderer* renderer = nullptr;
    SliceSprite* slicer = nullptr;

    void SetUp() override {
        Log::SetSink([this](LogLevel l, std::string_view s) {
            // Info lines are dropped, so tests can compare the whole list with the warnings they
            // expect.
            if (l != LogLevel::Info) warnings.emplace_back(s);
        });
    }
    // The sink captures the fixture and fills warnings, which is destroyed before engine, so it is
    // removed while both still exist.
    void TearDown() override { Log::SetSink({}); }

    // A block showing a width x height picture, placed, turned and scaled so that placement faults show.
    void MakeBlock(int width, int height, float ppu = 100, Vec2 pivot = {0.5f, 0.5f}) {
        // Frees the picture of any earlier block. The sprite is shared too, so loops destroy the
        // old block before they call this again.
        texture = std::make_unique<Texture>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texture->SetPixelRgba8(x, y, TexelColor(x, y));
        sprite.texture = texture.get();
        sprite.rect = {0, 0, width, height};
        sprite.pivot = pivot;
        sprite.pixelsPerUnit = ppu;
        block = GameObject::Create("Block");
        block->transform().SetPosition({1.5f, -2, 0});
        block->transform().SetEulerAngles({0, 0, 30});
        block->transform().SetLocalScale({2, 2, 1});
        renderer = block->AddComponent<SpriteRenderer>();
        renderer->sprite = &sprite;
        // Distinct values let the grid test see that pieces take over the layer and draw one step
        // above the block, at order 6.
        renderer->sortingLayer = 2;
        renderer->sortingOrder = 5;
        slicer = block->AddComponent<SliceSprite>();
    }
};

// The picture size and the requested piece size (w, h) go in; the rest is the expected grid.
// Counts round up and the last column and row take what is left: 10 x 6 cut by 3 x 5 gives 4
// columns and 2 rows, the last ones 1 texel wide and 1 high.
struct GridCase {
    const char* label;
    int width, height, w, h;
    float ppu;
    Vec2 pivot;
    int columns, rows, lastWidth, lastHeight;
};

TEST_F(SliceSpriteTest, PiecesTileTheWholePictureTexelForTexel) {
    const GridCase cases[] = {
        {"16x16 by 4", 16, 16, 4, 4, 100, {0.5f, 0.5f}, 4, 4, 4, 4},
        {"10x6 by 4: narrow right column and top row", 10, 6, 4, 4, 100, {0.5f, 0.5f}, 3, 2, 2, 2},
        {"10x6 by 3x5 at 50 texels per unit, corner pivot", 10, 6, 3, 5, 50, {0, 0}, 4, 2, 1, 1},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.label);
        MakeBlock(c.width, c.height, c.ppu, c.pivot);
        // On success Slice returns the slicer itself, and on failure null.
        ASSERT_EQ(slicer->Slice(c.w, c.h), slicer);
        EXPECT_FALSE(renderer->enabled());
        EXPECT_EQ(slicer->GetMountSliceSprite(), std::make_pair(c.columns, c.rows));
        EXPECT_EQ(slicer->amoundWidthCanSlice, c.columns);
        EXPECT_EQ(slicer->amountHeightCanSlice, c.rows);
        // The remainder is 0 when the pieces fit evenly, whereas the last column is then a full
        // piece wide: 16 by 4 gives 0 here but a lastWidth of 4.
        EXPECT_EQ(slicer->checkOddWith, c.width % c.w);
        EXPECT_EQ(slicer->checkOddHeight, c.height % c.h);
        // The size is in the block's local units, before its scale of 2: 10 texels at 50 per unit
        // are 0.2.
        EXPECT_FLOAT_EQ(slicer->spriteCloneSize_x, c.width / c.ppu);
        EXPECT_FLOAT_EQ(slicer->spriteCloneSize_y, c.height / c.ppu);

        const auto& pieces = slicer->GetListCutSpr();
        ASSERT_EQ(pieces.size(), size_t(c.columns * c.rows));
        ASSERT_EQ(slicer->defLocalPosSlicedSprites.size(), pieces.size());
        ASSERT_EQ(slicer->defLocalRotSlicedSprites.size(), pieces.size());
        engine.Tick(FRAME);  // bodies and shapes are made

        // Counts how many piece texels land on each source texel. A final 1 everywhere means there
        // is neither a gap nor an overlap.
        std::vector<int> covered(size_t(c.width * c.height), 0);
        for (int i = 0; i < c.rows; ++i)
            for (int j = 0; j < c.columns; ++j) {
                // Pieces are listed row by row from the bottom: with 3 columns, cells[1,2] is at
                // index 5.
                GameObject* piece = pieces[size_t(i * c.columns + j)];
                SCOPED_TRACE(piece->name());
                EXPECT_EQ(piece->name(), "cells[" + std::to_string(i) + "," + std::to_string(j) + "]");
                EXPECT_TRUE(piece->activeInHierarchy());
                EXPECT_EQ(piece->transform().parent(), &block->transform());
                auto* sr = piece->GetComponent<SpriteRenderer>();
                ASSERT_TRUE(sr && sr->sprite && sr->sprite->texture);
                EXPECT_EQ(sr->sortingLayer, 2);
                EXPECT_EQ(sr->sortingOrder, 6);
                const Texture& tex = *sr->sprite->texture;
                EXPECT_EQ(tex.width(), j == c.columns - 1 ? c.lastWidth : c.w);
                EXPECT_EQ(tex.height(), i == c.rows - 1 ? c.lastHeight : c.h);
                EXPECT_EQ(tex.filterMode, FilterMode::Point);
                // With the pivot in the lower left corner, a piece's origin is its first texel's
                // corner. The centre and texel positions computed below rely on this.
                EXPECT_EQ(sr->sprite->pivot, (Vec2{0, 0}));

                auto* rb = piece->GetComponent<Rigidbody>();
                ASSERT_TRUE(rb);
                EXPECT_EQ(rb->bodyType(), BodyType::Kinematic);
                auto* box = piece->GetComponent<BoxCollider>();
                ASSERT_TRUE(box);
                EXPECT_FALSE(box->isTrigger());
                // The solid box covers the piece's picture.
                Vec3 pictureCentre = piece->transform().TransformPoint(Vec3(sr->sprite->size() * 0.5f));
                EXPECT_NEAR(box->bounds().center().x, pictureCentre.x, 1e-3f);
                EXPECT_NEAR(box->bounds().center().y, pictureCentre.y, 1e-3f);

                // Each piece texel, seen through both transforms, lands on the same source texel.
                for (int y = 0; y < tex.height(); ++y)
                    for (int x = 0; x < tex.width(); ++x) {
                        // The half-texel offset aims at the texel's centre, so that small rounding
                        // errors cannot tip the floor below into a neighbour.
                        Vec3 world =
                            piece->transform().TransformPoint({(x + 0.5f) / sr->sprite->pixelsPerUnit,
                                                               (y + 0.5f) / sr->sprite->pixelsPerUnit, 0});
                        Vec3 local = block->transform().InverseTransformPoint(world);
                        // Adds back the distance from the picture's left edge to the pivot, then
                        // converts to texels. With 10 texels at 100 per unit and a central pivot,
                        // local x = -0.045 becomes (-0.045 + 0.05) x 100 = 0.5, which is column 0.
                        int sx = int(std::floor((local.x + c.pivot.x * c.width / c.ppu) * c.ppu));
                        int sy = int(std::floor((local.y + c.pivot.y * c.height / c.ppu) * c.ppu));
                        // Has to be an ASSERT, because sx and sy index covered just below.
                        ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < c.width && sy < c.height)
                            << "texel " << x << "," << y << " lands outside the picture at " << sx << ","
                            << sy;
                        EXPECT_EQ(tex.GetPixelRgba8(x, y), TexelColor(sx, sy)) << "texel " << x << "," << y;
                        ++covered[size_t(sy * c.width + sx)];
                    }
            }
        for (size_t k = 0; k < covered.size(); ++k)
            EXPECT_EQ(covered[k], 1) << "source texel " << k % size_t(c.width) << "," << k / size_t(c.width);
        EXPECT_EQ(slicer->cloneTexture, pieces.back()->GetComponent<SpriteRenderer>()->sprite->texture);
        Destroy(block);
        engine.Tick(FRAME);
    }
}

TEST_F(SliceSpriteTest, ResetPutsMovedDetachedAndHiddenPiecesBack) {
    MakeBlock(16, 16);
    ASSERT_TRUE(slicer->Slice(4, 4));
    engine.Tick(FRAME);
    // A copy, so that the list after the reset can be compared with it: the same objects must come
    // back in the same order, not new ones.
    const std::vector<GameObject*> pieces = slicer->GetListCutSpr();
    ASSERT_EQ(pieces.size(), 16u);
    std::vector<Vec3> madeAt;
    for (GameObject* p : pieces) madeAt.push_back(p->transform().position());

    // Each piece is disturbed in a different way, so a failure names the piece, and with it the
    // property that was not restored.
    pieces[0]->transform().SetPosition({9, 9, 0});
    pieces[0]->transform().SetEulerAngles({0, 0, 70});
    pieces[1]->transform().SetParent(nullptr);
    pieces[1]->transform().Translate({-3, 0, 0});
    pieces[2]->SetActive(false);
    pieces[3]->GetComponent<SpriteRenderer>()->SetEnabled(false);
    pieces[4]->GetComponent<Rigidbody>()->SetBodyType(BodyType::Dynamic);  // falls under gravity
    pieces[5]->transform().SetLocalScale({0.2f, 0.2f, 1});
    // Parented before piece 7 moves, so piece 6 is carried along and has both a wrong parent and a
    // wrong place.
    pieces[6]->transform().SetParent(&pieces[7]->transform());
    pieces[7]->transform().Translate({0, 4, 0});
    engine.Run(30, FRAME);
    // Makes sure the piece really fell; otherwise the checks after the reset would prove nothing
    // about it.
    ASSERT_LT(pieces[4]->transform().position().y, madeAt[4].y - 0.5f);

    slicer->ResetSlicedSprite();
    engine.Run(30, FRAME);  // nothing drifts away afterwards
    ASSERT_EQ(slicer->GetListCutSpr(), pieces);
    for (size_t k = 0; k < pieces.size(); ++k) {
        SCOPED_TRACE(pieces[k]->name());
        Transform& t = pieces[k]->transform();
        EXPECT_EQ(t.parent(), &block->transform());
        // Local and world positions should both match, because the block itself has not moved
        // since the slice.
        EXPECT_NEAR(Vec3::Distance(t.localPosition(), slicer->defLocalPosSlicedSprites[k]), 0, 1e-5f);
        EXPECT_NEAR(Vec3::Distance(t.position(), madeAt[k]), 0, 1e-4f);
        Quat q = t.localRotation(), d = slicer->defLocalRotSlicedSprites[k];
        // The absolute dot product of two unit quaternions is 1 for equal rotations, even when
        // their signs are opposite.
        EXPECT_NEAR(std::fabs(q.x * d.x + q.y * d.y + q.z * d.z + q.w * d.w), 1, 1e-5f);
        EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
        EXPECT_TRUE(pieces[k]->activeInHierarchy());
        EXPECT_TRUE(pieces[k]->GetComponent<SpriteRenderer>()->isActiveAndEnabled());
        EXPECT_EQ(pieces[k]->GetComponent<Rigidbody>()->bodyType(), BodyType::Kinematic);
    }
}

TEST_F(SliceSpriteTest, NothingToCutWarnsAndMakesNoPieces) {
    struct Case {
        int w, h;
        bool hasSprite;
    };
    // A zero or negative size in either direction is refused; the last case has a valid size but
    // no picture to cut.
    const Case cases[] = {{0, 4, true}, {4, 0, true}, {0, 0, true}, {-4, 4, true}, {4, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.hasSprite ? "" : " without a sprite"));
        MakeBlock(8, 8);
        if (!c.hasSprite) renderer->sprite = nullptr;
        // Each case must produce exactly one warning of its own.
        warnings.clear();
        EXPECT_EQ(slicer->Slice(c.w, c.h), nullptr);
        EXPECT_EQ(warnings, std::vector<std::string>{"can not slice this Sprite: Block"});
        EXPECT_EQ(block->transform().childCount(), 0);
        EXPECT_TRUE(slicer->GetListCutSpr().empty());
        // A refused slice leaves the original picture showing.
        EXPECT_TRUE(renderer->enabled());
        Destroy(block);
    }
}

TEST_F(SliceSpriteTest, PiecesGoWithTheSlicedObjectEvenWhenDetached) {
    MakeBlock(8, 8);
    ASSERT_TRUE(slicer->Slice(4, 4));
    // Weak references are taken before the next slice, since plain pointers could not be checked
    // once their objects are gone.
    std::vector<ObjectRef> first(slicer->GetListCutSpr().begin(), slicer->GetListCutSpr().end());
    // Slicing again replaces the earlier pieces.
    ASSERT_TRUE(slicer->Slice(2, 8));
    for (const ObjectRef& r : first) EXPECT_FALSE(r);
    EXPECT_EQ(block->transform().childCount(), 4);

    std::vector<ObjectRef> pieces(slicer->GetListCutSpr().begin(), slicer->GetListCutSpr().end());
    // One piece has no parent, one sits under another object and two remain under the block. All
    // four must go, so destroying the block's children alone would not be enough.
    pieces[0]->transform().SetParent(nullptr);
    GameObject* holder = GameObject::Create("Holder");
    pieces[1]->transform().SetParent(&holder->transform());
    engine.Tick(FRAME);
    Destroy(block);
    for (const ObjectRef& r : pieces) EXPECT_FALSE(r);
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_FALSE(holder->isDestroyed());
    engine.Run(2, FRAME);

    // A sliced object torn down with the scene while a piece sits elsewhere.
    MakeBlock(8, 8);
    ASSERT_TRUE(slicer->Slice(4, 4));
    // Nothing is asserted after this: the fixture's own teardown, with one piece outside the
    // block, is the case under test.
    slicer->GetListCutSpr()[0]->transform().SetParent(nullptr);
}

TEST_F(SliceSpriteTest, PiecesStayTheSlicersThroughAPoolReturnAndReuse) {
    // Needed here for the sprite and texture it fills in; the pooled object, not this block, is
    // sliced.
    MakeBlock(8, 8);
    Prefab prefab("Sliced", [this](GameObject& root) {
        root.AddComponent<SpriteRenderer>()->sprite = &sprite;
        root.AddComponent<SliceSprite>();
    });
    GameObject* obj = ObjectPool::Spawn(prefab, {});
    auto* pooled = obj->GetComponent<SliceSprite>();
    ASSERT_TRUE(pooled->Slice(4, 4));
    ObjectPool::Return(obj);
    ASSERT_EQ(ObjectPool::Spawn(prefab, {}), obj);
    EXPECT_EQ(pooled->GetListCutSpr().size(), 4u) << "handed out again, the pieces are still its own";
    pooled->Slice(8, 8);
    // One 8 x 8 piece covers the whole picture, so a count of 1 means the four earlier pieces are
    // gone.
    EXPECT_EQ(obj->transform().childCount(), 1) << "slicing again still replaces them";
}

TEST_F(SliceSpriteTest, TemplateFieldsNameTheRendererAndPieceSize) {
    // The template names its components by type, so both sets have to be registered before it is
    // parsed.
    RegisterEngineComponents();
    RegisterUtilComponents();
    auto prefab = Prefab::FromJson(R"({
        "name": "Crumbly",
        "components": [{"type": "SliceSprite", "targerSr": "Body",
                        "sizeWidthPerSprite": 2, "sizeHeightPerSprite": 1}],
        "children": [{"name": "Body",
                      "components": [{"type": "SpriteRenderer", "sprite": "builtin/square"}]}]})",
                                   "test/crumbly");
    ASSERT_TRUE(prefab);
    GameObject* obj = prefab->Instantiate({}, {});
    auto* s = obj->GetComponent<SliceSprite>();
    ASSERT_TRUE(s);
    auto* body = obj->transform().Find("Body")->gameObject().GetComponent<SpriteRenderer>();
    // The name given in the template has been resolved to the renderer on the child called Body,
    // while the parent for the pieces falls back to the slicer's own transform.
    EXPECT_EQ(s->targerSr, body);
    EXPECT_EQ(s->parentChildSr, &obj->transform());
    ASSERT_EQ(s->Slice(s->sizeWidthPerSprite, s->sizeHeightPerSprite), s);
    // 4 / 2 gives 2 columns and 4 / 1 gives 4 rows, hence the 8 pieces below.
    EXPECT_EQ(s->GetMountSliceSprite(), std::make_pair(2, 4));  // the built-in square is 4 x 4 texels
    EXPECT_FALSE(body->enabled());
    EXPECT_EQ(s->GetListCutSpr().size(), 8u);
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
