/*
 * Tells the component registry which element classes exist and which of their template fields can
 * be set, then sets which physics layers ignore each other. AddElement gives a class the shared
 * elementType and lifeTime setters and returns the builder, so the class's own fields are chained
 * behind it. elementType goes through ReadElementType, which accepts a number or a name. Layers
 * have to be defined before they are looked up by name, so DefineLayers runs first.
 */
#include "elements/RegisterElements.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameConfig.h"
#include "core/LayermaskMgr.h"
#include "elements/AerogelElement.h"
#include "elements/BaseDotElement.h"
#include "elements/CoalElement.h"
#include "elements/DiamonElement.h"
#include "elements/FireElement.h"
#include "elements/FreezeZone.h"
#include "elements/GlassElement.h"
#include "elements/GoldElement.h"
#include "elements/GunpowderElement.h"
#include "elements/IceElement.h"
#include "elements/InfernoFireElement.h"
#include "elements/LavaElement.h"
#include "elements/SandElement.h"
#include "elements/SawDustElement.h"
#include "elements/SnowElement.h"
#include "elements/SoilElement.h"
#include "elements/SparkElement.h"
#include "elements/SteelElement.h"
#include "elements/TitaniumElement.h"
#include "elements/VaporElement.h"
#include "elements/WoodElement.h"
#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"

namespace {

// "elementType": the catalog number or the enumeration's name ("Water").
void ReadElementType(BaseDotElement& e, const engine::FieldValue& v) {
    const auto& j = v.json();
    // The validity check comes before the cast, so a number that IsValidValue refuses never
    // becomes an element type. A number written as 3.0 is not an integer to the JSON library and
    // is refused too.
    if (j.is_number_integer() && GameConfig::IsValidValue(j.get<int64_t>())) {
        e.elementType = static_cast<DotElementType>(j.get<int64_t>());
        return;
    }
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        // The match is exact: "Water" finds its row, "water" does not.
        for (const GameConfig::ElementInfo& row : GameConfig::Catalog())
            if (name == row.typeName) {
                e.elementType = row.type;
                return;
            }
    }
    // Reached by a refused number, an unknown name or any other JSON type; elementType keeps the
    // value it had.
    v.Warn("expected a DotElementType number or name");
}

// E must be BaseDotElement or derive from it, because the elementType setter hands the object on
// as that base.
template <class E>
engine::ComponentRegistry::Builder<E> AddElement(const char* name) {
    auto b = engine::ComponentRegistry::Get().Add<E>(name);
    b.Setter("elementType", [](E& e, const engine::FieldValue& v) {
         ReadElementType(e, v);
     }).Setter("lifeTime", [](E& e, const engine::FieldValue& v) { v.Read(e.lifeTime); });
    return b;
}

}  // namespace

void RegisterElementsComponents() {
    LayermaskMgr::DefineLayers();
    AddElement<BaseDotElement>("BaseDotElement");
    AddElement<AerogelElement>("AerogelElement");
    AddElement<DiamonElement>("DiamonElement");
    AddElement<GlassElement>("GlassElement");
    AddElement<GoldElement>("GoldElement");
    AddElement<SandElement>("SandElement");
    AddElement<SoilElement>("SoilElement");
    AddElement<SteelElement>("SteelElement");
    AddElement<TitaniumElement>("TitaniumElement");
    AddElement<GunpowderElement>("GunpowderElement");
    AddElement<SparkElement>("SparkElement")
        .Field("color1", &SparkElement::color1)
        .Field("color2", &SparkElement::color2);
    AddElement<FireElement>("FireElement").Field("deltaLifetime", &FireElement::deltaLifetime);
    AddElement<InfernoFireElement>("InfernoFireElement")
        .Field("deltaLifetime", &InfernoFireElement::deltaLifetime)
        .Field("delayActiveTime", &InfernoFireElement::delayActiveTime);
    AddElement<WoodElement>("WoodElement").Field("timeFire", &WoodElement::timeFire);
    AddElement<CoalElement>("CoalElement")
        .Field("timeFire", &CoalElement::timeFire)
        .Field("glow", &CoalElement::glow);
    AddElement<SawDustElement>("SawDustElement").Field("timeFire", &SawDustElement::timeFire);
    AddElement<VaporElement>("VaporElement").Field("timeCondense", &VaporElement::timeCondense);
    AddElement<IceElement>("IceElement").Field("deltaLifetime", &IceElement::deltaLifetime);
    AddElement<SnowElement>("SnowElement")
        .Field("deltaLifetime", &SnowElement::deltaLifetime)
        .Field("delayActiveTime", &SnowElement::delayActiveTime);
    AddElement<FreezeZone>("FreezeZone");
    AddElement<LavaElement>("LavaElement");
    // A burst throws its sparks from one point: they fly apart instead of shoving each other.
    const int spark = engine::Layers::NameToLayer(LayermaskMgr::Layer_Spark);
    // A negative index means the layer name was not found, and the rule is then skipped. Naming
    // the layer twice switches off contacts among sparks only; they still meet other layers as
    // before.
    if (spark >= 0) engine::Layers::SetCollision(spark, spark, false);
    // Rain falls through the clouds it comes from.
    const int gas = engine::Layers::NameToLayer(LayermaskMgr::Layer_Gas);
    const int liquid = engine::Layers::NameToLayer(LayermaskMgr::Layer_Liquid);
    // Needs both layers; gas against gas and liquid against liquid stay as they were.
    if (gas >= 0 && liquid >= 0) engine::Layers::SetCollision(gas, liquid, false);
    // Flames and fire sources overlap freely: a fire source falling onto flames is not held up by them.
    const int fire = engine::Layers::NameToLayer(LayermaskMgr::Layer_Fire);
    if (fire >= 0) engine::Layers::SetCollision(fire, fire, false);
}
