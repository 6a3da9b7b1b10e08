#pragma once
// What the script-field walk asks of the class of a field or an element on every visit, found
// once per class: a class's metadata does not change while the runtime lives (assemblies are
// never unloaded), and these answers take name comparisons up the class hierarchy.

#include "Runtime/Scripting/ScriptingTypes.h"

struct ScriptClassTraits
{
    // The engine class id the class refers to (114 for scripts), -1 when it is no engine-object class.
    int engineClassID;
    // Whether it derives from System.MulticastDelegate (delegate fields are not serialized).
    bool isDelegate;
    // The element class of a List<T> (T); null for every other class.
    ScriptingClass* listElement;
    // For a List<T>: the offsets of its "_items" and "_size" fields in an instance.
    int listItemsOffset;
    int listSizeOffset;
};

// The kept traits of the class; safe from any attached thread.
const ScriptClassTraits& GetScriptClassTraits(ScriptingClass* klass);
