// Story fix-ups that particular levels need when they are left and when they are loaded.
#pragma once

// Run after the state of the level being left has been written: the changes are made to the
// level still in memory, not to the file.
void RunLeavingHooks();

// Run near the end of a level change, after the saved state of the level has been laid over it;
// the lower-cased level name picks at most one fix-up.
void ApplyLevelFixups();
