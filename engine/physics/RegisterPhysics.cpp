/*
 * Connects field names in JSON data to the physics components, so that data can configure them.
 * Bodies and colliders are filled through their own setters, so whatever those setters do besides
 * storing the value also happens here, while joint settings and ConstantForce are bound to plain
 * members. The readers for body types, constraints and point lists check the JSON themselves and
 * warn on input they reject, leaving the component as it was. Fields common to colliders and to
 * joints come from two shared templates.
 */
#include "engine/physics/RegisterPhysics.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RelativeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Case does not matter. A value that is not a string, or an unknown name, warns and leaves the
// body type alone.
void ReadBodyType(Rigidbody& rb, const FieldValue& v) {
    std::string name;
    if (!v.json().is_string()) return v.Warn("expected \"dynamic\", \"kinematic\" or \"static\"");
    name = Lower(v.json().get<std::string>());
    if (name == "dynamic")
        rb.SetBodyType(BodyType::Dynamic);
    else if (name == "kinematic")
        rb.SetBodyType(BodyType::Kinematic);
    else if (name == "static")
        rb.SetBodyType(BodyType::Static);
    else
        v.Warn("unknown body type '" + name + "'");
}

// The key is lowered before the search, so entries in NAMES must be written in lower case to be
// found. When the result is false, out is untouched.
bool ConstraintFlag(const std::string& name, uint32_t& out) {
    static const std::pair<const char*, uint32_t> NAMES[] = {
        {"none", RigidbodyConstraints::None},
        {"freezepositionx", RigidbodyConstraints::FreezePositionX},
        {"freezepositiony", RigidbodyConstraints::FreezePositionY},
        {"freezeposition", RigidbodyConstraints::FreezePosition},
        {"freezerotation", RigidbodyConstraints::FreezeRotation},
        {"freezeall", RigidbodyConstraints::FreezeAll},
    };
    std::string key = Lower(name);
    for (auto& [n, flag] : NAMES)
        if (key == n) {
            out = flag;
            return true;
        }
    return false;
}

// Accepts a bit mask, one name, or a list of names whose flags are combined. SetConstraints runs
// after the whole value has been read, so one bad entry in a list keeps the old constraints. An
// empty list is valid and clears them.
void ReadConstraints(Rigidbody& rb, const FieldValue& v) {
    const auto& j = v.json();
    uint32_t flags = 0;
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= 7) {
        flags = j.get<uint32_t>();
    } else if (j.is_string() || j.is_array()) {
        auto add = [&](const nlohmann::json& item) {
            uint32_t f = 0;
            // The type test comes first because get<std::string>() throws on an item that is not a
            // string.
            if (!item.is_string() || !ConstraintFlag(item.get<std::string>(), f)) {
                v.Warn("unknown constraint " + item.dump());
                return false;
            }
            flags |= f;
            return true;
        };
        if (j.is_string()) {
            if (!add(j)) return;
        } else {
            for (auto& item : j)
                if (!add(item)) return;
        }
    } else {
        return v.Warn("expected 0..7 or a list of constraint names");
    }
    rb.SetConstraints(flags);
}

// A false result can leave out partly filled: with [[0, 0], [1]] the first point is already stored
// when the second fails, so callers must use the list only on true. An empty array passes.
bool ReadPoints(const FieldValue& v, std::vector<Vec2>& out) {
    if (!v.json().is_array()) {
        v.Warn("expected a list of [x, y] points");
        return false;
    }
    out.clear();
    for (auto& item : v.json()) {
        if (!item.is_array() || item.size() != 2 || !item[0].is_number() || !item[1].is_number() ||
            !std::isfinite(item[0].get<double>()) || !std::isfinite(item[1].get<double>())) {
            v.Warn("expected a list of [x, y] points");
            return false;
        }
        out.push_back({item[0].get<float>(), item[1].get<float>()});
    }
    return true;
}

// The current value goes in as initial and comes back unless v.Read changes it, so a setter can
// take the result without a separate success check.
template <class T>
T Read(const FieldValue& v, T initial) {
    v.Read(initial);
    return initial;
}

template <class C>
void ColliderFields(ComponentRegistry::Builder<C>& b) {
    b.Setter("isTrigger", [](C& c, const FieldValue& v) { c.SetTrigger(Read(v, c.isTrigger())); })
        .Setter("offset", [](C& c, const FieldValue& v) { c.SetOffset(Read(v, c.offset())); })
        .Setter("friction", [](C& c, const FieldValue& v) { c.SetFriction(Read(v, c.friction())); })
        .Setter("bounciness", [](C& c, const FieldValue& v) { c.SetBounciness(Read(v, c.bounciness())); })
        .Setter("density", [](C& c, const FieldValue& v) { c.SetDensity(Read(v, c.density())); });
}

