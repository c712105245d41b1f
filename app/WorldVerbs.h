#pragma once
class ScriptRunner;
// Adds the headless driver's world-editing verbs (and their state fields).
void AddWorldVerbs(ScriptRunner& runner);
