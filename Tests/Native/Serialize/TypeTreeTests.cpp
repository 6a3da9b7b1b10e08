// Type trees: sizes and alignment marks, numbering with unnumbered nodes, equality, copy, paths.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Tests/Native/Serialize/KitchenSink.h"

namespace
{
// Four bytes and one byte in the stream, while the struct in memory is usually padded to eight.
// This tells a serialized size from sizeof.
struct IntAndBool
{
    int32_t m_A = 0;
    bool m_B = false;
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_A, "m_A");
        transfer.Transfer(m_B, "m_B");
        // Align comes after m_B and marks the field transferred last, so its place in the order
        // decides which node gets the flag.
        transfer.Align();
    }
};

struct Inner
{
    float x = 0;
    std::vector<int32_t> list;
    static const char* GetTypeString() { return "Inner"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(list, "list");
    }
};

// m_Inner is transferred under the name "m_LocalPosition", so lookups must use the transferred
// name, not the C++ member's. Its list also puts a variable-size node two levels below the root.
struct Nested
{
    Inner m_Inner;
    int32_t m_Debug = 0;
    int32_t m_After = 0;
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Inner, "m_LocalPosition");
        transfer.Transfer(m_Debug, "m_Debug", kDebugPropertyFlag);
        transfer.Transfer(m_After, "m_After");
    }
};

template<class T>
TypeTree BuildTree(T& value, TransferInstructionFlags options = 0)
{
    TypeTree tree;
    // The object's address and size go along so that nodes can record where their fields lie
    // inside it.
    TypeTreeBuildTransfer transfer(tree, options, &value, sizeof(value));
    transfer.TransferRoot(value, "Test");
    return tree;
}
}

TEST(TypeTree, AlignedBoolMarksFieldAndRoot)
{
    IntAndBool value;
    TypeTree tree = BuildTree(value);
    // 4 + 1 = 5: neither the struct's padding nor the alignment after m_B is counted.
    EXPECT_EQ(5, tree.m_ByteSize);
    // The root carries 0x8000 because something below it is aligned, while 0x4000 sits on the
    // aligned field itself. m_A, which is neither, stays at 0.
    EXPECT_EQ(0x8000u, tree.m_MetaFlag);
    EXPECT_EQ(0u, FindTypeTreeChildByPath(tree, "m_A")->m_MetaFlag);
    EXPECT_EQ(0x4000u, FindTypeTreeChildByPath(tree, "m_B")->m_MetaFlag);
    EXPECT_EQ(4, FindTypeTreeChildByPath(tree, "m_B")->m_ByteOffset);
}

TEST(TypeTree, VectorMakesEveryAncestorVariableAndDebugNodesAreUnnumbered)
{
    Nested value;
    TypeTree tree = BuildTree(value);
    // -1 means the size is not fixed. It spreads from the list up through m_LocalPosition to the
    // root, but not sideways to x, which keeps its 4 bytes.
    EXPECT_EQ(-1, tree.m_ByteSize);
    EXPECT_EQ(-1, FindTypeTreeChildByPath(tree, "m_LocalPosition")->m_ByteSize);
    EXPECT_EQ(4, FindTypeTreeChildByPath(tree, "m_LocalPosition.x")->m_ByteSize);
    // Without option 0x20 every node is numbered in pre-order.
    EXPECT_EQ(7, FindTypeTreeChildByPath(tree, "m_Debug")->m_Index);
    EXPECT_EQ(8, FindTypeTreeChildByPath(tree, "m_After")->m_Index);

    TypeTree debugTree = BuildTree(value, kSerializeDebugProperties);
    // The debug node stays in the tree but gets -1 and uses up no number, so m_After moves from 8
    // to 7.
    EXPECT_EQ(-1, FindTypeTreeChildByPath(debugTree, "m_Debug")->m_Index);
    EXPECT_EQ(7, FindTypeTreeChildByPath(debugTree, "m_After")->m_Index);
}

