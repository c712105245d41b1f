#pragma once
// A limb that passes every effect to its humanoid.

class HumanController;

class IBodyPartSendEvent {
public:
    virtual ~IBodyPartSendEvent() = default;
    // Called once by the humanoid when it is created.
    virtual void Register(HumanController* parentScript) = 0;
    virtual HumanController* GetHumanScript() = 0;
};
