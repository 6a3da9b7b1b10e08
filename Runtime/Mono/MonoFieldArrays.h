#pragma once
// Script fields of single-dimension array type and of the core library's List<T>. A managed array
// is transferred as a native vector ("vector" of "data" elements, an SInt32 count first): writing
// copies its elements into one; reading makes a new managed array of exactly the stored count,
// into which plain elements are read directly. Arrays of nested serializable objects are walked
// element by element instead, reusing the existing elements when the stored count fits.
// One template over the transfer serves the four per-kind members (ManagedArrayTypeTree,
// ReadManagedArray, WriteManagedArray, RemapManagedArray), the transfer's own vector form the
// native vector's (ReadVector, WriteVector), and the array bridge the nested walk
// (ManagedArrayWalk, set up where PrepareNestedArrayWalk would be: ResolveArrayField).

#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Mono/ScriptFieldLayout.h"

// The array or list field of the walked instance; only described when there is no instance.
template<class TransferFunction>
void TransferManagedArrayField(ManagedFieldWalk& walk, const ScriptFieldEntry& entry, TransferFunction& transfer);
