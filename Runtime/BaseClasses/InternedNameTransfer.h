#pragma once
// The transfer of a name field kept as an InternedName: a string in the stream. Reading takes the
// characters straight into the name (no string of its own between them for names that fit the
// stack); every other transfer goes through a string.

#include "Runtime/BaseClasses/InternedName.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Utilities/EngineString.h"

// Reads as TransferString would and sets the name from the characters read; false (nothing read)
// while a resource image is active, whose reference a string transfer reads instead.
bool ReadInternedName(ReadStreamTransfer& transfer, InternedName& name, MemoryLabel label);

template<class TransferFunction>
void TransferInternedName(TransferFunction& transfer, InternedName& name, const char* fieldName, TransferMetaFlags metaFlags, MemoryLabel label)
{
    if constexpr (TransferFunction::IsReading())
    {
        if (ReadInternedName(transfer, name, label))
        {
            if (metaFlags & kAlignBytesFlag)
                transfer.Align();
            return;
        }
    }
    EngineString text(name.c_str());
    transfer.Transfer(text, fieldName, metaFlags);
    if constexpr (TransferFunction::IsReading())
        name.Set(text.c_str(), label);
}
