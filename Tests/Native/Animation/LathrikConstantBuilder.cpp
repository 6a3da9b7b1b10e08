#include "LathrikConstantBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>

#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"

using namespace lathrik;

namespace lathrik_test
{
namespace
{
template<class T>
T* Array(LathrikBlob& blob, OffsetPtr<T>& field, size_t count)
{
    T* elements = count > 0 ? blob.New<T>(count) : nullptr;
    field.Set(elements);
    return elements;
}

template<class T>
void PointerArray(LathrikBlob& blob, OffsetPtr<OffsetPtr<T>>& field, const std::vector<T*>& items)
{
    OffsetPtr<T>* entries = Array(blob, field, items.size());
    for (size_t i = 0; i < items.size(); ++i)
        entries[i].Set(items[i]);
}

template<class T>
T* CopyArray(LathrikBlob& blob, OffsetPtr<T>& field, const std::vector<T>& values)
{
    T* elements = Array(blob, field, values.size());
    std::copy(values.begin(), values.end(), elements);
    return elements;
}

Skeleton* BuildSkeleton(LathrikBlob& blob, const std::vector<NodeDesc>& nodes, const std::vector<Axes>& axes)
{
    Skeleton* skeleton = blob.New<Skeleton>();
    skeleton->m_Count = static_cast<uint32_t>(nodes.size());
    SkeletonNode* records = Array(blob, skeleton->m_Node, nodes.size());
    uint32_t* ids = Array(blob, skeleton->m_ID, nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        records[i].m_ParentId = nodes[i].parent;
        records[i].m_AxesId = nodes[i].axes;
        ids[i] = Id(nodes[i].path);
    }
    skeleton->m_AxesCount = static_cast<uint32_t>(axes.size());
    CopyArray(blob, skeleton->m_AxesArray, axes);
    return skeleton;
}

SkeletonPose* BuildPose(LathrikBlob& blob, const std::vector<NodeDesc>& nodes)
{
    SkeletonPose* pose = blob.New<SkeletonPose>(1, 16);
    pose->m_Count = static_cast<uint32_t>(nodes.size());
    xform* x = Array(blob, pose->m_X, nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i)
        x[i] = nodes[i].pose;
    return pose;
}

// Ids, types and per-type indices of named values.
ValueArrayConstant* BuildValueConstant(LathrikBlob& blob, const std::vector<std::pair<uint32_t, uint32_t>>& idsAndTypes)
{
    ValueArrayConstant* constant = blob.New<ValueArrayConstant>();
    constant->m_Count = static_cast<uint32_t>(idsAndTypes.size());
    ValueConstant* values = Array(blob, constant->m_ValueArray, idsAndTypes.size());
    uint32_t counts[5] = {};
    for (size_t i = 0; i < idsAndTypes.size(); ++i)
    {
        values[i].m_ID = idsAndTypes[i].first;
        values[i].m_TypeID = 0;
        values[i].m_Type = idsAndTypes[i].second;
        values[i].m_Index = idsAndTypes[i].second < 5 ? counts[idsAndTypes[i].second]++ : 0;
    }
    return constant;
}

TransitionConstant* BuildTransition(LathrikBlob& blob, const TransitionDesc& desc)
{
    TransitionConstant* transition = blob.New<TransitionConstant>();
    transition->m_DestinationState = desc.destination;
    transition->m_TransitionDuration = desc.duration;
    transition->m_TransitionOffset = desc.offset;
    transition->m_Atomic = desc.atomic;
    std::vector<ConditionConstant*> conditions;
    for (const ConditionDesc& c : desc.conditions)
    {
        ConditionConstant* condition = blob.New<ConditionConstant>();
        *condition = {c.mode, Id(c.parameter), c.threshold, c.exitTime};
        conditions.push_back(condition);
    }
    transition->m_ConditionConstantCount = static_cast<uint32_t>(conditions.size());
    PointerArray(blob, transition->m_ConditionConstantArray, conditions);
    return transition;
}

std::vector<TransitionConstant*> BuildTransitions(LathrikBlob& blob, const std::vector<TransitionDesc>& descs)
{
    std::vector<TransitionConstant*> transitions;
    for (const TransitionDesc& desc : descs)
        transitions.push_back(BuildTransition(blob, desc));
    return transitions;
}

Blend2dDataConstant* Build2dData(LathrikBlob& blob, const TreeNodeDesc& node)
{
    const uint32_t n = static_cast<uint32_t>(node.positions.size());
    Blend2dDataConstant* data = blob.New<Blend2dDataConstant>();
    data->m_ChildPositionCount = data->m_ChildMagnitudeCount = data->m_ChildNeighborListCount = n;
    data->m_ChildPairVectorCount = data->m_ChildPairAvgMagInvCount = n * n;
    CopyArray(blob, data->m_ChildPositionArray, node.positions);
    float* magnitudes = Array(blob, data->m_ChildMagnitudeArray, n);
    float2* pairs = Array(blob, data->m_ChildPairVectorArray, n * n);
    float* scales = Array(blob, data->m_ChildPairAvgMagInvArray, n * n);
    MotionNeighborList* lists = Array(blob, data->m_ChildNeighborListArray, n);
    const std::vector<float2>& p = node.positions;
    for (uint32_t i = 0; i < n; ++i)
    {
        magnitudes[i] = std::sqrt(p[i].x * p[i].x + p[i].y * p[i].y);
        std::vector<uint32_t> others;
        for (uint32_t j = 0; j < n; ++j)
        {
            if (j != i)
                others.push_back(j);
            float2 d = {p[j].x - p[i].x, p[j].y - p[i].y};
            float length2 = d.x * d.x + d.y * d.y;
            if (node.type == kBlend2dFreeformDirectional)
            {
                const float mi = std::sqrt(p[i].x * p[i].x + p[i].y * p[i].y);
                const float mj = std::sqrt(p[j].x * p[j].x + p[j].y * p[j].y);
                const float angle = (mi > 0 && mj > 0) ? std::atan2(p[i].x * p[j].y - p[i].y * p[j].x, p[i].x * p[j].x + p[i].y * p[j].y) : 0.0f;
                d = {angle, mj - mi};
                length2 = 1.0f;
            }
            pairs[i + j * n] = d;
            scales[i + j * n] = length2 > 0.0f ? 1.0f / length2 : 0.0f;
        }
        lists[i].m_Count = static_cast<uint32_t>(others.size());
        CopyArray(blob, lists[i].m_NeighborArray, others);
    }
    return data;
}

BlendTreeConstant* BuildTree(LathrikBlob& blob, const TreeDesc& desc)
{
    BlendTreeConstant* tree = blob.New<BlendTreeConstant>();
    tree->m_NodeCount = static_cast<uint32_t>(desc.nodes.size());
    std::vector<std::pair<uint32_t, uint32_t>> parameters;
    auto addParameter = [&](const std::string& name) {
        if (name.empty())
            return;
        const uint32_t id = Id(name);
        if (std::none_of(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == id; }))
            parameters.push_back({id, kFloatType});
    };
    std::vector<BlendTreeNodeConstant*> nodes;
    for (const TreeNodeDesc& d : desc.nodes)
    {
        BlendTreeNodeConstant* node = blob.New<BlendTreeNodeConstant>();
        node->m_BlendType = d.type;
        node->m_BlendEventID = d.parameter.empty() ? 0 : Id(d.parameter);
        node->m_BlendEventYID = d.parameterY.empty() ? 0 : Id(d.parameterY);
        addParameter(d.parameter);
        addParameter(d.parameterY);
        node->m_ChildCount = static_cast<uint32_t>(d.children.size());
        CopyArray(blob, node->m_ChildIndices, d.children);
        if (!d.children.empty() && d.type == kBlend1d)
        {
            Blend1dDataConstant* data = blob.New<Blend1dDataConstant>();
            data->m_ChildCount = static_cast<uint32_t>(d.thresholds.size());
            CopyArray(blob, data->m_ChildThresholdArray, d.thresholds);
            node->m_Blend1dData.Set(data);
        }
        else if (!d.children.empty())
            node->m_Blend2dData.Set(Build2dData(blob, d));
        node->m_ClipID = static_cast<uint32_t>(d.clip);
        node->m_Duration = d.duration;
        node->m_CycleOffset = d.cycleOffset;
        node->m_Mirror = d.mirror;
        nodes.push_back(node);
    }
    PointerArray(blob, tree->m_NodeArray, nodes);
    if (!parameters.empty())
        tree->m_BlendEventArrayConstant.Set(BuildValueConstant(blob, parameters));
    return tree;
}

std::vector<uint32_t> LeafClips(const TreeDesc& tree)
{
    std::vector<uint32_t> clips;
    for (const TreeNodeDesc& node : tree.nodes)
        if (node.clip != -1)
            clips.push_back(static_cast<uint32_t>(node.clip));
    return clips;
}

StateMachineConstant* BuildStateMachine(LathrikBlob& blob, const StateMachineDesc& desc)
{
    StateMachineConstant* machine = blob.New<StateMachineConstant>();
    machine->m_StateConstantCount = static_cast<uint32_t>(desc.states.size());
    machine->m_DefaultState = desc.defaultState;
    machine->m_MotionSetCount = desc.motionSetCount;
    std::vector<uint32_t> offsets(desc.motionSetCount, 0);
    std::vector<StateConstant*> states;
    for (const StateDesc& d : desc.states)
    {
        StateConstant* state = blob.New<StateConstant>();
        const std::vector<TransitionConstant*> transitions = BuildTransitions(blob, d.transitions);
        state->m_TransitionConstantCount = static_cast<uint32_t>(transitions.size());
        PointerArray(blob, state->m_TransitionConstantArray, transitions);
        state->m_MotionSetCount = desc.motionSetCount;
        int32_t* treeIndices = Array(blob, state->m_BlendTreeConstantIndexArray, desc.motionSetCount);
        LeafInfoConstant* leaves = Array(blob, state->m_LeafInfoArray, desc.motionSetCount);
        for (uint32_t k = 0; k < desc.motionSetCount; ++k)
        {
            treeIndices[k] = k < d.motions.size() ? d.motions[k] : -1;
            const std::vector<uint32_t> clips = treeIndices[k] >= 0 ? LeafClips(d.trees[treeIndices[k]]) : std::vector<uint32_t>();
            leaves[k].m_Count = static_cast<uint32_t>(clips.size());
            CopyArray(blob, leaves[k].m_IDArray, clips);
            leaves[k].m_IndexOffset = offsets[k];
            offsets[k] += leaves[k].m_Count;
        }
        std::vector<BlendTreeConstant*> trees;
        for (const TreeDesc& tree : d.trees)
            trees.push_back(BuildTree(blob, tree));
        state->m_BlendTreeCount = static_cast<uint32_t>(trees.size());
        PointerArray(blob, state->m_BlendTreeConstantArray, trees);
        state->m_Speed = d.speed;
        state->m_CycleOffset = d.cycleOffset;
        state->m_IKOnFeet = d.footGoals;
        state->m_Mirror = d.mirror;
        states.push_back(state);
    }
    PointerArray(blob, machine->m_StateConstantArray, states);
    const std::vector<TransitionConstant*> any = BuildTransitions(blob, desc.anyState);
    machine->m_AnyStateTransitionConstantCount = static_cast<uint32_t>(any.size());
    PointerArray(blob, machine->m_AnyStateTransitionConstantArray, any);
    return machine;
}

void FreeStorage(uint8_t* storage) { std::free(storage); }
}

