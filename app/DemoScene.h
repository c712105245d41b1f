#pragma once
// An engine demonstration: a walled box where pointer strokes pour grains, and a hinged
// chain that the finger can drag.
class DemoScene {
public:
    static void Build(float aspect);
};
