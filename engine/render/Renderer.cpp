#include "engine/render/Renderer.h"

namespace engine {

namespace {
Renderer* current = nullptr;
}

Renderer::Renderer() {
    previous_ = current;
    current = this;
}
Renderer::~Renderer() {
    if (current == this) current = previous_;
}
Renderer& Renderer::Get() { return *current; }
void Renderer::Render() {}

}  // namespace engine
