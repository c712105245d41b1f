#pragma once
// Electrocuted.

class IThunder {
public:
    virtual ~IThunder() = default;
    // Shows the shock and stops walking for `time` seconds of game time, then catches fire with the
    // default duration. With `time` <= 0 only the ignition remains. A second call during a shock does
    // nothing. Both operations are the same effect.
    virtual void LightningStrike(float time) = 0;
    virtual void Shock(float time) = 0;
};
