/*
 * Registers the sprite, line, trail and camera components under the names used in data, binding
 * each field name to a member or to a reader function. The readers for masks and positions build
 * their result in a local and assign it only once the whole value has passed, so a bad value gives
 * a warning and leaves the component unchanged.
 */
#include "engine/render/RegisterRender.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {

// A number (-1 or a bit mask) or a list of layer names.
void ReadCullingMask(Camera& cam, const FieldValue& v) {
    const nlohmann::json& j = v.json();
    if (j.is_number_integer()) {
        // Reading through 64 bits accepts both -1 and 4294967295, and the cast turns either into a
        // mask with every bit set.
        cam.cullingMask = static_cast<uint32_t>(j.get<int64_t>());
        return;
    }
    if (j.is_array()) {
        uint32_t mask = 0;
        for (const auto& name : j) {
            // An entry that is not a string counts as an unknown name, and one such entry rejects
            // the whole list.
            int layer = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                v.Warn("expected a list of layer names");
                return;
            }
            // Layers 0 and 3 give 1 | 8 = 9, and an empty list gives 0, which selects no layer.
            // The shift needs layer numbers below 32.
            mask |= 1u << layer;
        }
        cam.cullingMask = mask;
        return;
    }
    v.Warn("expected a layer mask or a list of layer names");
}

void ReadPositions(LineRenderer& line, const FieldValue& v) {
    const nlohmann::json& j = v.json();
    if (!j.is_array()) {
        v.Warn("expected a list of [x, y] points");
        return;
    }
    std::vector<Vec3> points;
    for (const auto& p : j) {
        // The size is tested before the elements because indexing a constant JSON array past its
        // end is undefined.
        if (!p.is_array() || p.size() < 2 || p.size() > 3 || !p[0].is_number() || !p[1].is_number() ||
            (p.size() == 3 && !p[2].is_number())) {
            v.Warn("expected a list of [x, y] points");
            return;
        }
        // [1, 2] becomes (1, 2, 0).
        points.push_back({p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f});
    }
    // Replaces the old points rather than appending; an empty list clears the line.
    line.positions = std::move(points);
}

// T must derive from Renderable: ReadSortingLayer is given the component itself. The template
// keeps the builder's concrete type.
template <class T>
void SortingFields(ComponentRegistry::Builder<T>& b) {
    b.Setter("sortingOrder", [](T& r, const FieldValue& v) { v.Read(r.sortingOrder); });
    b.Setter("sortingLayer", [](T& r, const FieldValue& v) { Renderable::ReadSortingLayer(r, v); });
}
}  // namespace

void RegisterRenderComponents() {
    auto& reg = ComponentRegistry::Get();

    // The builder is held in a variable because SortingFields takes it by non-const reference.
    auto sprite = reg.Add<SpriteRenderer>("SpriteRenderer");
    sprite.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    SortingFields(sprite);

    auto line = reg.Add<LineRenderer>("LineRenderer");
    // Positions need a setter since each point is checked and may have two or three numbers.
    line.Setter("positions", ReadPositions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop);
    SortingFields(line);

    auto trail = reg.Add<TrailRenderer>("TrailRenderer");
    trail.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("emitting", &TrailRenderer::emitting);
    SortingFields(trail);

    // A camera is not a Renderable, so it gets no sorting fields. Its targetTexture is not
    // registered and has to be set from code.
    reg.Add<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("isClearing", &Camera::isClearing)
        .Field("depth", &Camera::depth)
        .Setter("cullingMask", ReadCullingMask);
}

}  // namespace engine
