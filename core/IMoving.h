#pragma once
// Walking stopped and resumed.

class IMoving {
public:
    virtual ~IMoving() = default;
    virtual void StopMoving() = 0;
    virtual void StartMoving() = 0;
};
