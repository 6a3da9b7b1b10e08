/*
 * Copies the package's assembly into its own vector and, at most once, a block of linked data into
 * memory that the destructor frees. A failed or repeated save leaves the stored fields as they
 * were.
 */
#include "Runtime/Graphics/ProceduralMaterial/SubstanceArchive.h"

#include <cstring>

#include "Runtime/Utilities/Log.h"

SubstanceArchive::SubstanceArchive(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode)
{
}

SubstanceArchive::~SubstanceArchive()
{
    if (m_LinkedData != nullptr)
        LabeledFree(m_LinkedData, kMemSubstance);
}

void SubstanceArchive::SetPackageData(const void* data, size_t size)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    m_Assembly.assign(bytes, bytes + size);
}

bool SubstanceArchive::SaveLinkedBinaryData(const void* bytes, size_t size)
{
    WARNING_RETURN_IF(m_HasLinkedData, "Trying to save linked substance data to a package that already has it", false);
    // At least one byte is requested, so an empty block still gets a real pointer and null can
    // stand for a failed allocation.
    void* copy = LabeledAllocAligned(size > 0 ? size : 1, 32, kMemSubstance, kAllocateOptionReturnNullIfOutOfMemory,
                                     __FILE__, __LINE__);
    WARNING_RETURN_IF(copy == nullptr, "Could not allocate memory for a Substance package linked data", false);
    if (size > 0)
        std::memcpy(copy, bytes, size);
    m_LinkedData = static_cast<uint8_t*>(copy);
    m_LinkedDataSize = size;
    m_HasLinkedData = true;
    return true;
}
