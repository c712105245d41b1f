#pragma once
// Registers the component classes of maps/ with the component registry. Call once at start-up.
void RegisterMapsComponents();
