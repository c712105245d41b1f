#pragma once
// Where one frame's time went, in milliseconds. The engine fills it only for a reader that asked
// (Engine::SetFrameTimes); nobody reading costs one untaken branch per phase.
namespace engine {

struct FrameTimes {
    // Fixed physics steps: transform sync, the solver, write-back and the contact callbacks it delivers.
    double simulationMs = 0;
    // Everything else of the frame but drawing: starts, fixed and frame updates, input dispatch,
    // routines, tweens, late updates, end-of-frame routines and deferred destruction.
    double logicMs = 0;
    // Rendering the cameras and overlays (a lazy renderer draws later, when a picture is read).
    double drawingMs = 0;
    int physicsSteps = 0;
    bool isDrawn = false;
};

}  // namespace engine
