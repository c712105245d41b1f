#include "app/UiVerbs.h"

#include "app/ScriptRunner.h"

void AddUiVerbs(ScriptRunner&) {}