LathrikBlob::LathrikBlob(size_t capacity)
    : m_Storage(static_cast<uint8_t*>(std::aligned_alloc(16, (capacity + 15) & ~size_t(15))), FreeStorage), m_Capacity(capacity)
{
    std::memset(m_Storage.get(), 0, capacity);
}

void* LathrikBlob::Allocate(size_t size, size_t alignment)
{
    const size_t start = (m_Used + alignment - 1) & ~(alignment - 1);
    if (start + size > m_Capacity)
        std::abort();
    m_Used = start + size;
    return m_Storage.get() + start;
}

uint32_t Id(const std::string& name) { return Crc32(name.c_str()); }

xform Xform(float4 t, float4 q, float4 s)
{
    xform x;
    x.t = t;
    x.q = q;
    x.s = s;
    return x;
}

AvatarConstant* BuildGenericAvatar(LathrikBlob& blob, const std::vector<NodeDesc>& nodes, int rootMotionNode, const std::vector<Axes>& axes)
{
    AvatarConstant* avatar = blob.New<AvatarConstant>();
    avatar->m_AvatarSkeleton.Set(BuildSkeleton(blob, nodes, axes));
    avatar->m_DefaultPose.Set(BuildPose(blob, nodes));
    avatar->m_RootMotionBoneIndex = rootMotionNode;
    return avatar;
}

