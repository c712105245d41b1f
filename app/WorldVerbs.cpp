#include "app/WorldVerbs.h"

#include "app/ScriptRunner.h"

void AddWorldVerbs(ScriptRunner&) {}
