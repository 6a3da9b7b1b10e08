/*
 * Pairs one structure with a single Transfer template that writing, reading, type tree building
 * and reference remapping instantiate. The order of calls in Transfer is the stream layout, so
 * moving one moves bytes in the golden stream and nodes in the golden tree. Tests fill the object
 * with MakeKitchenSink, run it through a transfer, then compare bytes, the dumped tree or the
 * object itself through operator==.
 */
#pragma once
// A structure with every field kind the transfers know, used by the transfer and fuzz tests.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/EngineString.h"
#include "Runtime/Utilities/dynamic_array.h"

struct KitchenSink
{
    bool m_Flag = false;
    uint8_t m_Byte = 0;
    bool m_Bool2 = false;
    int32_t m_Int = 0;
    float m_Float = 0;
    uint32_t m_Count = 0;
    uint16_t m_Short = 0;
    EngineString m_Name;
    std::vector<int32_t> m_Ints;
    dynamic_array<uint8_t> m_Bytes;
    std::map<EngineString, int32_t> m_Map;
    std::pair<int32_t, float> m_Pair;
    PPtr<Object> m_Ref;
    std::vector<PPtr<Object>> m_StrongRefs;
    std::vector<uint8_t> m_Blob;

    static const char* GetTypeString() { return "KitchenSink"; }

    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        // Shows up as v3 on the root line of the dumped type tree.
        transfer.SetVersion(3);
        transfer.Transfer(m_Flag, "m_Flag", kAlignBytesFlag);
        transfer.Transfer(m_Byte, "m_Byte");
        transfer.Transfer(m_Bool2, "m_Bool2");
        // Pads after m_Byte and m_Bool2, which share one word: AB 00 and two zeros. In the type
        // tree the alignment flag lands on m_Bool2, the field before the call.
        transfer.Align();
        transfer.Transfer(m_Int, "m_Int");
        transfer.Transfer(m_Float, "m_Float");
        transfer.TransferWithTypeString(m_Count, "m_Count", "UInt32");
        transfer.Transfer(m_Short, "m_Short", kAlignBytesFlag);
        transfer.Transfer(m_Name, "m_Name");
        transfer.Transfer(m_Ints, "m_Ints");
        transfer.Transfer(m_Bytes, "m_Bytes", kAlignBytesFlag);
        transfer.Transfer(m_Map, "m_Map");
        transfer.Transfer(m_Pair, "m_Pair");
        transfer.Transfer(m_Ref, "m_Ref");
        transfer.Transfer(m_StrongRefs, "m_StrongRefs", kStrongPPtrMask);
        uint32_t blobSize = static_cast<uint32_t>(m_Blob.size());
        transfer.TransferTypelessSize(blobSize, "m_Blob");
        // Reading has to size the vector between the two calls, since the bytes go straight to
        // m_Blob.data(). The other transfers leave the vector as it is.
        if constexpr (TransferFunction::IsReading())
            m_Blob.resize(blobSize);
        transfer.TransferTypelessBytes(blobSize, m_Blob.data());
    }

    bool operator==(const KitchenSink& o) const
    {
        // The sizes of m_Bytes are compared before std::equal, which would otherwise read past the
        // end of a shorter o.m_Bytes.
        return m_Flag == o.m_Flag && m_Byte == o.m_Byte && m_Bool2 == o.m_Bool2 && m_Int == o.m_Int && m_Float == o.m_Float &&
               m_Count == o.m_Count && m_Short == o.m_Short && m_Name == o.m_Name && m_Ints == o.m_Ints &&
               m_Bytes.size() == o.m_Bytes.size() &&
               std::equal(m_Bytes.begin(), m_Bytes.end(), o.m_Bytes.begin()) && m_Map == o.m_Map && m_Pair == o.m_Pair &&
               m_Ref == o.m_Ref && m_StrongRefs == o.m_StrongRefs && m_Blob == o.m_Blob;
    }
};

KitchenSink MakeKitchenSink();
// Its stream with references written as (instance id, 0).
std::vector<uint8_t> KitchenSinkGoldenBytes();
// One line per node: indentation, name, type, byte size, index, meta flags, array flag, version.
std::string DumpTypeTree(const TypeTree& tree);
