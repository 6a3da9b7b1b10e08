/*
 * Passes the string list to the transfer's array routine, with the stream versions of the template
 * instantiated here.
 */
#include "Runtime/BaseClasses/VectorEngineString.h"

#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

template<class TransferFunction>
void VectorEngineString::Transfer(TransferFunction& transfer, EngineStringVector& strings)
{
    transfer.TransferSTLStyleArray(strings);
}

template void VectorEngineString::Transfer(ReadStreamTransfer&, EngineStringVector&);
template void VectorEngineString::Transfer(WriteStreamTransfer&, EngineStringVector&);

// The type tree has its own function because the template is instantiated for the two streams
// only.
void TransferEngineStringVectorTypeTree(TypeTreeBuildTransfer& transfer, EngineStringVector& strings)
{
    transfer.TransferSTLStyleArray(strings);
}
