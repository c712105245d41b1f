/*
 * Counts down a delay drawn anew at each activation, then replaces the cloud grain with a water
 * grain at the same place. The cloud goes back to the pool whether or not the drop could be made.
 */
#include "elements/VaporElement.h"

#include "core/GameConfig.h"
#include "core/GameMgr.h"
#include "core/PrefabsMgr.h"
#include "elements/RegisterElementClass.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "core/IWorldRegistry.h"

void VaporElement::OnEnable() {
    BaseDotElement::OnEnable();
    // With timeCondense 5 the delay falls between 3 and 7 seconds, so clouds made together do not
    // all rain at once.
    cntTimeCondense = timeCondense + engine::Random::Range(-TIME_SPREAD, TIME_SPREAD);
}

void VaporElement::OnUpdate() {
    // Clouds do not fall away: they only rain.
    cntTimeCondense -= engine::Time::deltaTime();
    if (cntTimeCondense >= 0) return;
    IWorldRegistry* world = IWorldRegistry::instance;
    GameMgr* game = GameMgr::instance;
    // The total must be strictly below the limit, leaving room for the one new grain.
    if (world && game && game->prefabsMgr && world->cnt_dot_element() < GameConfig::LIMIT_DOT_ELEMENT)
        if (const engine::Prefab* water = game->prefabsMgr->GetDotElementPrefab(DotElementType::Water))
            if (engine::GameObject* drop = engine::ObjectPool::Spawn(*water, transform().position()))
                world->AdoptIntoWorld(*drop);
    // Returned last, because the drop takes its position from this grain.
    engine::ObjectPool::Return(&gameObject());
}

REGISTER_COMPONENT(VaporElement) {
    RegisterElementClass<VaporElement>("VaporElement").Field("timeCondense", &VaporElement::timeCondense);
}
