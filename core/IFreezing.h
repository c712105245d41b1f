#pragma once
// Freezes.

class IFreezing {
public:
    virtual ~IFreezing() = default;
    // Turns the object to ice. With `unfrozen` true it thaws by itself after its own delay; with false
    // it stays frozen until UnFreeze(). Freezing what is already frozen does not restart the thaw.
    virtual void Freeze(bool unfrozen) = 0;
    // Thaws at once; nothing when not frozen.
    virtual void UnFreeze() = 0;
};
