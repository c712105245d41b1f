/*
 * Registers the particle system and the shared glow with the component registry, so that templates
 * can set them from JSON. Members that need no extra handling are bound directly with Field; those
 * with several JSON forms, a list of names or a limited range go through a Setter and one of the
 * readers above it. Nested sections such as "shape" run through ForEachKey, which hands each key
 * to a callback and warns about the ones it refuses. Input of the wrong form is reported through
 * Warn, and reading goes on.
 */
#include "engine/particles/RegisterParticles.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/SharedGlow.h"

namespace engine {

using nlohmann::json;

namespace {
using PS = ParticleSystem;

// The particle array is made at this size up front: a template may not ask for gigabytes.
constexpr int MAX_PARTICLES = 100000;

// A number that a float holds: 1e39 is finite as read but not once it is a float.
bool IsNumber(const json& j) {
    // The type test comes first because get<double>() throws on a string or null. The size test is
    // made in double, before any narrowing, so 3e38 passes and 1e39 fails.
    return j.is_number() && std::isfinite(j.get<double>()) && std::fabs(j.get<double>()) <= FLT_MAX;
}

// A number, or [min, max], or {"min": a, "max": b}.
void ReadRange(FloatRange& out, const FieldValue& v) {
    // The forms are told apart by JSON type: 2 is a single value, while [2, 5] and {"min": 2,
    // "max": 5} give the same range. Anything else leaves the range as it was.
    const json& j = v.json();
    if (IsNumber(j)) {
        out = FloatRange(j.get<float>());
    } else if (j.is_array() && j.size() == 2 && IsNumber(j[0]) && IsNumber(j[1])) {
        out = {j[0].get<float>(), j[1].get<float>()};
    } else if (j.is_object() && j.size() == 2 && j.contains("min") && j.contains("max") &&
               IsNumber(j["min"]) && IsNumber(j["max"])) {
        // A size of 2 with both keys present means the object holds nothing else, so a stray third
        // key brings the warning. The keys must be known to exist before [] is used on a const
        // object.
        out = {j["min"].get<float>(), j["max"].get<float>()};
    } else {
        v.Warn("expected a number or [min, max]");
    }
}

// Checks only the outer form, enough to tell a colour from a pair of colours; reading the colour
// itself is left to FieldValue.
bool IsColor(const json& j) {
    return j.is_string() || (j.is_array() && j.size() >= 3 && IsNumber(j[0]));
}

// One colour for both, or [colour, colour].
void ReadColorPair(Color& a, Color& b, const FieldValue& v) {
    // The length decides: [[1, 0, 0], [0, 0, 1]] has two items that each look like a colour and is
    // a pair, while [1, 0, 0] has three items and is read as one colour.
    const json& j = v.json();
    if (j.is_array() && j.size() == 2 && IsColor(j[0]) && IsColor(j[1])) {
        // Each half gets its own FieldValue on the same root, so it is read the same way as a
        // colour standing alone.
        FieldValue(j[0], v.root(), "colour").Read(a);
        FieldValue(j[1], v.root(), "colour").Read(b);
    } else {
        v.Read(a);
        b = a;
    }
}

// A number, or [start, end].
void ReadFloatPair(float& a, float& b, const FieldValue& v) {
    // A plain 0.5 sets both ends to 0.5, which means no change between them; [1, 0] goes from 1 to
    // 0.
    const json& j = v.json();
    if (IsNumber(j)) {
        a = b = j.get<float>();
    } else if (j.is_array() && j.size() == 2 && IsNumber(j[0]) && IsNumber(j[1])) {
        // Both items have been checked by now, so a bad second one cannot leave half a pair
        // written.
        a = j[0].get<float>();
        b = j[1].get<float>();
    } else {
        v.Warn("expected a number or [start, end]");
    }
}

// A mask number or a list of layer names.
void ReadLayerMask(uint32_t& out, const FieldValue& v) {
    const json& j = v.json();
    if (j.is_number_integer()) {
        // Reading 64 bits and keeping the low 32 lets both -1 and 4294967295 stand for a mask with
        // every bit set.
        out = static_cast<uint32_t>(j.get<int64_t>());
        return;
    }
    if (j.is_array()) {
        // Gathered in a local, so an unknown name part way through leaves the old mask whole. An
        // empty list gives 0.
        uint32_t mask = 0;
        for (const auto& name : j) {
            // An item that is not a string gets -1 and so shares the warning for unknown names.
            int layer = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                v.Warn("unknown layer " + name.dump());
                return;
            }
            // Layers 0 and 3 give 1 | 8 = 9; naming a layer twice changes nothing.
            mask |= 1u << layer;
        }
        out = mask;
        return;
    }
    v.Warn("expected a layer mask or a list of layer names");
}

void ReadBursts(PS& ps, const FieldValue& v) {
    const json& j = v.json();
    if (!j.is_array()) return v.Warn("expected a list of bursts");
    // The new list replaces the old one only once every entry has passed, so one bad burst keeps
    // the earlier bursts. An empty list clears them.
    std::vector<PS::Burst> bursts;
    for (const auto& b : j) {
        // These point into the JSON being read. They are set together or not at all, so testing
        // time below covers count too.
        const json *time = nullptr, *count = nullptr;
        if (b.is_array() && b.size() == 2) {
            time = &b[0];
            count = &b[1];
        } else if (b.is_object() && b.contains("time") && b.contains("count")) {
            time = &b["time"];
            count = &b["count"];
        }
        // The null test must come first, as the rest dereferences. The count has to be written as
        // an integer: 5 passes, 5.0 does not. The upper limit keeps the cast to int exact.
        if (!time || !IsNumber(*time) || !count->is_number_integer() || count->get<int64_t>() < 0 ||
            count->get<int64_t>() > INT_MAX)
            return v.Warn("a burst is {\"time\": seconds, \"count\": n}");
        bursts.push_back({time->get<float>(), static_cast<int>(count->get<int64_t>())});
    }
    ps.bursts = std::move(bursts);
}

// Calls f once per key of an object. When f returns false the key is reported as unknown and the
// loop carries on, so one misspelt key does not cost the others. For a value that is not an
// object, f is not called at all.
template <class F>
void ForEachKey(const FieldValue& v, F&& f) {
    if (!v.json().is_object()) return v.Warn("expected an object");
    for (auto& [key, value] : v.json().items()) {
        FieldValue sub(value, v.root(), key);
        if (!f(key, sub)) v.Warn("unknown key '" + key + "'");
    }
}

// Fills the same two members as the top-level "rateOverTime" and "bursts" keys, so a template can
// use either place.
void ReadEmission(PS& ps, const FieldValue& v) {
    ForEachKey(v, [&](const std::string& key, const FieldValue& sub) {
        if (key == "rateOverTime")
            sub.Read(ps.rateOverTime);
        else if (key == "bursts")
            ReadBursts(ps, sub);
        else
            return false;
        // True says only that the key is known; it is returned even when ReadBursts has turned the
        // value down.
        return true;
    });
}

// Each key is handled alone, so settings of every shape are taken whatever the type is, in any
// order. The key "size" fills boxSize.
void ReadShape(PS& ps, const FieldValue& v) {
    ForEachKey(v, [&](const std::string& key, const FieldValue& sub) {
        PS::ShapeModule& s = ps.shape;
        if (key == "type") {
            // Names must match exactly: "Circle" is taken, "circle" is not. Without a match the
            // type stays as it was.
            static constexpr struct {
                const char* name;
                PS::ShapeType type;
            } TYPES[] = {{"Circle", PS::ShapeType::Circle},
                         {"Cone", PS::ShapeType::Cone},
                         {"Box", PS::ShapeType::Box},
                         {"Edge", PS::ShapeType::Edge}};
            // Starts empty, which matches no entry, so a name that is not filled in also ends in
            // the warning.
            std::string name;
            sub.Read(name);
            bool found = false;
            for (auto& t : TYPES)
                if (name == t.name) {
                    s.type = t.type;
                    found = true;
                }
            if (!found) sub.Warn("expected Circle, Cone, Box or Edge");
        } else if (key == "radius")
            sub.Read(s.radius);
        else if (key == "arc")
            sub.Read(s.arc);
        else if (key == "angle")
            sub.Read(s.angle);
        else if (key == "size")
            sub.Read(s.boxSize);
        else if (key == "length")
            sub.Read(s.length);
        else
            return false;
        return true;
    });
}

void ReadCollision(PS& ps, const FieldValue& v) {
    ForEachKey(v, [&](const std::string& key, const FieldValue& sub) {
        // Only the keys present are written: a section without "enabled" leaves that switch as it
        // was.
        PS::CollisionModule& c = ps.collision;
        if (key == "enabled")
            sub.Read(c.enabled);
        else if (key == "collidesWith")
            ReadLayerMask(c.collidesWith, sub);
        else if (key == "bounce")
            sub.Read(c.bounce);
        else if (key == "dampen")
            sub.Read(c.dampen);
        else if (key == "lifetimeLoss")
            sub.Read(c.lifetimeLoss);
        else if (key == "radiusScale")
            sub.Read(c.radiusScale);
        else if (key == "sendCollisionMessages")
            sub.Read(c.sendCollisionMessages);
        else
            return false;
        return true;
    });
}

void ReadSpace(PS& ps, const FieldValue& v) {
    const json& j = v.json();
    // Comparing JSON with a string is simply false for other types, so a number or null needs no
    // test of its own and falls through to the warning.
    if (j == "World" || j == "world")
        ps.simulationSpace = PS::SimulationSpace::World;
    else if (j == "Local" || j == "local")
        ps.simulationSpace = PS::SimulationSpace::Local;
    else
        v.Warn("expected \"World\" or \"Local\"");
}

void ReadBlendMode(BlendMode& out, const FieldValue& v) {
    static constexpr struct {
        const char* name;
        BlendMode mode;
    } MODES[] = {
        {"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}, {"Multiply", BlendMode::Multiply}};
    const json& j = v.json();
    // Serves both components. A value that is not a string equals none of the names, and out is
    // then left alone.
    for (auto& m : MODES)
        if (j == m.name) {
            out = m.mode;
            return;
        }
    v.Warn("expected \"Alpha\", \"Additive\" or \"Multiply\"");
}

void ReadDrawShare(PS& ps, const FieldValue& v) {
    // Begins from the rule's own defaults, not from the system's present rule, so keys left out
    // return to their defaults. The system is changed only after all checks have passed.
    DrawShareRule rule;
    std::string group;
    ForEachKey(v, [&](const std::string& key, const FieldValue& sub) {
        if (key == "group")
            sub.Read(group);
        else if (key == "cell")
            sub.Read(rule.cell);
        else if (key == "perCell")
            sub.Read(rule.perCell);
        else if (key == "grow")
            sub.Read(rule.grow);
        else if (key == "brighten")
            sub.Read(rule.brighten);
        else
            return false;
        return true;
    });
    if (group.empty()) return v.Warn("a draw share needs a group name");
    // Written as a negated "in range" test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(rule.cell >= 0.01f && rule.cell <= 1000.0f))
        return v.Warn("a draw share's cell is 0.01 to 1000 units");
    if (rule.perCell < 1) return v.Warn("a draw share draws at least one particle per cell");
    if (!(rule.grow >= 1.0f && rule.grow <= 4.0f)) return v.Warn("a draw share grows particles 1 to 4 times");
    if (!(rule.brighten >= 1.0f && rule.brighten <= 16.0f))
        return v.Warn("a draw share brightens particles 1 to 16 times");
    // The name becomes an id only after the other checks, so a rule refused above does not ask for
    // one.
    rule.group = DrawShare::GroupId(group);
    if (rule.group < 0) return v.Warn("too many draw share groups");
    ps.drawShare = rule;
}

}  // namespace

// Readers that take the whole component are passed as they are; those that fill one member are
// wrapped in a lambda that picks it.
void RegisterParticlesComponents() {
    ComponentRegistry::Get()
        .Add<PS>("ParticleSystem")
        .Field("duration", &PS::duration)
        .Field("looping", &PS::looping)
        .Field("playOnAwake", &PS::playOnAwake)
        .Field("startDelay", &PS::startDelay)
        .Setter("startLifetime", [](PS& ps, const FieldValue& v) { ReadRange(ps.startLifetime, v); })
        .Setter("startSpeed", [](PS& ps, const FieldValue& v) { ReadRange(ps.startSpeed, v); })
        .Setter("startSize", [](PS& ps, const FieldValue& v) { ReadRange(ps.startSize, v); })
        .Setter("startRotation", [](PS& ps, const FieldValue& v) { ReadRange(ps.startRotation, v); })
        .Setter("startColor",
                [](PS& ps, const FieldValue& v) { ReadColorPair(ps.startColorA, ps.startColorB, v); })
        .Setter("colorOverLifetime",
                [](PS& ps, const FieldValue& v) {
                    ReadColorPair(ps.colorOverLifetimeStart, ps.colorOverLifetimeEnd, v);
                })
        .Setter("sizeOverLifetime",
                [](PS& ps, const FieldValue& v) {
                    ReadFloatPair(ps.sizeOverLifetimeStart, ps.sizeOverLifetimeEnd, v);
                })
        .Field("gravityModifier", &PS::gravityModifier)
        .Setter("maxParticles",
                [](PS& ps, const FieldValue& v) {
                    // Starts from the present limit, so a read that leaves n alone keeps it.
                    int n = ps.maxParticles;
                    v.Read(n);
                    // Both ends are allowed: 0 and 100000 pass, while 100001 warns and keeps the
                    // old limit.
                    if (n < 0 || n > MAX_PARTICLES)
                        v.Warn("expected 0 to " + std::to_string(MAX_PARTICLES) + " particles");
                    else
                        ps.maxParticles = n;
                })
        .Setter("simulationSpace", ReadSpace)
        .Field("rateOverTime", &PS::rateOverTime)
        .Setter("bursts", ReadBursts)
        .Setter("emission", ReadEmission)
        .Setter("shape", ReadShape)
        .Setter("collision", ReadCollision)
        .Field("sprite", &PS::sprite)
        .Setter("blendMode", [](PS& ps, const FieldValue& v) { ReadBlendMode(ps.blendMode, v); })
        .Field("cosmetic", &PS::isCosmetic)
        .Setter("drawShare", ReadDrawShare)
        .Setter("sortingOrder", [](PS& ps, const FieldValue& v) { v.Read(ps.sortingOrder); })
        .Setter("sortingLayer", [](PS& ps, const FieldValue& v) { Renderable::ReadSortingLayer(ps, v); });

    using G = SharedGlow;
    ComponentRegistry::Get()
        .Add<G>("SharedGlow")
        .Field("sprite", &G::sprite)
        .Field("color", &G::color)
        .Field("size", &G::size)
        .Field("maxSize", &G::maxSize)
        .Setter("cell",
                [](G& g, const FieldValue& v) {
                    // Read into a local first, so that a cell of 0, a negative one or NaN does not
                    // reach the glow.
                    float c = g.cell;
                    v.Read(c);
                    if (c >= 0.01f && c <= 1000.0f)
                        g.cell = c;
                    else
                        v.Warn("expected a cell of 0.01 to 1000 units");
                })
        .Field("massAlpha", &G::massAlpha)
        .Field("flicker", &G::flicker)
        .Field("fullAt", &G::fullAt)
        .Setter("blendMode", [](G& g, const FieldValue& v) { ReadBlendMode(g.blendMode, v); })
        .Setter("sortingOrder", [](G& g, const FieldValue& v) { v.Read(g.sortingOrder); })
        .Setter("sortingLayer", [](G& g, const FieldValue& v) { Renderable::ReadSortingLayer(g, v); });
}

}  // namespace engine
