#pragma once
// Steel: a plain material; everything it does is the base element's.
#include "elements/BaseDotElement.h"

class SteelElement : public BaseDotElement {};
