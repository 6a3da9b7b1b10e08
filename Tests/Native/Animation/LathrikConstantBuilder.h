#pragma once
// Test support: writes avatar, controller and muscle-clip constants in the exact blob layouts a
// producer must write (every structure inside one block, OffsetPtrs between them), from short
// descriptions: generic and human skeletons, controllers with layers, states, transitions,
// conditions, 1D and 2D blend trees, streamed and dense clips.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"
#include "Runtime/Animation/Lathrik/ControllerConstant.h"

namespace lathrik_test
{
// One block of fixed capacity; structures are placed in it in order and never move, so the
// OffsetPtrs set between them stay valid. Copying the used bytes elsewhere keeps them valid too.
class LathrikBlob
{
public:
    explicit LathrikBlob(size_t capacity = 1 << 18);
    template<class T> T* New(size_t count = 1, size_t alignment = alignof(T) < 4 ? 4 : alignof(T))
    {
        T* elements = static_cast<T*>(Allocate(sizeof(T) * count, alignment));
        for (size_t i = 0; i < count; ++i)
            new (elements + i) T;
        return elements;
    }
    void* Allocate(size_t size, size_t alignment);
    uint8_t* Data() { return m_Storage.get(); }
    size_t Size() const { return m_Used; }

private:
    std::unique_ptr<uint8_t[], void (*)(uint8_t*)> m_Storage;
    size_t m_Capacity;
    size_t m_Used = 0;
};

// The blob's first structure is the root the validators take.
template<class T> T* Root(LathrikBlob& blob) { return reinterpret_cast<T*>(blob.Data()); }

struct NodeDesc
{
    int parent;
    std::string path; // the node id is its CRC-32
    lathrik::xform pose;
    int axes = -1;
};

lathrik::AvatarConstant* BuildGenericAvatar(LathrikBlob& blob, const std::vector<NodeDesc>& nodes, int rootMotionNode = -1,
                                            const std::vector<lathrik::Axes>& axes = {});
// A human of 25 nodes (hips and the 24 bone slots in order), its skeleton also the avatar's.
lathrik::AvatarConstant* BuildHumanAvatar(LathrikBlob& blob);

struct ParameterDesc
{
    std::string name;
    uint32_t type; // lathrik::ValueType
    float value = 0.0f;
};

struct ConditionDesc
{
    uint32_t mode;
    std::string parameter;
    float threshold = 0.0f;
    float exitTime = 0.0f;
};

struct TransitionDesc
{
    uint32_t destination;
    float duration = 0.25f;
    float offset = 0.0f;
    bool atomic = false;
    std::vector<ConditionDesc> conditions;
};

struct TreeNodeDesc
{
    uint32_t type = lathrik::kBlend1d;
    std::string parameter;
    std::string parameterY;
    std::vector<uint32_t> children;
    std::vector<float> thresholds;         // 1D
    std::vector<lathrik::float2> positions; // 2D
    int32_t clip = -1;
    float duration = 1.0f;
    float cycleOffset = 0.0f;
    bool mirror = false;
};

// Nodes parents first; the tree parameters are the distinct parameter names of its nodes.
struct TreeDesc
{
    std::vector<TreeNodeDesc> nodes;
};
TreeDesc SingleClipTree(int32_t clip, float duration = 1.0f);

struct StateDesc
{
    std::vector<int32_t> motions = {0}; // tree index per motion set, -1 = none
    std::vector<TreeDesc> trees;
    std::vector<TransitionDesc> transitions;
    float speed = 1.0f;
    float cycleOffset = 0.0f;
    bool mirror = false;
    bool footGoals = false;
};

struct StateMachineDesc
{
    std::vector<StateDesc> states;
    std::vector<TransitionDesc> anyState;
    uint32_t defaultState = 0;
    uint32_t motionSetCount = 1;
};

struct LayerDesc
{
    uint32_t stateMachine = 0;
    uint32_t motionSet = 0;
    uint32_t blendingMode = lathrik::kLayerBlendingOverride;
    bool ikPass = false;
    uint32_t humanMask[2] = {0xFFFFFFFFu, 0x07FFFFFFu};
    bool hasSkeletonMask = false;
    std::vector<std::pair<std::string, float>> skeletonMask; // node path and weight
};

struct ControllerDesc
{
    std::vector<ParameterDesc> parameters;
    std::vector<StateMachineDesc> machines;
    std::vector<LayerDesc> layers;
};

lathrik::ControllerConstant* BuildController(LathrikBlob& blob, const ControllerDesc& desc);
// Two layers (override, additive) on one machine of three states: a clip, a 1D tree of two clips,
// a 2D simple directional tree of three; parameters Speed, Jump, X, Y; one state and one
// any-state transition.
ControllerDesc SampleController();

struct CurveDesc
{
    std::string value; // the value id's name (a node path for transform curves)
    uint32_t typeId = 0;
    std::vector<std::pair<float, float>> keys; // time, value; linear between keys
    float start = 0.0f;                       // value delta of the curve
    float stop = 0.0f;
};

struct ClipDesc
{
    bool streamed = true;
    std::vector<CurveDesc> curves;
    float denseSampleRate = 30.0f; // dense clips: sampled at this rate from the keys
    float startTime = 0.0f;
    float stopTime = 1.0f;
    bool loopBlend = false;
    int32_t rootCurves[7] = {-1, -1, -1, -1, -1, -1, -1}; // curve of t.x .. q.w
    std::vector<std::pair<int, int32_t>> indexEntries;     // further m_IndexArray entries and their curves
    std::vector<int32_t> additionalCurves;
};

lathrik::ClipMuscleConstant* BuildMuscleClip(LathrikBlob& blob, const ClipDesc& desc);
// A looping human clip whose 94 entries (root, goals, body muscles) each move between two values.
ClipDesc MovingHumanClip();
// The streamed words of linear key curves: one frame per key time (the first a second early, so
// every sampled time reads it), each segment as cubic coefficients.
std::vector<uint32_t> StreamLinearCurves(const std::vector<CurveDesc>& curves);

uint32_t Id(const std::string& name);
lathrik::xform Xform(lathrik::float4 t, lathrik::float4 q = {0.0f, 0.0f, 0.0f, 1.0f}, lathrik::float4 s = {1.0f, 1.0f, 1.0f, 1.0f});
}
