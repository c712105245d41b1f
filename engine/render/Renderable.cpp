/*
 * Registers components with the current renderer while they are enabled and keeps the table of
 * named sorting layers. OnEnable joins the renderer, OnDisable and the destructor leave it through
 * renderer_, and template data reaches sortingLayer through ReadSortingLayer by number or name.
 */
#include "engine/render/Renderable.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"

#include <limits>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
std::unordered_map<std::string, int>& SortingLayers() {
    static std::unordered_map<std::string, int> layers{{"Default", 0}};
    return layers;
}
}  // namespace

Renderable::~Renderable() {
    if (renderer_) renderer_->Remove(this);
}

Rect Renderable::worldBounds() const {
    constexpr float BIG = std::numeric_limits<float>::max();
    return {{-BIG, -BIG}, {BIG, BIG}};
}

void Renderable::OnEnable() {
    // A second Add would list the component twice while it remembers only one index.
    if (renderer_) return;
    if (Renderer* r = Renderer::Current()) r->Add(this);
}

void Renderable::OnDisable() {
    if (renderer_) renderer_->Remove(this);
}

void Renderable::DefineSortingLayer(std::string_view name, int value) {
    SortingLayers()[std::string(name)] = value;
}

int Renderable::SortingLayerValue(std::string_view name) {
    auto& layers = SortingLayers();
    auto it = layers.find(std::string(name));
    return it == layers.end() ? -1 : it->second;
}

void Renderable::ReadSortingLayer(Renderable& r, const FieldValue& v) {
    if (v.json().is_string()) {
        // An unknown name warns and leaves sortingLayer as it was.
        int value = SortingLayerValue(v.json().get<std::string>());
        if (value < 0)
            v.Warn("unknown sorting layer '" + v.json().get<std::string>() + "'");
        else
            r.sortingLayer = value;
        return;
    }
    v.Read(r.sortingLayer);
}

}  // namespace engine
