#pragma once
class ScriptRunner;
// Adds the headless driver's verbs that go through the toolbar screens (they replace the short world verbs
// of the same names).
void AddToolbarVerbs(ScriptRunner& runner);
