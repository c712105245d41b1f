#pragma once
// Registers the component classes of world/ with the component registry. Call once at start-up.
void RegisterWorldComponents();
