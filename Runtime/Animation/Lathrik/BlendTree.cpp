/*
 * Turns a blend tree's parameter values into a list of weighted clips and a blended duration.
 * EvaluateBlendTree clears the output and calls BlendTreeWalk, which passes once through the node
 * array, starting with weight 1 at node 0 and handing each node's weight down to its children.
 * ComputeChildWeights picks the one- or two-dimensional rule that splits that weight. The
 * workspace carries the weights and vectors of the walk, so two evaluations cannot share one at
 * the same time. The clip maximum is counted from the tree's structure alone, without parameter
 * values.
 */
#include "Runtime/Animation/Lathrik/BlendTree.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lathrik
{
namespace
{
const float kInversePi = 0.31830987f;

float Length(const float2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// The comparison is exact: a tiny vector still has a direction, and only a zero one has none.
bool IsOrigin(const float2& v) { return v.x == 0.0f && v.y == 0.0f; }

// The float of the tree parameter with the id; 0 when the tree has none.
float TreeParameter(const BlendTreeConstant& tree, const BlendTreeValues& values, uint32_t id)
{
    const ValueArrayConstant* parameters = tree.m_BlendEventArrayConstant.Get();
    const ValueArray* array = values.m_BlendValueArray;
    const int index = FindValueIndex(parameters, id);
    if (index < 0 || array == nullptr)
        return 0.0f;
    // The position found by id is an index into the parameter descriptions; m_Index then gives the
    // slot in the float array.
    const uint32_t position = parameters->m_ValueArray[index].m_Index;
    return position < array->m_FloatCount ? array->m_FloatValues[position] : 0.0f;
}

// Every weight 1/n when they sum to 0 (no child is nearer than another), else divided by the sum.
void NormalizeWeights(float* weights, uint32_t n)
{
    float sum = 0.0f;
    for (uint32_t i = 0; i < n; ++i)
        sum += weights[i];
    for (uint32_t i = 0; i < n; ++i)
        weights[i] = sum > 0.0f ? weights[i] / sum : 1.0f / static_cast<float>(n);
}
}

BlendTreeValues* CreateBlendTreeValues(const BlendTreeConstant& tree, memory::Allocator& allocator)
{
    BlendTreeValues* values = ConstructObject<BlendTreeValues>(allocator, 4);
    if (values != nullptr && !tree.m_BlendEventArrayConstant.IsNull())
        values->m_BlendValueArray = CreateValueArray(*tree.m_BlendEventArrayConstant, allocator);
    return values;
}

void DestroyBlendTreeValues(BlendTreeValues* values, memory::Allocator& allocator)
{
    if (values == nullptr)
        return;
    DestroyValueArray(values->m_BlendValueArray, allocator);
    DestroyObject(values, allocator);
}

BlendTreeOutput* CreateBlendTreeOutput(const BlendTreeConstant&, uint32_t capacity, memory::Allocator& allocator)
{
    BlendTreeOutput* output = ConstructObject<BlendTreeOutput>(allocator, 4);
    if (output == nullptr)
        return nullptr;
    output->entries = ConstructArray<BlendTreeOutputEntry>(allocator, capacity, 4);
    if (output->entries != nullptr)
        std::memset(static_cast<void*>(output->entries), 0, sizeof(BlendTreeOutputEntry) * capacity);
    // A failed array is recorded as capacity 0, so loops bounded by the capacity never touch the
    // null pointer.
    output->capacity = output->entries != nullptr ? capacity : 0;
    return output;
}

void DestroyBlendTreeOutput(BlendTreeOutput* output, memory::Allocator& allocator)
{
    if (output == nullptr)
        return;
    DestroyObject(output->entries, allocator);
    DestroyObject(output, allocator);
}

BlendTreeWorkspace* CreateBlendTreeWorkspace(const BlendTreeConstant& tree, memory::Allocator& allocator)
{
    BlendTreeWorkspace* workspace = ConstructObject<BlendTreeWorkspace>(allocator, 4);
    if (workspace == nullptr)
        return nullptr;
    const uint32_t n = tree.m_NodeCount;
    // The arrays indexed by child are also sized by the node count, so no node may have more
    // children than the tree has nodes.
    workspace->nodeWeights = ConstructArray<float>(allocator, n, 4);
    workspace->childWeights = ConstructArray<float>(allocator, n, 4);
    workspace->indices = ConstructArray<uint32_t>(allocator, n, 4);
    workspace->vectors = ConstructArray<float2>(allocator, n, 4);
    if (n > 0)
    {
        std::fill(workspace->nodeWeights, workspace->nodeWeights + n, 0.0f);
        std::fill(workspace->childWeights, workspace->childWeights + n, 0.0f);
        std::fill(workspace->indices, workspace->indices + n, 0u);
        std::fill(workspace->vectors, workspace->vectors + n, float2{0.0f, 0.0f});
    }
    return workspace;
}

void DestroyBlendTreeWorkspace(BlendTreeWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    DestroyObject(workspace->nodeWeights, allocator);
    DestroyObject(workspace->childWeights, allocator);
    DestroyObject(workspace->indices, allocator);
    DestroyObject(workspace->vectors, allocator);
    DestroyObject(workspace, allocator);
}

void EvaluateBlendTree(const BlendTreeConstant& tree, const BlendTreeValues& values, BlendTreeOutput& output, BlendTreeWorkspace& workspace)
{
    // The walk's clip count is not passed on, so an id of -1 is what tells unused entries from
    // used ones. Their other fields may still hold values from an earlier evaluation.
    for (uint32_t i = 0; i < output.capacity; ++i)
        output.entries[i].clipId = static_cast<uint32_t>(-1);
    output.duration = 0.0f;
    if (tree.m_NodeCount == 0 || BlendTreeWalk(tree, values, output, workspace) == 0)
        output.duration = 1.0f;
}

uint32_t BlendTreeWalk(const BlendTreeConstant& tree, const BlendTreeValues& values, BlendTreeOutput& output, BlendTreeWorkspace& workspace)
{
    uint32_t count = 0;
    if (tree.m_NodeCount == 0)
        return 0;
    // Nodes below a leaf are never reached this frame: no weight may stay from an earlier one.
    std::fill(workspace.nodeWeights, workspace.nodeWeights + tree.m_NodeCount, 0.0f);
    // Weights move from parent to child within this single pass, so a parent has to stand before
    // its children in m_NodeArray; a child met earlier would be read as 0.
    workspace.nodeWeights[0] = 1.0f;
    for (uint32_t j = 0; j < tree.m_NodeCount; ++j)
    {
        const BlendTreeNodeConstant& node = *tree.m_NodeArray[j];
        const float weight = workspace.nodeWeights[j];
        if (node.m_ClipID != static_cast<uint32_t>(-1))
        {
            // Clips beyond the capacity are dropped and add nothing to the duration either.
            if (weight > 0.0f && count < output.capacity)
            {
                BlendTreeOutputEntry& entry = output.entries[count++];
                entry.weight = weight;
                entry.clipId = node.m_ClipID;
                entry.reverse = node.m_Duration < 0.0f;
                entry.cycleOffset = node.m_CycleOffset;
                entry.mirror = node.m_Mirror;
                // Lengths are averaged by weight: 2 at weight 0.25 and 1 at weight 0.75 give 1.25.
                // The sign of m_Duration only marks reversal, so it is taken off here.
                output.duration += std::fabs(node.m_Duration) * weight;
            }
            if (weight > 0.0f)
                continue;
        }
        if (node.m_ChildCount == 0)
            continue;
        const float x = TreeParameter(tree, values, node.m_BlendEventID);
        const float y = node.m_BlendType == kBlend1d ? 0.0f : TreeParameter(tree, values, node.m_BlendEventYID);
        ComputeChildWeights(node, workspace, workspace.childWeights, x, y);
        // Shares multiply down the tree: a child with share 0.4 under a node of weight 0.5 gets
        // 0.2.
        for (uint32_t l = 0; l < node.m_ChildCount; ++l)
            workspace.nodeWeights[node.m_ChildIndices[l]] = weight * workspace.childWeights[l];
    }
    return count;
}

void ComputeChildWeights(const BlendTreeNodeConstant& node, BlendTreeWorkspace& workspace, float* weights, float x, float y)
{
    // A blend type without a case below leaves these zeros, so nothing under the node receives
    // weight.
    std::fill(weights, weights + node.m_ChildCount, 0.0f);
    switch (node.m_BlendType)
    {
    case kBlend1d: Blend1dWeights(*node.m_Blend1dData, weights, x); break;
    case kBlend2dSimpleDirectional: Blend2dSimpleDirectional(*node.m_Blend2dData, weights, x, y); break;
    case kBlend2dFreeformDirectional: Blend2dFreeformDirectional(*node.m_Blend2dData, weights, workspace.indices, workspace.vectors, x, y); break;
    case kBlend2dFreeformCartesian: Blend2dFreeformCartesian(*node.m_Blend2dData, weights, workspace.indices, workspace.vectors, x, y); break;
    default: break;
    }
}

void Blend1dWeights(const Blend1dDataConstant& data, float* weights, float x)
{
    const uint32_t n = data.m_ChildCount;
    if (n == 0)
        return;
    const float* t = data.m_ChildThresholdArray.Get();
    // The thresholds have to ascend, as the first and last bound the range. An input outside it
    // acts like the nearest end, which then takes the full weight.
    x = std::min(std::max(x, t[0]), t[n - 1]);
    for (uint32_t i = 0; i < n; ++i)
        weights[i] = Blend1dChildWeight(t, n, i, x);
}

// Interpolates linearly between neighbouring thresholds. With thresholds 0, 1, 3 and x = 2, child
// 1 gets (2 - 3) / (1 - 3) = 0.5, child 2 gets (2 - 1) / (3 - 1) = 0.5, and child 0 gets 0 because
// threshold 1 is already below x.
float Blend1dChildWeight(const float* t, uint32_t count, uint32_t child, float x)
{
    // Children with equal thresholds act as one child and share its weight.
    uint32_t first = child;
    uint32_t last = child;
    while (first > 0 && t[first - 1] == t[child])
        --first;
    while (last + 1 < count && t[last + 1] == t[child])
        ++last;
    // With thresholds 0, 1, 1 and x = 0.5, the pair at 1 earns 0.5 together, so each of the two
    // gets 0.25.
    const float share = 1.0f / static_cast<float>(last - first + 1);
    float weight;
    // The neighbour is taken from outside the run of equal thresholds, so the divisors below are
    // not zero.
    if (t[child] <= x)
    {
        if (last == count - 1)
            weight = 1.0f;
        else if (t[last + 1] < x)
            weight = 0.0f;
        else
            weight = (x - t[last + 1]) / (t[child] - t[last + 1]);
    }
    else
    {
        if (first == 0)
            weight = 1.0f;
        else if (t[first - 1] > x)
            weight = 0.0f;
        else
            weight = (x - t[first - 1]) / (t[child] - t[first - 1]);
    }
    return weight * share;
}

// Finds the child nearest in direction on either side of the input and solves for the input as a
// mix of those two positions. What the two leave over goes to the child at the origin or, without
// one, to all children equally.
void Blend2dSimpleDirectional(const Blend2dDataConstant& data, float* weights, float x, float y)
{
    const uint32_t n = data.m_ChildPositionCount;
    const float2* p = data.m_ChildPositionArray.Get();
    std::fill(weights, weights + n, 0.0f);
    if (n == 0)
        return;
    if (n == 1)
    {
        weights[0] = 1.0f;
        return;
    }
    const float2 v = {x, y};
    // A zero input has no direction to compare, so it is settled here: the first child at the
    // origin takes everything, else all share equally.
    if (IsOrigin(v))
    {
        for (uint32_t i = 0; i < n; ++i)
            if (IsOrigin(p[i]))
            {
                weights[i] = 1.0f;
                return;
            }
        for (uint32_t i = 0; i < n; ++i)
            weights[i] = 1.0f / static_cast<float>(n);
        return;
    }
    int centre = -1;
    int a = -1;
    int b = -1;
    float dotA = -100000.0f;
    float dotB = -100000.0f;
    for (uint32_t i = 0; i < n; ++i)
    {
        if (IsOrigin(p[i]))
        {
            if (centre >= 0)
            {
                std::fill(weights, weights + n, 0.0f);
                return;
            }
            centre = static_cast<int>(i);
            continue;
        }
        const float length = Length(p[i]);
        const float2 d = {p[i].x / length, p[i].y / length};
        // The input is not normalized. Its length scales every dot product alike, so the order of
        // the children is unaffected.
        const float dot = d.x * v.x + d.y * v.y;
        // The sign tells the side: positive when the input lies counterclockwise of the child. A
        // child exactly in line with the input counts for the second side.
        const float cross = d.x * v.y - d.y * v.x;
        if (cross > 0.0f)
        {
            if (dot > dotA)
            {
                dotA = dot;
                a = static_cast<int>(i);
            }
        }
        else if (dot > dotB)
        {
            dotB = dot;
            b = static_cast<int>(i);
        }
    }
    // If one side has no child, this full remainder stands and no pair is blended.
    float h = 1.0f;
    if (a >= 0 && b >= 0)
    {
        const float2 pa = p[a];
        const float2 pb = p[b];
        const float det = pa.x * pb.y - pa.y * pb.x;
        float wa;
        float wb;
        if (det == 0.0f)
        {
            // Opposite directions: the child nearer the input direction takes it all.
            wa = dotA >= dotB ? 1.0f : 0.0f;
            wb = 1.0f - wa;
        }
        else
        {
            // Cramer's rule for v = wa * pa + wb * pb. With pa = (1, 0), pb = (0, 1) and v =
            // (0.25, 0.5), det is 1, wa is 0.25, wb is 0.5 and the remainder h is 0.25.
            wa = (v.x * pb.y - v.y * pb.x) / det;
            wb = (pa.x * v.y - pa.y * v.x) / det;
        }
        h = 1.0f - wa - wb;
        // A negative remainder means the input lies beyond the line through the two children;
        // scaling brings their sum back to 1. A remainder above 1 means the solved weights sum to
        // less than 0, so the pair is dropped.
        if (h < 0.0f)
        {
            const float sum = wa + wb;
            wa /= sum;
            wb /= sum;
            h = 0.0f;
        }
        else if (h > 1.0f)
        {
            h = 1.0f;
            wa = 0.0f;
            wb = 0.0f;
        }
        weights[a] = wa;
        weights[b] = wb;
    }
    // The remainder is added, not assigned, because the pair already has weights: with only two
    // children, 0.25 and 0.5 become 0.375 and 0.625.
    if (centre >= 0)
        weights[centre] = h;
    else
        for (uint32_t i = 0; i < n; ++i)
            weights[i] += h / static_cast<float>(n);
}

// Each child starts at 1 and is cut down by its neighbours; the smallest result counts. The
// weights are normalized at the end because these limits do not sum to 1 by themselves.
void Blend2dFreeformCartesian(const Blend2dDataConstant& data, float* weights, uint32_t*, float2* u, float x, float y)
{
    const uint32_t n = data.m_ChildPositionCount;
    if (n == 0)
        return;
    const float2* p = data.m_ChildPositionArray.Get();
    const float2* pairs = data.m_ChildPairVectorArray.Get();
    const float* scales = data.m_ChildPairAvgMagInvArray.Get();
    for (uint32_t i = 0; i < n; ++i)
        u[i] = {x - p[i].x, y - p[i].y};
    for (uint32_t i = 0; i < n; ++i)
    {
        const MotionNeighborList& list = data.m_ChildNeighborListArray[i];
        float w = 1.0f;
        for (uint32_t k = 0; k < list.m_Count; ++k)
        {
            const uint32_t j = list.m_NeighborArray[k];
            if (j == i)
                continue;
            const float2& pair = pairs[i + j * n];
            // Where pair is the vector from child i to child j and the scale is its inverse
            // squared length, this falls from 1 at child i to 0 at child j. A quarter of the way
            // along it is 0.75.
            const float h = 1.0f - (u[i].x * pair.x + u[i].y * pair.y) * scales[i + j * n];
            // No later neighbour could raise the minimum again, so the search stops.
            if (h < 0.0f)
            {
                w = 0.0f;
                break;
            }
            w = std::min(w, h);
        }
        weights[i] = w;
    }
    NormalizeWeights(weights, n);
}

float AngleBetween(const float2& a, const float2& b)
{
    const float lengths = Length(a) * Length(b);
    // A zero vector has no angle, and dividing by its length would give no usable cosine.
    if (!(lengths > 0.0f))
        return 0.0f;
    const float cosine = (a.x * b.x + a.y * b.y) / lengths;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
    // The result is unsigned, from 0 to pi, so the caller adds the sign.
    return std::acos(std::min(std::max(cosine, -1.0f), 1.0f));
}

// The polar counterpart of the Cartesian limit, with an angle and a magnitude difference in place
// of x and y. For two children in the same direction, t = 1, k = 1 and a magnitude difference of
// 0.25 give 1 - 0.25 = 0.75.
float PolarBandWeight(const Blend2dDataConstant& data, const float2* u, uint32_t i, uint32_t j, float x, float y)
{
    const uint32_t n = data.m_ChildPositionCount;
    const float2* p = data.m_ChildPositionArray.Get();
    float f = u[i].x;
    const float g = u[i].y;
    float o = data.m_ChildPairVectorArray[i + j * n].x;
    const float t = data.m_ChildPairVectorArray[i + j * n].y;
    const float k = data.m_ChildPairAvgMagInvArray[i + j * n];
    // A position at the origin has no angle, so the stored pair angle is replaced by one measured
    // to the input. Children in the same direction are compared by magnitude alone, and an input
    // at the origin takes the pair's own angle.
    if (IsOrigin(p[i]))
        o = u[j].x;
    else if (IsOrigin(p[j]))
        o = f;
    else if (o == 0.0f)
        f = 0.0f;
    else if (x == 0.0f && y == 0.0f)
        f = o;
    const float denominator = t * t + o * o;
    // Two children at the same place bound nothing between them.
    if (!(denominator > 0.0f))
        return 1.0f;
    return 1.0f - (t * g * k + f * o) / denominator;
}

void Blend2dFreeformDirectional(const Blend2dDataConstant& data, float* weights, uint32_t*, float2* u, float x, float y)
{
    const uint32_t n = data.m_ChildPositionCount;
    if (n == 0)
        return;
    const float2* p = data.m_ChildPositionArray.Get();
    const float* magnitudes = data.m_ChildMagnitudeArray.Get();
    const float2 v = {x, y};
    const float r = Length(v);
    // This pass has to finish before the next one starts, since PolarBandWeight also reads the
    // vector of the neighbour.
    for (uint32_t i = 0; i < n; ++i)
    {
        if (IsOrigin(v) || IsOrigin(p[i]))
            u[i] = {0.0f, r - magnitudes[i]};
        else
        {
            float angle = AngleBetween(p[i], v);
            // The cross product supplies the sign that AngleBetween lacks: negative when the input
            // lies clockwise of the child.
            if (p[i].x * v.y - p[i].y * v.x < 0.0f)
                angle = -angle;
            u[i] = {angle, r - magnitudes[i]};
        }
    }
    for (uint32_t i = 0; i < n; ++i)
    {
        // The starting limit falls with the angle to the input: 1 when aligned, 0.5 at a right
        // angle and about 0 when opposite. It applies even to a child without neighbours.
        float w = 1.0f - kInversePi * std::fabs(u[i].x);
        const MotionNeighborList& list = data.m_ChildNeighborListArray[i];
        for (uint32_t k = 0; k < list.m_Count; ++k)
        {
            const float h = PolarBandWeight(data, u, i, list.m_NeighborArray[k], x, y);
            if (h <= 0.0f)
            {
                w = 0.0f;
                break;
            }
            w = std::min(w, h);
        }
        weights[i] = w;
    }
    NormalizeWeights(weights, n);
}

// Recurses through the child indices, so these must not form a cycle. A node of a two-dimensional
// type adds up all its children, since any number of them can have weight at once.
uint32_t MaxBlendedClips(const BlendTreeConstant& tree, uint32_t index)
{
    const BlendTreeNodeConstant& node = *tree.m_NodeArray[index];
    uint32_t result = node.m_ClipID != static_cast<uint32_t>(-1) ? 1 : 0;
    if (node.m_BlendType == kBlend1d)
    {
        // With distinct thresholds a one-dimensional node gives weight to at most two neighbouring
        // children, so the largest neighbouring pair counts: child maxima of 1, 3 and 2 give 5.
        uint32_t previous = 0;
        for (uint32_t l = 0; l < node.m_ChildCount; ++l)
        {
            const uint32_t count = MaxBlendedClips(tree, node.m_ChildIndices[l]);
            result = std::max(result, count + previous);
            previous = count;
        }
    }
    else
        for (uint32_t l = 0; l < node.m_ChildCount; ++l)
            result += MaxBlendedClips(tree, node.m_ChildIndices[l]);
    return result;
}

// Node 0 is the root, as in the walk, and an empty tree has none to read.
uint32_t TreeMaxBlendedClips(const BlendTreeConstant& tree) { return tree.m_NodeCount == 0 ? 0 : MaxBlendedClips(tree, 0); }
}
