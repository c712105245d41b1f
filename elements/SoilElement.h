#pragma once
// Soil: a plain material; everything it does is the base element's.
#include "elements/BaseDotElement.h"

class SoilElement : public BaseDotElement {};
