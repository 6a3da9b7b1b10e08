#pragma once
// A list of engine strings and its transfers: a SInt32 count, then each string ("vector" of
// "string"). Reading checks the count against the bytes that remain and follows the read
// transfer's resource-image rule (with an image active the list is left as it was).

#include <vector>

#include "Runtime/Utilities/EngineString.h"
#include "Runtime/Utilities/LabeledStlAllocator.h"

class TypeTreeBuildTransfer;

typedef std::vector<EngineString, LabeledStlAllocator<EngineString, kMemString>> EngineStringVector;

struct VectorEngineString
{
    // Instantiated for ReadStreamTransfer and WriteStreamTransfer.
    template<class TransferFunction> static void Transfer(TransferFunction& transfer, EngineStringVector& strings);
};

// The "Array" of "data" of type "string" below the caller's "vector" node.
void TransferEngineStringVectorTypeTree(TypeTreeBuildTransfer& transfer, EngineStringVector& strings);
