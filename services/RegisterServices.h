#pragma once
// Registers the services' component classes with the template registry.
void RegisterServicesComponents();
