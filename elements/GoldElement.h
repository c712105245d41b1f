#pragma once
// Gold: a plain material; everything it does is the base element's.
#include "elements/BaseDotElement.h"

class GoldElement : public BaseDotElement {};
