#pragma once
// A block that burns with one flame of its own: fire or lightning touching it, or a flame's particles,
// set it burning for its burn time - 1 or its burn time seconds; then it leaves and ash falls where it
// was (while the loose-material total allows). Ice particles put it out. The blocks differ in where the
// flame stands, whether the fall-away runs, and what they show while burning.
#include "elements/BaseDotElement.h"
#include "elements/FireElement.h"
#include "engine/ComponentRef.h"

class CombustibleBlock : public BaseDotElement {
public:
    CombustibleBlock() { SetWantsContacts(true); }
    void Describe(nlohmann::json& out) const override;
    float cntDelayFiring = 0;  // seconds of burning left
    bool isFiring = false;
    engine::ComponentRef<FireElement> fire;  // the flame this block lit, for that use of it

    // The flame burning for this block: nullptr once it went back to the pool (or was never lit).
    FireElement* Flame() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnParticleHit(engine::GameObject& other) override;

protected:
    // Sets the block burning, unless it already is.
    void Ignite();
    void PutOut();
    // Sends the flame, if any, back to the pool; the block burns on.
    void ReturnFlame();

    // The seconds of burning its template gives.
    virtual float burnTime() const = 0;
    // Whether the flame rides on the block (else it stands at the world root).
    virtual bool isFlameOnBlock() const = 0;
    // Whether the fall-away of BaseDotElement runs.
    virtual bool isFallingAway() const = 0;
    // Called when the block starts or stops burning.
    virtual void OnFiringChanged(bool) {}
    // Called every frame it burns, after the countdown has moved.
    virtual void OnBurning() {}

private:
    void LightFlame();
};
