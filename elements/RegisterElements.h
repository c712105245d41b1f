#pragma once
// Registers the component classes of elements/ with the component registry. Call once at start-up.
void RegisterElementsComponents();
