#pragma once
// Draws the scene's cameras into their targets.
namespace engine {

class Renderer {
public:
    Renderer();
    ~Renderer();
    static Renderer& Get();
    void Render();

private:
    Renderer* previous_ = nullptr;
};

}  // namespace engine