TEST(TypeTree, PathLookup)
{
    Nested value;
    TypeTree tree = BuildTree(value);
    // found is the name of the node reached, which is the last part of the path; nullptr means
    // that nothing may match. Partial names and paths that skip a parent must fail.
    struct Case { const char* path; const char* found; } cases[] = {
        { "m_LocalPosition", "m_LocalPosition" },
        { "m_LocalPosition.x", "x" },
        { "m_LocalPosition.list.Array.size", "size" },
        { "m_LocalPosition.y", nullptr },
        { "x", nullptr },      // a grandchild without its parent
        { "Base", nullptr },   // the given node is not matched itself
        { "m_LocalPositio", nullptr },
        { "", nullptr },
    };
    for (const Case& c : cases)
    {
        const TypeTree* node = FindTypeTreeChildByPath(tree, c.path);
        if (c.found == nullptr)
            EXPECT_EQ(nullptr, node) << c.path;
        else
        {
            // ASSERT rather than EXPECT, because the next line dereferences the node.
            ASSERT_NE(nullptr, node) << c.path;
            EXPECT_EQ(c.found, std::string(node->m_Name.c_str()));
        }
    }
}

TEST(TypeTree, EqualityIgnoresIndicesButNotAlignment)
{
    KitchenSink sink;
    TypeTree a = BuildTree(sink);
    TypeTree b = BuildTree(sink);
    EXPECT_TRUE(a == b);

    // The lookup returns a const pointer, but b itself is not const, so changing the node through
    // the cast is allowed. Tree a stays untouched as the reference.
    TypeTree* pairFirst = const_cast<TypeTree*>(FindTypeTreeChildByPath(b, "m_Pair.first"));
    pairFirst->m_Index = 99;
    pairFirst->m_MetaFlag |= 0x40;
    pairFirst->m_ByteOffset = 3;
    EXPECT_TRUE(a == b);

    pairFirst->m_MetaFlag |= kAlignBytesFlag;
    EXPECT_FALSE(a == b);
    // Each change is undone before the next one, so every failing comparison has exactly one
    // cause. The equality check after the type is restored confirms that nothing was left over.
    pairFirst->m_MetaFlag &= ~TransferMetaFlags(kAlignBytesFlag);
    pairFirst->m_Version = 2;
    EXPECT_FALSE(a == b);
    pairFirst->m_Version = 1;
    pairFirst->m_Type = "SInt32";
    EXPECT_FALSE(a == b);
    pairFirst->m_Type = "int";
    EXPECT_TRUE(a == b);
    // Every remaining child still matches, so a comparison that walked only the children of b
    // would miss the difference.
    b.m_Children.pop_back();
    EXPECT_FALSE(a == b);
}

TEST(TypeTree, CopyReusesMatchesCreatesAndDropsChildren)
{
    KitchenSink sink;
    Nested nested;
    TypeTree big = BuildTree(sink);
    TypeTree small = BuildTree(nested);
    TypeTree target = small;
    EXPECT_TRUE(target == small);
    target = big; // more children than before
    EXPECT_TRUE(target == big);
    EXPECT_EQ(DumpTypeTree(big), DumpTypeTree(target));
    // Copied father pointers would still lead into big. Each child must point to the tree that now
    // holds it.
    for (const TypeTree& child : target.m_Children)
        EXPECT_EQ(&target, child.m_Father);
    target = small; // fewer children
    EXPECT_TRUE(target == small);
    EXPECT_EQ(small.m_Children.size(), target.m_Children.size());
    // The same rule one level down, after a copy that dropped children: x must point to the
    // m_LocalPosition node of target, not of small.
    const TypeTree* x = FindTypeTreeChildByPath(target, "m_LocalPosition.x");
    ASSERT_NE(nullptr, x);
    EXPECT_EQ(FindTypeTreeChildByPath(target, "m_LocalPosition"), x->m_Father);
}
