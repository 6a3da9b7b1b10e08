/*
 * Builds the shared sample object for the serialization tests, the exact bytes its stream must
 * have, and a text dump of a type tree. The first two are a matched pair: a changed sample value,
 * or a changed order in KitchenSink::Transfer, needs the same change in the byte table. The dump
 * walks the tree depth first, so a whole tree can be compared as one string.
 */
#include "Tests/Native/Serialize/KitchenSink.h"

#include <cstdio>

KitchenSink MakeKitchenSink()
{
    KitchenSink sink;
    sink.m_Flag = true;
    sink.m_Byte = 0xAB;
    sink.m_Bool2 = false;
    // The four bytes differ, so a wrong byte order shows: 0x01020304 is stored as 04 03 02 01.
    sink.m_Int = 0x01020304;
    sink.m_Float = 1.0f;
    sink.m_Count = 0xCAFEF00D;
    sink.m_Short = 0xBEEF;
    sink.m_Name = "abcde";
    sink.m_Ints = { 7, -1 };
    for (uint8_t b : { 1, 2, 3 })
        sink.m_Bytes.push_back(b);
    sink.m_Map = { { "x", 1 }, { "yy", 2 } };
    sink.m_Pair = { 9, -2.0f };
    sink.m_Ref = PPtr<Object>(42);
    sink.m_StrongRefs = { PPtr<Object>(-12), PPtr<Object>(0) };
    sink.m_Blob = { 0xDE, 0xAD, 0xBE, 0xEF, 0x01 };
    return sink;
}

std::vector<uint8_t> KitchenSinkGoldenBytes()
{
    // 132 bytes in total. Padding brings the next field to a multiple of 4, as with m_Short: EF BE
    // and two zeros.
    return {
        0x01, 0, 0, 0,                       // m_Flag, aligned
        0xAB, 0x00, 0, 0,                    // m_Byte, m_Bool2, aligned
        0x04, 0x03, 0x02, 0x01,              // m_Int
        0x00, 0x00, 0x80, 0x3F,              // m_Float
        0x0D, 0xF0, 0xFE, 0xCA,              // m_Count
        0xEF, 0xBE, 0, 0,                    // m_Short, aligned
        5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 0, 0, 0, // m_Name, aligned
        2, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, // m_Ints
        3, 0, 0, 0, 1, 2, 3, 0,              // m_Bytes, aligned
        2, 0, 0, 0,                          // m_Map count
        1, 0, 0, 0, 'x', 0, 0, 0, 1, 0, 0, 0,
        2, 0, 0, 0, 'y', 'y', 0, 0, 2, 0, 0, 0,
        9, 0, 0, 0, 0x00, 0x00, 0x00, 0xC0,  // m_Pair
        42, 0, 0, 0, 0, 0, 0, 0,             // m_Ref: id, 0
        2, 0, 0, 0, 0xF4, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // m_StrongRefs
        5, 0, 0, 0, 0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0, 0, 0, // m_Blob, aligned
    };
}

namespace
{
void DumpNode(const TypeTree& node, int depth, std::string& out)
{
    char line[256];
    // "%*s" with an empty string prints depth * 2 spaces. The version text is a temporary that
    // lives until the call ends.
    std::snprintf(line, sizeof(line), "%*s%s %s %d %d 0x%x%s%s\n", depth * 2, "", node.m_Name.c_str(), node.m_Type.c_str(),
                  node.m_ByteSize, node.m_Index, node.m_MetaFlag, node.m_IsArray ? " array" : "",
                  node.m_Version != 1 ? (" v" + std::to_string(node.m_Version)).c_str() : "");
    out += line;
    for (const TypeTree& child : node.m_Children)
        DumpNode(child, depth + 1, out);
}
}

std::string DumpTypeTree(const TypeTree& tree)
{
    std::string out;
    DumpNode(tree, 0, out);
    return out;
}
