#pragma once
// Which component classes must already be on a game object before a class is added, and which
// classes may be added more than once. Filled on the first query from the fixed lists in the
// .cpp, through the class registry (which must be complete by then); a requirement of a base
// class holds for every class derived from it. Main thread only.

#include <vector>

// The sorted required class ids (empty for a class without requirements).
const std::vector<int>& FindRequiredComponents(int classID);
bool DoesComponentAllowMultiple(int classID);

// One requirement row: className and every class derived from it need requiredName. A name the
// registry does not know contributes nothing.
void RegisterComponentRequirement(const char* className, const char* requiredName);
