#include "Runtime/Serialize/ReferenceRemapTransfer.h"

ReferenceRemapTransfer::ReferenceRemapTransfer(TransferInstructionFlags options, bool writeBack)
    : m_Functor(nullptr), m_CachedMetaFlags(0), m_Options(options), m_WriteBack(writeBack)
{
    m_MetaFlags.reserve(4);
    m_MetaFlags.push_back(0);
}

void ReferenceRemapTransfer::PushMetaFlag(TransferMetaFlags flags)
{
    m_CachedMetaFlags |= flags;
    m_MetaFlags.push_back(m_CachedMetaFlags);
}

void ReferenceRemapTransfer::PopMetaFlag()
{
    // The bottom 0 is never popped, so unbalanced pops cannot empty the stack.
    if (m_MetaFlags.size() > 1)
        m_MetaFlags.pop_back();
    m_CachedMetaFlags = m_MetaFlags.back();
}
