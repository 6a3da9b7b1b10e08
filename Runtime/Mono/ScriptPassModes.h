#pragma once
// The pass modes of a script class (TarnuEngine.UpdatePassModesAttribute): an Int32 field of the
// script selects in which of its Update, LateUpdate and FixedUpdate messages it does its work, so
// the other passes leave it out instead of calling a message that would only compare the mode.
// The field is read at each pass: a mode change takes effect at the next pass, and a behaviour
// keeps its place in every pass list whatever its mode.

#include <cstdint>

#include "Runtime/Scripting/ScriptingTypes.h"

struct ScriptPassModes
{
    // The mode field's byte offset in an instance, -1 when the class declares no pass modes.
    int fieldOffset = -1;
    // By pass slot (Update, LateUpdate, FixedUpdate): the mode the pass needs, -1 for every mode.
    int modes[3] = { -1, -1, -1 };
};

// Whether the instance's mode leaves it out of the pass of this slot (0 to 2).
inline bool IsLeftOutOfPass(const ScriptPassModes& passModes, ScriptingObject* instance, int slot)
{
    if (passModes.fieldOffset < 0 || passModes.modes[slot] < 0)
        return false;
    const int32_t mode = *reinterpret_cast<const int32_t*>(reinterpret_cast<const char*>(instance) + passModes.fieldOffset);
    return mode != passModes.modes[slot];
}
