#pragma once
// Registers the screens' and dialogs' component classes with the template registry.
void RegisterUiScreensComponents();
