/*
 * Gives an object an interned name and carries that name through serialization. The stream and
 * type tree overrides lead to the one Transfer template, so the reading, writing and layout of the
 * name stay in step.
 */
#include "Runtime/BaseClasses/NamedObject.h"

#include <cstring>

#include "Runtime/BaseClasses/InternedNameTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

NamedObject::NamedObject(MemoryLabel label, ObjectCreationMode mode)
    : EditorExtension(label, mode)
{
    // Paired with Destroy in the destructor.
    m_Name.Init();
}

NamedObject::~NamedObject()
{
    m_Name.Destroy();
}

// A null or unchanged name returns early and leaves the stored one as it is.
void NamedObject::SetName(const char* name)
{
    if (name == nullptr || std::strcmp(name, m_Name.c_str()) == 0)
        return;
    m_Name.Set(name, GetMemoryLabel());
}

template<class TransferFunction>
void NamedObject::Transfer(TransferFunction& transfer)
{
    // Compiled out for remapping, as a name holds no references to rewrite.
    if constexpr (!TransferFunction::IsRemapping())
    {
        TransferInternedName(transfer, m_Name, "m_Name", kReferenceWordFlag, GetMemoryLabel());
    }
}

void NamedObject::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void NamedObject::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void NamedObject::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "NamedObject"); }

// The template's body is in this source file, so other files can link only against the transfers
// instantiated here.
template void NamedObject::Transfer(WriteStreamTransfer&);
template void NamedObject::Transfer(ReadStreamTransfer&);
template void NamedObject::Transfer(ReferenceRemapTransfer&);
template void NamedObject::Transfer(TypeTreeBuildTransfer&);
