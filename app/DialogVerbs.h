#pragma once
class ScriptRunner;
// Adds the headless driver's verbs that go through the dialog screens (they replace the short world verbs
// of the same names).
void AddDialogVerbs(ScriptRunner& runner);
