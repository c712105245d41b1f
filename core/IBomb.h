#pragma once
// Set off an explosive.

class IBomb {
public:
    virtual ~IBomb() = default;
    // Goes off (at most once); `delayTime` seconds of game time, honoured only by explosives that delay.
    virtual void StartExplode(float delayTime) = 0;
};
