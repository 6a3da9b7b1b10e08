// Lathrik blend trees: 1D and 2D child weights, the walk's clip list and duration, capacities.
#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "Runtime/Animation/Lathrik/BlendTree.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/TarnuLathrikAllocator.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// A tree with a single state around it, so the builder places it; returns the tree.
const BlendTreeConstant& PlaceTree(LathrikBlob& blob, const TreeDesc& tree)
{
    ControllerDesc desc;
    desc.parameters = {{"X", kFloatType}, {"Y", kFloatType}};
    StateMachineDesc machine;
    StateDesc state;
    state.trees = {tree};
    machine.states = {state};
    desc.machines = {machine};
    desc.layers = {LayerDesc()};
    ControllerConstant* controller = BuildController(blob, desc);
    return *controller->m_StateMachineArray[0]->m_StateConstantArray[0]->m_BlendTreeConstantArray[0];
}

TreeNodeDesc Leaf(int32_t clip, float duration = 1.0f)
{
    TreeNodeDesc node;
    node.clip = clip;
    node.duration = duration;
    return node;
}

TreeDesc Tree1d(std::vector<float> thresholds, std::vector<float> durations)
{
    TreeDesc tree;
    TreeNodeDesc root;
    root.parameter = "X";
    root.thresholds = thresholds;
    tree.nodes.push_back(root);
    for (size_t i = 0; i < thresholds.size(); ++i)
    {
        tree.nodes[0].children.push_back(static_cast<uint32_t>(i + 1));
        tree.nodes.push_back(Leaf(static_cast<int32_t>(100 + i), durations[i]));
    }
    return tree;
}

class LathrikBlendTree : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }

    struct Evaluated
    {
        std::vector<BlendTreeOutputEntry> entries;
        float duration;
    };
    Evaluated Evaluate(const BlendTreeConstant& tree, float x, float y = 0.0f)
    {
        BlendTreeValues* values = CreateBlendTreeValues(tree, allocator);
        BlendTreeOutput* output = CreateBlendTreeOutput(tree, 8, allocator);
        BlendTreeWorkspace* workspace = CreateBlendTreeWorkspace(tree, allocator);
        if (values->m_BlendValueArray != nullptr)
        {
            values->m_BlendValueArray->m_FloatValues[0] = x;
            if (values->m_BlendValueArray->m_FloatCount > 1)
                values->m_BlendValueArray->m_FloatValues[1] = y;
        }
        EvaluateBlendTree(tree, *values, *output, *workspace);
        Evaluated result{{}, output->duration};
        for (uint32_t i = 0; i < output->capacity && output->entries[i].clipId != uint32_t(-1); ++i)
            result.entries.push_back(output->entries[i]);
        DestroyBlendTreeValues(values, allocator);
        DestroyBlendTreeOutput(output, allocator);
        DestroyBlendTreeWorkspace(workspace, allocator);
        return result;
    }

    TarnuLathrikAllocator allocator{kMemAnimation};
};
}

TEST_F(LathrikBlendTree, OneDimensionalWeights)
{
    const float t[] = {0.0f, 1.0f, 2.0f};
    LathrikBlob blob;
    Blend1dDataConstant& data = *blob.New<Blend1dDataConstant>();
    data.m_ChildCount = 3;
    float* thresholds = blob.New<float>(3);
    std::copy(t, t + 3, thresholds);
    data.m_ChildThresholdArray.Set(thresholds);
    const struct
    {
        float x;
        float w[3];
    } cases[] = {{1.5f, {0, 0.5f, 0.5f}}, {5.0f, {0, 0, 1}}, {-3.0f, {1, 0, 0}}, {1.0f, {0, 1, 0}}};
    for (const auto& c : cases)
    {
        float w[3];
        Blend1dWeights(data, w, c.x);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(c.w[i], w[i]) << "x " << c.x << " child " << i;
    }
    // Equal thresholds act as one child and share its weight.
    for (float x : {0.5f, 1.0f, 1.5f})
    {
        const float equal[] = {0.0f, 1.0f, 1.0f, 2.0f};
        float w[4];
        for (uint32_t i = 0; i < 4; ++i)
            w[i] = Blend1dChildWeight(equal, 4, i, x);
        EXPECT_FLOAT_EQ(w[1], w[2]) << x;
        EXPECT_FLOAT_EQ(1.0f, w[0] + w[1] + w[2] + w[3]) << x;
    }
}

