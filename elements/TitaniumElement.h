#pragma once
// Titanium: a plain material; everything it does is the base element's.
#include "elements/BaseDotElement.h"

class TitaniumElement : public BaseDotElement {};