AvatarConstant* BuildHumanAvatar(LathrikBlob& blob)
{
    static const int kParents[25] = {-1, 0, 1, 1, 2, 3, 4, 5, 1, 8, 9, 10, 9, 9, 12, 13, 14, 15, 16, 17, 6, 7, 11, 11, 11};
    std::vector<NodeDesc> nodes;
    for (int i = 0; i < 25; ++i)
        nodes.push_back({kParents[i], "Human/" + std::to_string(i), Xform({0.0f, i == 0 ? 1.0f : 0.1f, 0.0f, 0.0f})});
    AvatarConstant* avatar = blob.New<AvatarConstant>();
    Skeleton* skeleton = BuildSkeleton(blob, nodes, {});
    avatar->m_AvatarSkeleton.Set(skeleton);
    avatar->m_DefaultPose.Set(BuildPose(blob, nodes));
    avatar->m_RootMotionBoneIndex = -1;
    Human* human = blob.New<Human>();
    human->m_RootX_q = {0.0f, 0.0f, 0.0f, 1.0f};
    human->m_Skeleton.Set(skeleton);
    human->m_SkeletonPose.Set(BuildPose(blob, nodes));
    for (int slot = 0; slot < Human::kBoneCount; ++slot)
    {
        human->m_HumanBoneIndex[slot] = slot + 1;
        human->m_HumanBoneMass[slot] = 1.0f / Human::kBoneCount;
    }
    human->m_Scale = 1.0f;
    human->m_ArmTwist = human->m_ForeArmTwist = human->m_UpperLegTwist = human->m_LegTwist = 0.5f;
    human->m_ArmStretch = human->m_LegStretch = 0.05f;
    human->m_FeetSpacing = 0.0f;
    avatar->m_Human.Set(human);
    avatar->m_HumanSkeletonIndexCount = 25;
    int32_t* map = Array(blob, avatar->m_HumanSkeletonIndexArray, 25);
    for (int i = 0; i < 25; ++i)
        map[i] = i;
    return avatar;
}

