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
    Renderer* renderer_ = nullptr;
    int32_t renderIndex_ = -1;
    uint64_t renderSequence_ = 0;
};

}  // namespace engine
