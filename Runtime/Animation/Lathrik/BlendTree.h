#pragma once
// Blend tree evaluation: the tree's inner nodes split their weight among their children by one or
// two parameters (1D thresholds, 2D simple directional, 2D freeform directional or cartesian
// gradient bands); the leaves with weight become the list of weighted clips and their weighted
// durations the tree's duration. The runtime structures are sized at bind time; evaluation
// allocates nothing.

#include <cstdint>

#include "Runtime/Animation/Lathrik/ControllerConstant.h"

namespace lathrik
{
// The tree parameters, copied from the controller parameters before each evaluation.
struct BlendTreeValues
{
    ValueArray* m_BlendValueArray = nullptr; // null when the tree has no parameters
};

struct BlendTreeOutputEntry
{
    float weight;
    uint32_t clipId; // -1 = end of list
    bool reverse;
    bool mirror;
    float cycleOffset;
};

struct BlendTreeOutput
{
    BlendTreeOutputEntry* entries = nullptr;
    uint32_t capacity = 0;
    float duration = 0.0f;
};

struct BlendTreeWorkspace
{
    float* nodeWeights = nullptr;  // per node
    float* childWeights = nullptr; // per node: the child weights of the node being processed
    uint32_t* indices = nullptr;   // per node
    float2* vectors = nullptr;     // per node: the 2D evaluations' per-child vectors
};

BlendTreeValues* CreateBlendTreeValues(const BlendTreeConstant& tree, memory::Allocator& allocator);
void DestroyBlendTreeValues(BlendTreeValues* values, memory::Allocator& allocator);
BlendTreeOutput* CreateBlendTreeOutput(const BlendTreeConstant& tree, uint32_t capacity, memory::Allocator& allocator);
void DestroyBlendTreeOutput(BlendTreeOutput* output, memory::Allocator& allocator);
BlendTreeWorkspace* CreateBlendTreeWorkspace(const BlendTreeConstant& tree, memory::Allocator& allocator);
void DestroyBlendTreeWorkspace(BlendTreeWorkspace* workspace, memory::Allocator& allocator);

// Clears the list, walks the tree; duration 1 when nothing was written.
void EvaluateBlendTree(const BlendTreeConstant& tree, const BlendTreeValues& values, BlendTreeOutput& output, BlendTreeWorkspace& workspace);
// Number of entries written.
uint32_t BlendTreeWalk(const BlendTreeConstant& tree, const BlendTreeValues& values, BlendTreeOutput& output, BlendTreeWorkspace& workspace);
void ComputeChildWeights(const BlendTreeNodeConstant& node, BlendTreeWorkspace& workspace, float* weights, float x, float y);

void Blend1dWeights(const Blend1dDataConstant& data, float* weights, float x);
float Blend1dChildWeight(const float* thresholds, uint32_t count, uint32_t child, float x);
void Blend2dSimpleDirectional(const Blend2dDataConstant& data, float* weights, float x, float y);
void Blend2dFreeformDirectional(const Blend2dDataConstant& data, float* weights, uint32_t* indices, float2* vectors, float x, float y);
void Blend2dFreeformCartesian(const Blend2dDataConstant& data, float* weights, uint32_t* indices, float2* vectors, float x, float y);
float PolarBandWeight(const Blend2dDataConstant& data, const float2* vectors, uint32_t i, uint32_t j, float x, float y);
float AngleBetween(const float2& a, const float2& b);

// The largest number of clips the node's subtree blends at once; sizes the output capacity.
uint32_t MaxBlendedClips(const BlendTreeConstant& tree, uint32_t node);
uint32_t TreeMaxBlendedClips(const BlendTreeConstant& tree);
}
