#pragma once
// Script fields of single-dimension array type and of the core library's List<T>. A managed array
// is never transferred in place: its elements are copied into a native vector, the vector is
// transferred ("vector" of "data" elements, an SInt32 count first), and reading makes a new
// managed array of exactly the stored count. Arrays of nested serializable objects are walked
// element by element instead, reusing the existing elements when the stored count fits.

#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Serialize/TransferOptions.h"

template<class TransferFunction>
void TransferManagedArrayField(ScriptingObject* owner, MonoClassField* field, const char* name, ManagedFieldWalk& walk, TransferFunction& transfer,
                               MonoType* type, int typeKind, TransferMetaFlags metaFlags);

// The backing array ("_items") and count ("_size") fields of a List<T> class of the core library;
// false for any other class.
bool GetListFields(ScriptingClass* listClass, MonoClassField*& itemsField, MonoClassField*& sizeField);
