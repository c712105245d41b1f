#pragma once
class ScriptRunner;
// Adds the headless driver's verbs that ask about placed items (and their state fields).
void AddElementVerbs(ScriptRunner& runner);
