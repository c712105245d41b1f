#pragma once
// Registers the component classes of this folder with the component registry.
void RegisterUtilComponents();