// "connectedBody": an object path inside the template whose Rigidbody is the other end.
template <class J>
void JointFields(ComponentRegistry::Builder<J>& b) {
    b.Setter("connectedBody", [](J& j, const FieldValue& v) {
         GameObject* obj = nullptr;
         v.Read(obj);
         // Assigned in each case: no object, or an object without a Rigidbody, gives null and not
         // the earlier value.
         j.connectedBody = obj ? obj->GetComponent<Rigidbody>() : nullptr;
         if (obj && !j.connectedBody) v.Warn("object '" + obj->name() + "' has no Rigidbody");
     }).Setter("enableCollision", [](J& j, const FieldValue& v) { v.Read(j.enableCollision); });
}

}  // namespace

void RegisterPhysicsComponents() {
    auto& registry = ComponentRegistry::Get();

    registry.Add<Rigidbody>("Rigidbody")
        .Setter("bodyType", ReadBodyType)
        .Setter("mass", [](Rigidbody& rb, const FieldValue& v) { rb.SetMass(Read(v, rb.mass())); })
        .Setter("gravityScale",
                [](Rigidbody& rb, const FieldValue& v) { rb.SetGravityScale(Read(v, rb.gravityScale())); })
        .Setter("constraints", ReadConstraints)
        .Setter("linearDrag",
                [](Rigidbody& rb, const FieldValue& v) { rb.SetLinearDrag(Read(v, rb.linearDrag())); })
        .Setter("angularDrag",
                [](Rigidbody& rb, const FieldValue& v) { rb.SetAngularDrag(Read(v, rb.angularDrag())); })
        .Setter("simulated",
                [](Rigidbody& rb, const FieldValue& v) { rb.SetSimulated(Read(v, rb.simulated())); });

    auto box = registry.Add<BoxCollider>("BoxCollider");
    ColliderFields(box);
    box.Setter("size", [](BoxCollider& c, const FieldValue& v) { c.SetSize(Read(v, c.size())); })
        .Setter("edgeRadius",
                [](BoxCollider& c, const FieldValue& v) { c.SetEdgeRadius(Read(v, c.edgeRadius())); });

    auto circle = registry.Add<CircleCollider>("CircleCollider");
    ColliderFields(circle);
    circle.Setter("radius", [](CircleCollider& c, const FieldValue& v) { c.SetRadius(Read(v, c.radius())); });

    auto edge = registry.Add<EdgeCollider>("EdgeCollider");
    ColliderFields(edge);
    edge.Setter("points", [](EdgeCollider& c, const FieldValue& v) {
        std::vector<Vec2> pts;
        if (ReadPoints(v, pts)) c.SetPoints(std::move(pts));
    });

    auto polygon = registry.Add<PolygonCollider>("PolygonCollider");
    ColliderFields(polygon);
    polygon.Setter("points", [](PolygonCollider& c, const FieldValue& v) {
        std::vector<Vec2> pts;
        if (!ReadPoints(v, pts)) return;
        // A list of two points keeps the present outline. The upper limit is left to SetPoints,
        // which cuts a longer list to MAX_POINTS.
        if (pts.size() < 3) return v.Warn("a polygon needs at least 3 points");
        c.SetPoints(std::move(pts));
    });

    auto hinge = registry.Add<HingeJoint>("HingeJoint");
    JointFields(hinge);
    hinge.Field("anchor", &HingeJoint::anchor)
        .Field("connectedAnchor", &HingeJoint::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &HingeJoint::autoConfigureConnectedAnchor)
        .Field("useLimits", &HingeJoint::useLimits)
        .Field("lowerAngle", &HingeJoint::lowerAngle)
        .Field("upperAngle", &HingeJoint::upperAngle)
        .Field("useMotor", &HingeJoint::useMotor)
        .Field("motorSpeed", &HingeJoint::motorSpeed)
        .Field("maxMotorTorque", &HingeJoint::maxMotorTorque);

    auto relative = registry.Add<RelativeJoint>("RelativeJoint");
    JointFields(relative);
    // Bound by member pointer, so the RelativeJoint setters are not involved; Make reads these
    // members when it builds the solver joint. Data that gives linearOffset or angularOffset must
    // also set autoConfigureOffset to false: it defaults to true, and Make then overwrites both
    // offsets with the current poses.
    relative.Field("maxForce", &RelativeJoint::maxForce)
        .Field("maxTorque", &RelativeJoint::maxTorque)
        .Field("correctionScale", &RelativeJoint::correctionScale)
        .Field("linearOffset", &RelativeJoint::linearOffset)
        .Field("angularOffset", &RelativeJoint::angularOffset)
        .Field("autoConfigureOffset", &RelativeJoint::autoConfigureOffset);

    registry.Add<ConstantForce>("ConstantForce")
        .Field("force", &ConstantForce::force)
        .Field("relativeForce", &ConstantForce::relativeForce)
        .Field("torque", &ConstantForce::torque);
}

}  // namespace engine
