#pragma once
class ScriptRunner;
// Adds the headless driver's user-interface verbs (and their state fields).
void AddUiVerbs(ScriptRunner& runner);
