#pragma once
namespace engine {
// Registers this folder's component classes with the component registry.
void RegisterUiComponents();
}  // namespace engine