TreeDesc SingleClipTree(int32_t clip, float duration)
{
    TreeDesc tree;
    TreeNodeDesc leaf;
    leaf.clip = clip;
    leaf.duration = duration;
    tree.nodes.push_back(leaf);
    return tree;
}

ControllerConstant* BuildController(LathrikBlob& blob, const ControllerDesc& desc)
{
    ControllerConstant* controller = blob.New<ControllerConstant>();
    std::vector<std::pair<uint32_t, uint32_t>> parameters;
    for (const ParameterDesc& p : desc.parameters)
        parameters.push_back({Id(p.name), p.type});
    ValueArrayConstant* constant = BuildValueConstant(blob, parameters);
    controller->m_Values.Set(constant);
    ValueArray* defaults = blob.New<ValueArray>();
    for (const ParameterDesc& p : desc.parameters)
    {
        defaults->m_BoolCount += p.type == kBoolType;
        defaults->m_IntCount += p.type == kIntType;
        defaults->m_FloatCount += p.type == kFloatType;
        defaults->m_VectorCount += p.type == kVectorType;
    }
    uint8_t* bools = Array(blob, defaults->m_BoolValues, defaults->m_BoolCount);
    int32_t* ints = Array(blob, defaults->m_IntValues, defaults->m_IntCount);
    float* floats = Array(blob, defaults->m_FloatValues, defaults->m_FloatCount);
    float4* vectors = Array(blob, defaults->m_VectorValues, defaults->m_VectorCount);
    for (size_t i = 0; i < desc.parameters.size(); ++i)
    {
        const ParameterDesc& p = desc.parameters[i];
        const uint32_t index = constant->m_ValueArray[i].m_Index;
        if (p.type == kBoolType)
            bools[index] = p.value != 0.0f;
        else if (p.type == kIntType)
            ints[index] = static_cast<int32_t>(p.value);
        else if (p.type == kFloatType)
            floats[index] = p.value;
        else if (p.type == kVectorType)
            vectors[index] = {p.value, p.value, p.value, p.value};
    }
    controller->m_DefaultValues.Set(defaults);
    std::vector<StateMachineConstant*> machines;
    for (const StateMachineDesc& machine : desc.machines)
        machines.push_back(BuildStateMachine(blob, machine));
    controller->m_StateMachineCount = static_cast<uint32_t>(machines.size());
    PointerArray(blob, controller->m_StateMachineArray, machines);
    std::vector<LayerConstant*> layers;
    for (const LayerDesc& d : desc.layers)
    {
        LayerConstant* layer = blob.New<LayerConstant>();
        layer->m_StateMachineIndex = d.stateMachine;
        layer->m_StateMachineMotionSetIndex = d.motionSet;
        layer->m_BodyMask[0] = d.humanMask[0];
        layer->m_BodyMask[1] = d.humanMask[1];
        layer->m_LayerBlendingMode = d.blendingMode;
        layer->m_IKPass = d.ikPass ? 1 : 0;
        if (d.hasSkeletonMask)
        {
            SkeletonMask* mask = blob.New<SkeletonMask>();
            mask->m_Count = static_cast<uint32_t>(d.skeletonMask.size());
            SkeletonMaskElement* elements = Array(blob, mask->m_Data, d.skeletonMask.size());
            for (size_t i = 0; i < d.skeletonMask.size(); ++i)
                elements[i] = {Id(d.skeletonMask[i].first), d.skeletonMask[i].second};
            layer->m_SkeletonMask.Set(mask);
        }
        layers.push_back(layer);
    }
    controller->m_LayerCount = static_cast<uint32_t>(layers.size());
    PointerArray(blob, controller->m_LayerArray, layers);
    return controller;
}

