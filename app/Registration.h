#pragma once
// Registers every component class of the engine and the game folders. Call once before any template loads.
void RegisterAllComponents();
