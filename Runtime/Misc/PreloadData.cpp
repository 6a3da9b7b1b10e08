/*
 * Serializes a list of object references through a single template, which the four entry points
 * share: the NamedObject fields go first, then the references in m_Assets.
 */
#include "Runtime/Misc/PreloadData.h"

#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

template<class TransferFunction>
void PreloadData::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Assets, "m_Assets");
}

void PreloadData::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void PreloadData::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void PreloadData::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void PreloadData::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "PreloadData"); }

// The template body is in this .cpp, so these instantiations are what lets code elsewhere link
// against Transfer.
template void PreloadData::Transfer(WriteStreamTransfer&);
template void PreloadData::Transfer(ReadStreamTransfer&);
template void PreloadData::Transfer(ReferenceRemapTransfer&);
template void PreloadData::Transfer(TypeTreeBuildTransfer&);
