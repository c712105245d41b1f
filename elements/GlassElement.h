#pragma once
// Glass: a plain material; everything it does is the base element's.
#include "elements/BaseDotElement.h"

class GlassElement : public BaseDotElement {};
