#pragma once
// The liveness walk over the managed heap: which managed objects are reachable from the static
// fields of the loaded classes, or from a given object. The unused-asset collection uses it to find
// the engine objects that scripts still reach (MonoLivenessProvider).
//
// A calculation is begin, any number of walks, end. Each object is found at most once per
// calculation: a later walk does not report what an earlier one found. Objects are reported to the
// callback in batches of at most 64, only those of the filter class or a subclass (all with no
// filter); objects of other classes are still traversed.
//
// Built over the public embedding interface of the stock runtime: collections are disabled from
// begin to end, so no object is freed or moved while the walk holds raw addresses; the callback
// must not call managed code or allocate managed objects. Marks are kept in a native set rather
// than in the objects, so nothing in the heap changes. Statics are read from every class the
// runtime has loaded, the core library's and generic instantiations included.

#include "Runtime/Scripting/ScriptingTypes.h"

struct LivenessState;

// Records the classes the runtime loads, whose statics the walk reads; called once, before the
// runtime starts.
void StartLivenessClassRecord();

typedef void (*LivenessReportCallback)(ScriptingObject** objects, int count, void* userData);

// Room for max(initialCapacity, 1000) objects to traverse and four times that found, grown as needed.
LivenessState* liveness_calculation_begin(ScriptingClass* filter, unsigned initialCapacity, LivenessReportCallback callback, void* userData);
void liveness_calculation_from_statics(LivenessState* state);
// The root itself is traversed but neither marked nor reported.
void liveness_calculation_from_root(ScriptingObject* root, LivenessState* state);
// Forgets every mark, enables collections again and frees the state.
void liveness_calculation_end(LivenessState* state);
