/*
 * Sends one struct of math types through the stream writer, the stream reader and the type tree
 * builder. The three share its Transfer template, so the order of fields there decides both the
 * byte layout and the order of the tree's children. The tests check the layout at computed
 * offsets, then the values read back, then the type names.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
struct MathFields
{
    Matrix4x4f m_Matrix;
    Quaternionf m_Rotation;
    AABB m_Bounds;
    Rectf m_Rect;
    ColorRGBAf m_Color;
    ColorRGBA32 m_Color32;
    std::vector<Vector3f> m_Points;

    static const char* GetTypeString() { return "MathFields"; }
    // Reordering these calls moves the offsets that the stream test computes and the child
    // positions that the type test expects.
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Matrix, "m_Matrix");
        transfer.Transfer(m_Rotation, "m_Rotation");
        transfer.Transfer(m_Bounds, "m_Bounds");
        transfer.Transfer(m_Rect, "m_Rect");
        transfer.Transfer(m_Color, "m_Color");
        transfer.Transfer(m_Color32, "m_Color32");
        transfer.Transfer(m_Points, "m_Points");
    }
};

// Neighbouring values differ, so a swapped component or a shifted read shows up in the
// comparisons.
MathFields MakeFields()
{
    MathFields f;
    for (int i = 0; i < 16; ++i)
        f.m_Matrix.m_Data[i] = float(i);  // column-major: element (r, c) = 4c + r
    f.m_Rotation = Quaternionf(0.1f, 0.2f, 0.3f, 0.4f);
    f.m_Bounds = AABB(Vector3f(1, 2, 3), Vector3f(4, 5, 6));
    f.m_Rect = Rectf(7, 8, 9, 10);
    f.m_Color = ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f);
    f.m_Color32 = ColorRGBA32(1, 2, 3, 4);
    f.m_Points = {Vector3f(11, 12, 13), Vector3f(14, 15, 16)};
    return f;
}
}

TEST(MathTransfer, StreamOrderAndRoundTrip)
{
    MathFields fields = MakeFields();
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer write(0);
    write.SetWriter(writer);
    write.TransferRoot(fields, "MathFields");
    ASSERT_TRUE(write.Finish());

    // 16 + 4 + 6 + 4 + 4 floats, the colour word, the point count and 6 floats.
    ASSERT_EQ((16 + 4 + 6 + 4 + 4) * 4 + 4 + 4 + 6 * 4u, bytes.size());
    float matrix[16];
    std::memcpy(matrix, bytes.data(), sizeof(matrix));
    // Memory is by column and the stream by row: element (0, 1) has the value 4 from m_Data[4],
    // but is the second float written.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(float(c * 4 + r), matrix[r * 4 + c]) << "e" << r << c << " is written row by row";
    const uint8_t color32[4] = {1, 2, 3, 4};
    // The packed colour follows the 34 floats, with its bytes in the order r, g, b, a.
    EXPECT_EQ(0, std::memcmp(color32, bytes.data() + 34 * 4, 4));

    MathFields back;
    // Zeroing gives the matrix known contents, so the values 0 to 15 found later must have come
    // from the stream.
    back.m_Matrix.MakeZero();
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer read;
    read.SetReader(reader, 0, bytes.size());
    read.TransferRoot(back, "MathFields");
    // Finish returns the number of bytes read, so equality shows that nothing was left over.
    EXPECT_EQ(bytes.size(), read.Finish());
    EXPECT_EQ(0, std::memcmp(fields.m_Matrix.m_Data, back.m_Matrix.m_Data, 64));
    EXPECT_EQ(fields.m_Rotation, back.m_Rotation);
    EXPECT_EQ(fields.m_Bounds, back.m_Bounds);
    EXPECT_EQ(fields.m_Rect, back.m_Rect);
    EXPECT_EQ(fields.m_Color, back.m_Color);
    EXPECT_EQ(fields.m_Color32, back.m_Color32);
    EXPECT_EQ(fields.m_Points, back.m_Points);
}

TEST(MathTransfer, TypeNames)
{
    MathFields fields = MakeFields();
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, &fields, sizeof(fields));
    transfer.TransferRoot(fields, "MathFields");
    std::vector<std::string> types, firstChildren;
    for (const TypeTree& child : tree.m_Children)
    {
        types.push_back(child.m_Type.c_str());
        // Taking the first child needs each field to have one, which holds because these types are
        // all compound.
        firstChildren.push_back(child.m_Children.front().m_Name.c_str());
    }
    EXPECT_EQ((std::vector<std::string>{"Matrix4x4f", "Quaternionf", "AABB", "Rectf", "ColorRGBA", "ColorRGBA", "vector"}), types);
    // Both colour types are named ColorRGBA, so the first child tells them apart: r for the four
    // floats, rgba for the packed word.
    EXPECT_EQ((std::vector<std::string>{"e00", "x", "m_Center", "x", "r", "rgba", "Array"}), firstChildren);
    // Child 3 is m_Rect, whose type carries version 2 in the tree.
    EXPECT_EQ(2, std::next(tree.m_Children.begin(), 3)->m_Version);
}