std::vector<uint32_t> StreamLinearCurves(const std::vector<CurveDesc>& curves)
{
    struct Key
    {
        uint32_t curve;
        float a, b, c, d;
    };
    std::map<float, std::vector<Key>> frames;
    for (uint32_t k = 0; k < curves.size(); ++k)
    {
        const auto& keys = curves[k].keys;
        for (size_t i = 0; i < keys.size(); ++i)
        {
            const float slope = i + 1 < keys.size() ? (keys[i + 1].second - keys[i].second) / (keys[i + 1].first - keys[i].first) : 0.0f;
            // The first segment starts a second early, extrapolated back.
            const float time = i == 0 ? keys[i].first - 1.0f : keys[i].first;
            frames[time].push_back({k, 0.0f, 0.0f, slope, keys[i].second - slope * (keys[i].first - time)});
        }
    }
    std::vector<uint32_t> words;
    auto put = [&](float value) {
        uint32_t word;
        std::memcpy(&word, &value, 4);
        words.push_back(word);
    };
    for (const auto& frame : frames)
    {
        put(frame.first);
        words.push_back(static_cast<uint32_t>(frame.second.size()));
        for (const Key& key : frame.second)
        {
            words.push_back(key.curve);
            put(key.a);
            put(key.b);
            put(key.c);
            put(key.d);
        }
    }
    put(std::numeric_limits<float>::infinity());
    words.push_back(0);
    return words;
}

