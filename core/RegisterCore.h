#pragma once
// Registers every component class of core/ (made by the build from the classes' REGISTER_COMPONENT
// blocks). Called once, from the program's registration.
void RegisterCoreComponents();
