#pragma once
// The two 32-bit words every transfer carries: the options of the whole walk and the meta flags
// of each visited field.

#include <cstdint>

typedef uint32_t TransferInstructionFlags;
typedef uint32_t TransferMetaFlags;

// Transfer options, given when a transfer is constructed.
enum : TransferInstructionFlags
{
    kNoTransferInstructionFlags = 0,
    kReadWriteFromSerializedFile = 0x1,       // references are (m_FileID, m_PathID) of a serialized file
    kSerializeDebugProperties = 0x20,         // type trees leave nodes flagged kDebugPropertyFlag unnumbered
    kSerializedFileRead = 0x100,              // set on every read from a serialized file
    kSwapEndianess = 0x200,                   // honoured by the relocatable blob writer only
    kCollectUnusedAssets = 0x2000,            // set with kCollectUnusedAssetsWalk by the unused-asset walk
    kPerformUnloadDependencyTracking = 0x4000,// copy between live objects: owner and hierarchy links are skipped
    kThreadedSerialization = 0x800000,        // read on the loading thread
    kIsBuiltinResourcesFile = 0x1000000,      // object of the built-in default resources file
    kCollectUnusedAssetsWalk = 0x2000000,
};

// Meta flags attached to each field.
enum : TransferMetaFlags
{
    kNoTransferFlags = 0,
    kReferenceWordFlag = 0x1,         // the two words of every reference, the "Array" of a string
    kStrongPPtrMask = 0x40,           // strong reference: followed by the reference collector
    kBooleanByteFlag = 0x100,         // a "UInt8" that holds a boolean
    kDebugPropertyFlag = 0x1000,      // unnumbered when the options contain kSerializeDebugProperties
    kAlignBytesFlag = 0x4000,         // the stream is aligned to 4 bytes after this field
    kAnyChildUsesAlignBytesFlag = 0x8000,
    kHierarchyLinkFlag = 0x10000,     // carried on the transform's links; changes nothing here
};
