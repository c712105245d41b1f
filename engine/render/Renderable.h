#pragma once
// Base of every component that draws in the world. Enabled renderables are drawn by every camera whose
// culling mask holds their object's layer, ordered by (sortingLayer, sortingOrder, registration order).
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class FieldValue;

class RenderContext;
class Renderer;

class Renderable : public Component {
public:
    ~Renderable() override;
    int sortingOrder = 0;  // higher draws later (on top); ties keep registration order
    int sortingLayer = 0;  // compared before sortingOrder

    virtual void Render(RenderContext& ctx) = 0;
    // World rectangle used for culling; the default never culls.
    virtual Rect worldBounds() const;
    // A number that changes whenever what Render draws changes (picture, place, tint, order), so a drawing
    // that stays the same can be kept in a cached picture. It must only draw inside worldBounds(). 0 (the
    // default): it cannot tell, and is drawn anew every frame.
    virtual uint64_t DrawStamp() const { return 0; }
    // Register / unregister with the renderer: derived classes that override these must call them.
    void OnEnable() override;
    void OnDisable() override;
    bool isRegistered() const { return renderer_ != nullptr; }

    // Named sorting layers for template data ("Default" is 0); unknown names give -1.
    static void DefineSortingLayer(std::string_view name, int value);
    static int SortingLayerValue(std::string_view name);
    // The template field "sortingLayer": a number, or the name of a sorting layer.
    static void ReadSortingLayer(Renderable& r, const FieldValue& v);

private:
    friend class Renderer;
    friend class StillLayerCache;
    Renderer* renderer_ = nullptr;
    int32_t renderIndex_ = -1;
    uint64_t renderSequence_ = 0;
    uint64_t drawStamp_ = 0;        // DrawStamp() as of this frame's drawing
    uint64_t seenStamp_ = 0;        // the last stamp drawn
    long changedAt_ = -(1L << 40);  // the renderer's frame its drawing last changed (not its first)
};

}  // namespace engine
