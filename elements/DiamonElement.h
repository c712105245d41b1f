#pragma once
// Diamond: a plain material; everything it does is the base element's.
#include "elements/BaseDotElement.h"

class DiamonElement : public BaseDotElement {};
