#pragma once
// Registers the gameplay toolbar's component classes with the template registry.
void RegisterToolbarComponents();
