#pragma once
// Burns.

class IFire {
public:
    virtual ~IFire() = default;
    // Sets the object burning for `time` seconds of game time; -1 asks for its own default.
    virtual void Fire(float time) = 0;
    // Asks the object to stop burning (what stops depends on the object).
    virtual void StopFire() = 0;
};
