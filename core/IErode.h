#pragma once
// Corrodes.

class IErode {
public:
    virtual ~IErode() = default;
    // `time` in seconds of game time, -1 for the default; repeated calls while eroding do nothing.
    virtual void Erode(float time) = 0;
};
