#pragma once
// Registers every component class of machines/ (made by the build from the classes' REGISTER_COMPONENT
// blocks). Called once, from the program's registration.
void RegisterMachinesComponents();
