#pragma once
namespace engine {
// Registers every engine component class with the component registry. Call once at start-up.
void RegisterEngineComponents();
}  // namespace engine
