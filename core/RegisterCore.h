#pragma once
// Registers the component classes of this folder and names the game's physics layers.
void RegisterCoreComponents();
