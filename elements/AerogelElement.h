#pragma once
// Aerogel: a plain material; everything it does is the base element's.
#include "elements/BaseDotElement.h"

class AerogelElement : public BaseDotElement {};
