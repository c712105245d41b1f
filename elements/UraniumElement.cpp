/*
 * Spreads the block's decay evenly over its crumbs. OnCreate cuts the sprite once and gives each
 * piece a crumb component; OnEnable puts the crumbs and counters back for each new use. OnUpdate
 * then runs two clocks, one counting down to the despawn and one counting up to the next Pulse,
 * which erodes the surroundings and launches the next crumb.
 */
#include "elements/UraniumElement.h"

#include <nlohmann/json.hpp>

#include "core/IErode.h"
#include "core/LayermaskMgr.h"
#include "elements/RegisterElementClass.h"
#include "elements/UraniumChildElement.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "util/SliceSprite.h"

namespace {
// Pulses are due when the count reaches the period; the slack keeps float sums of frame times from
// pushing the last pulse of a block past its end.
constexpr float PULSE_SLACK = 1e-4f;
}  // namespace

UraniumElement::UraniumElement() {
    wantsFixedUpdate_ = false;
}

void UraniumElement::OnCreate() {
    BaseDotElement::OnCreate();
    sliceSprite = GetComponent<SliceSprite>();
    if (!sliceSprite) sliceSprite = gameObject().AddComponent<SliceSprite>();
    uraniumBlocks.clear();
    // If the slicing fails the list stays empty; the block then still decays, with a single pulse
    // due at the end.
    if (sliceSprite->Slice(PIECE_TEXELS, PIECE_TEXELS))
        for (engine::GameObject* piece : sliceSprite->GetListCutSpr())
            uraniumBlocks.push_back(piece->AddComponent<UraniumChildElement>());
    inRange_.reserve(256);
}

void UraniumElement::OnEnable() {
    BaseDotElement::OnEnable();
    if (auto* col = GetComponent<engine::Collider>()) col->SetTrigger(true);
    // The slicer's reset comes before Restore, because Restore sizes each crumb's collider from
    // the picture it holds at that moment.
    sliceSprite->ResetSlicedSprite();
    for (UraniumChildElement* crumb : uraniumBlocks) crumb->Restore();
    startExploded = true;
    currentChild = 0;
    cntTimeDecompose = timeDecompose;
    cntTimeCount = 0;
    // The period is the total time shared among the crumbs: 5 seconds over 16 crumbs gives a pulse
    // every 0.3125 seconds. The empty case avoids a division by zero.
    timeCount =
        uraniumBlocks.empty() ? timeDecompose : timeDecompose / static_cast<float>(uraniumBlocks.size());
    SetWantsUpdate(true);
}

void UraniumElement::OnDisable() {
    BaseDotElement::OnDisable();
    StopAllRoutines();
    startExploded = false;
}

void UraniumElement::OnUpdate() {
    if (!startExploded) return;
    const float dt = engine::Time::deltaTime();
    // A long frame may owe several pulses: with a period of 0.3125, a frame of 0.7 seconds gives
    // two and carries 0.075 over. The test for a positive period keeps a zero timeDecompose from
    // looping forever.
    cntTimeDecompose -= dt;
    cntTimeCount += dt;
    // The remainder carries over, so the pulses keep their period on average at any frame rate.
    while (cntTimeCount >= timeCount - PULSE_SLACK && timeCount > 0) {
        cntTimeCount -= timeCount;
        Pulse();
    }
    // This comes after the pulses, so the last crumb is sent off before the block despawns.
    if (cntTimeDecompose < 0) DespawnThis();
}

void UraniumElement::Pulse() {
    engine::Physics2D::OverlapCircleAll(transform().position().xy(), EROSION_RANGE,
                                        LayermaskMgr::maskBlackHoleEffect(), inRange_);
    // The search is by collider, so an object is eroded once for each of its colliders in the
    // list.
    for (engine::Collider* c : inRange_)
        if (auto* e = c->gameObject().GetComponent<IErode>()) e->Erode(-1);
    // Once every crumb has been launched, a further pulse only erodes.
    if (currentChild < static_cast<int>(uraniumBlocks.size())) uraniumBlocks[currentChild++]->StartMove();
}

void UraniumElement::Describe(nlohmann::json& out) const {
    BaseDotElement::Describe(out);
    out["remaining"] = cntTimeDecompose;
    // Counts crumbs not yet launched; those already drifting are left out.
    out["pieces"] = piecesLeft();
}

REGISTER_COMPONENT(UraniumElement) {
    RegisterElementClass<UraniumElement>("UraniumElement")
        .Field("timeDecompose", &UraniumElement::timeDecompose);
}
