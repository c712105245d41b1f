#pragma once
// Poisoned.

class IPoison {
public:
    virtual ~IPoison() = default;
    // `time` in seconds of game time, -1 for the default; repeated calls while poisoned do nothing.
    virtual void Poison(float time) = 0;
};