ClipMuscleConstant* BuildMuscleClip(LathrikBlob& blob, const ClipDesc& desc)
{
    ClipMuscleConstant* constant = blob.New<ClipMuscleConstant>(1, 16);
    Clip* clip = blob.New<Clip>();
    constant->m_Clip.Set(clip);
    const uint32_t n = static_cast<uint32_t>(desc.curves.size());
    if (desc.streamed)
    {
        const std::vector<uint32_t> words = StreamLinearCurves(desc.curves);
        clip->m_StreamedClip.dataSize = static_cast<uint32_t>(words.size());
        CopyArray(blob, clip->m_StreamedClip.data, words);
        clip->m_StreamedClip.curveCount = n;
    }
    else
    {
        DenseClip& dense = clip->m_DenseClip;
        const int frames = static_cast<int>(std::lround((desc.stopTime - desc.startTime) * desc.denseSampleRate)) + 1;
        dense.m_FrameCount = frames;
        dense.m_CurveCount = n;
        dense.m_SampleRate = desc.denseSampleRate;
        dense.m_BeginTime = desc.startTime;
        dense.m_SampleArraySize = static_cast<uint32_t>(frames) * n;
        float* samples = Array(blob, dense.m_SampleArray, dense.m_SampleArraySize);
        for (int f = 0; f < frames; ++f)
            for (uint32_t k = 0; k < n; ++k)
            {
                const float time = desc.startTime + f / desc.denseSampleRate;
                const auto& keys = desc.curves[k].keys;
                float value = keys.empty() ? 0.0f : keys.back().second;
                for (size_t i = 0; i + 1 < keys.size(); ++i)
                    if (time <= keys[i + 1].first)
                    {
                        const float u = std::max(0.0f, (time - keys[i].first) / (keys[i + 1].first - keys[i].first));
                        value = keys[i].second + (keys[i + 1].second - keys[i].second) * u;
                        break;
                    }
                samples[f * n + k] = value;
            }
    }
    ValueArrayConstant* binding = blob.New<ValueArrayConstant>();
    binding->m_Count = n;
    ValueConstant* values = Array(blob, binding->m_ValueArray, n);
    for (uint32_t k = 0; k < n; ++k)
        values[k] = {Id(desc.curves[k].value), desc.curves[k].typeId, kFloatType, k};
    clip->m_Binding.Set(binding);
    constant->m_StartTime = desc.startTime;
    constant->m_StopTime = desc.stopTime;
    constant->m_LoopBlend = desc.loopBlend;
    constant->m_KeepOriginalPositionY = false;
    std::copy(desc.rootCurves, desc.rootCurves + 7, constant->m_IndexArray);
    for (const auto& entry : desc.indexEntries)
        constant->m_IndexArray[entry.first] = entry.second;
    constant->m_AdditionalCurveIndexCount = static_cast<uint32_t>(desc.additionalCurves.size());
    CopyArray(blob, constant->m_AdditionalCurveIndexArray, desc.additionalCurves);
    constant->m_ValueArrayDeltaCount = n;
    ValueDelta* deltas = Array(blob, constant->m_ValueArrayDelta, n);
    for (uint32_t k = 0; k < n; ++k)
        deltas[k] = {desc.curves[k].start, desc.curves[k].stop};
    return constant;
}
ClipDesc MovingHumanClip()
{
    ClipDesc clip;
    clip.loopBlend = true;
    for (int entry = 0; entry < 94; ++entry)
    {
        const float base = entry % 7 == 6 ? 1.0f : 0.01f * entry;
        clip.indexEntries.push_back({entry, static_cast<int32_t>(clip.curves.size())});
        clip.curves.push_back({"Curve" + std::to_string(entry), 0, {{0.0f, base}, {0.5f, base + 0.1f}, {1.0f, base}}});
    }
    return clip;
}

ControllerDesc SampleController()
{
    ControllerDesc desc;
    desc.parameters = {{"Speed", kFloatType, 0.5f}, {"Jump", kBoolType}, {"X", kFloatType}, {"Y", kFloatType}};
    StateMachineDesc machine;
    StateDesc idle;
    idle.trees.push_back(SingleClipTree(10));
    idle.transitions.push_back({1, 0.25f, 0.0f, false, {{kConditionGreater, "Speed", 0.6f}}});
    StateDesc walk;
    TreeDesc blend;
    TreeNodeDesc root;
    root.parameter = "Speed";
    root.children = {1, 2};
    root.thresholds = {0.0f, 1.0f};
    TreeNodeDesc a, b;
    a.clip = 11;
    b.clip = 12;
    blend.nodes = {root, a, b};
    walk.trees.push_back(blend);
    StateDesc strafe;
    TreeDesc directional;
    TreeNodeDesc centre;
    centre.type = kBlend2dSimpleDirectional;
    centre.parameter = "X";
    centre.parameterY = "Y";
    centre.children = {1, 2, 3};
    centre.positions = {{0, 0}, {1, 0}, {0, 1}};
    TreeNodeDesc c0, c1, c2;
    c0.clip = 10;
    c1.clip = 11;
    c2.clip = 12;
    directional.nodes = {centre, c0, c1, c2};
    strafe.trees.push_back(directional);
    machine.states = {idle, walk, strafe};
    machine.anyState.push_back({2, 0.1f, 0.0f, false, {{kConditionIf, "Jump"}}});
    desc.machines = {machine};
    desc.layers = {LayerDesc(), LayerDesc()};
    desc.layers[1].blendingMode = kLayerBlendingAdditive;
    return desc;
}
}
