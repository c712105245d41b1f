#pragma once
// Sand: a plain material; everything it does is the base element's.
#include "elements/BaseDotElement.h"

class SandElement : public BaseDotElement {};