TEST_F(LathrikBlendTree, SimpleDirectionalWeights)
{
    LathrikBlob blob;
    Blend2dDataConstant& data = *blob.New<Blend2dDataConstant>();
    float2* positions = blob.New<float2>(3);
    positions[0] = {0, 0};
    positions[1] = {1, 0};
    positions[2] = {0, 1};
    data.m_ChildPositionCount = 3;
    data.m_ChildPositionArray.Set(positions);
    const struct
    {
        float x, y;
        float w[3];
    } cases[] = {{0.5f, 0.5f, {0, 0.5f, 0.5f}}, {2.0f, 2.0f, {0, 0.5f, 0.5f}}, {0.0f, 0.0f, {1, 0, 0}}, {0.25f, 0.25f, {0.5f, 0.25f, 0.25f}}};
    for (const auto& c : cases)
    {
        float w[3];
        Blend2dSimpleDirectional(data, w, c.x, c.y);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(c.w[i], w[i], 1e-6f) << "(" << c.x << ", " << c.y << ") child " << i;
    }
    // Opposite children (det 0): the nearer direction takes the weight, the sum stays 1.
    positions[1] = {-1, 0};
    positions[2] = {1, 0};
    float w[3];
    Blend2dSimpleDirectional(data, w, 1.0f, 0.001f);
    EXPECT_NEAR(1.0f, w[0] + w[1] + w[2], 1e-6f);
    EXPECT_GT(w[2], 0.9f);
}

TEST_F(LathrikBlendTree, FreeformWeightsAreFiniteAndSumToOne)
{
    for (uint32_t type : {uint32_t(kBlend2dFreeformCartesian), uint32_t(kBlend2dFreeformDirectional)})
    {
        TreeDesc tree;
        TreeNodeDesc root;
        root.type = type;
        root.parameter = "X";
        root.parameterY = "Y";
        root.positions = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}};
        root.children = {1, 2, 3, 4};
        tree.nodes = {root, Leaf(1), Leaf(2), Leaf(3), Leaf(4)};
        LathrikBlob blob;
        const BlendTreeConstant& constant = PlaceTree(blob, tree);
        for (float2 input : {float2{0, 0}, float2{1, 0}, float2{0.3f, 0.6f}, float2{-5, 5}})
        {
            const Evaluated result = Evaluate(constant, input.x, input.y);
            float sum = 0.0f;
            for (const auto& entry : result.entries)
                sum += entry.weight;
            EXPECT_NEAR(1.0f, sum, 1e-5f) << "type " << type << " at " << input.x << ", " << input.y;
        }
        const Evaluated onChild = Evaluate(constant, 1.0f, 0.0f);
        ASSERT_EQ(1u, onChild.entries.size()) << "type " << type;
        EXPECT_EQ(2u, onChild.entries[0].clipId) << "an input on a child gives that child alone";
    }
}

TEST_F(LathrikBlendTree, WalkListsWeightedClipsAndTheirDuration)
{
    LathrikBlob blob;
    const BlendTreeConstant& tree = PlaceTree(blob, Tree1d({0, 1, 2}, {2.0f, -4.0f, 1.0f}));
    const Evaluated middle = Evaluate(tree, 0.5f);
    ASSERT_EQ(2u, middle.entries.size());
    EXPECT_EQ(100u, middle.entries[0].clipId);
    EXPECT_FALSE(middle.entries[0].reverse);
    EXPECT_EQ(101u, middle.entries[1].clipId);
    EXPECT_TRUE(middle.entries[1].reverse) << "a negative duration plays backwards";
    EXPECT_FLOAT_EQ(0.5f * 2.0f + 0.5f * 4.0f, middle.duration) << "absolute durations, weighted";
    EXPECT_EQ(1u, Evaluate(tree, 2.0f).entries.size()) << "a leaf of weight 0 makes no entry";

    LathrikBlob zeroBlob;
    TreeDesc silent;
    TreeNodeDesc root;
    root.parameter = "X";
    root.thresholds = {0, 1};
    root.children = {1, 2};
    TreeNodeDesc empty;
    silent.nodes = {root, empty, empty};
    const Evaluated none = Evaluate(PlaceTree(zeroBlob, silent), 0.5f);
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(1.0f, none.duration) << "no clip: duration 1";
    BlendTreeConstant noNodes{};
    BlendTreeValues values;
    BlendTreeOutput output;
    BlendTreeWorkspace workspace;
    EvaluateBlendTree(noNodes, values, output, workspace);
    EXPECT_EQ(1.0f, output.duration);
}

TEST_F(LathrikBlendTree, MaxBlendedClips)
{
    LathrikBlob a;
    EXPECT_EQ(2u, TreeMaxBlendedClips(PlaceTree(a, Tree1d({0, 1, 2}, {1, 1, 1})))) << "1D: two neighbours";
    LathrikBlob b;
    EXPECT_EQ(1u, TreeMaxBlendedClips(PlaceTree(b, SingleClipTree(3))));
    TreeDesc nested = Tree1d({0, 1}, {1, 1});
    nested.nodes[0].type = kBlend2dFreeformCartesian;
    nested.nodes[0].positions = {{0, 0}, {1, 1}};
    nested.nodes[0].thresholds.clear();
    LathrikBlob c;
    EXPECT_EQ(2u, TreeMaxBlendedClips(PlaceTree(c, nested))) << "2D: the sum of the children";
    BlendTreeConstant empty{};
    EXPECT_EQ(0u, TreeMaxBlendedClips(empty));
}
