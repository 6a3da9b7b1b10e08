#include "Runtime/Animation/AnimationSampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Filters/Renderer.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::Transform;

namespace
{
const float kContributingWeight = 0.0001f;

// Scratch of one pass: on the stack up to a few hundred states, else on the heap.
class WeightScratch
{
public:
    explicit WeightScratch(size_t count)
    {
        if (count > kStackCount)
            m_Heap.resize(count * 3);
        float* base = count > kStackCount ? m_Heap.data() : m_Stack;
        weights = base;
        groupSums = base + count;
        groupOf = reinterpret_cast<int32_t*>(base + 2 * count);
    }
    float* weights;
    float* groupSums;
    int32_t* groupOf;

private:
    static const size_t kStackCount = 160; // 3 x 160 x 4 bytes stay below 2000
    float m_Stack[kStackCount * 3];
    std::vector<float> m_Heap;
};
static_assert(sizeof(int32_t) == sizeof(float), "group indexes share the float scratch");

template<class Selected>
void LayerWeights(AnimationState* const* states, int count, float* weights, Selected selected)
{
    WeightScratch scratch(count);
    int group = -1;
    for (int j = 0; j < count; ++j)
    {
        if (j == 0 || states[j]->GetLayer() != states[j - 1]->GetLayer())
            scratch.groupSums[++group] = 0.0f;
        scratch.groupOf[j] = group;
        weights[j] = selected(j) ? states[j]->GetWeight() : 0.0f;
        scratch.groupSums[group] += weights[j];
    }
    float remaining = 1.0f;
    for (int g = 0; g <= group; ++g)
    {
        const float sum = scratch.groupSums[g];
        scratch.groupSums[g] = remaining / std::max(sum, 1.0f); // now the group's factor
        remaining = std::max(remaining * (1.0f - sum), 0.0f);
    }
    float total = 0.0f;
    for (int j = 0; j < count; ++j)
    {
        weights[j] *= scratch.groupSums[scratch.groupOf[j]];
        total += weights[j];
    }
    const float scale = total > kContributingWeight ? 1.0f / total : 0.0f;
    for (int j = 0; j < count; ++j)
        weights[j] *= scale;
}

void* SlotOf(const AnimationState& state, size_t curve)
{
    void** slots = state.GetCurveSlots();
    return slots != nullptr ? slots[curve] : nullptr;
}

// Makes the binding key of one clip curve, computing and caching its hash.
template<class Entry>
BindingKey TransformKey(Entry& entry, const char* attribute)
{
    if (entry.hash == 0)
        entry.hash = BindingHash(entry.path.c_str(), ClassID_Transform, attribute);
    BindingKey key;
    key.path = entry.path.c_str();
    key.classID = ClassID_Transform;
    key.attribute = attribute;
    key.hash = entry.hash;
    return key;
}
BindingKey FloatKey(FloatCurve& entry)
{
    if (entry.hash == 0)
        entry.hash = BindingHash(entry.path.c_str(), entry.classID, entry.attribute.c_str());
    BindingKey key;
    key.path = entry.path.c_str();
    key.classID = entry.classID;
    key.attribute = entry.attribute.c_str();
    key.script = entry.script.Resolve();
    key.hash = entry.hash;
    return key;
}

// Visits every curve of the clip with its key, in binding order.
template<class Visit>
void ForEachClipCurve(AnimationClip& clip, Visit visit)
{
    for (QuaternionCurve& entry : clip.GetRotationCurves())
        visit(TransformKey(entry, "m_LocalRotation"), entry.curve);
    for (Vector3Curve& entry : clip.GetPositionCurves())
        visit(TransformKey(entry, "m_LocalPosition"), entry.curve);
    for (Vector3Curve& entry : clip.GetScaleCurves())
        visit(TransformKey(entry, "m_LocalScale"), entry.curve);
    for (FloatCurve& entry : clip.GetFloatCurves())
        visit(FloatKey(entry), entry.curve);
}

Quaternionf NormalizedOrIdentity(const Quaternionf& q)
{
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length < 0.00001f)
        return Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
    return Quaternionf(q.x / length, q.y / length, q.z / length, q.w / length);
}
}

bool StateContributes(const AnimationState& state)
{
    return state.GetClip() != nullptr && state.IsEnabled() && state.GetWeight() > kContributingWeight;
}

// Accumulates the values of one bound curve and writes them back; tells a written component
// once per run of curves on it (PostLoadAwake), when the run ends.
class AnimationSampler::Writer
{
public:
    explicit Writer(AnimationSampler& sampler) : m_Sampler(sampler) {}
    ~Writer() { FlushAwake(nullptr); }

    void Begin(const BoundCurve& bound)
    {
        m_Type = BindTypeOf(bound.bindType);
        m_Rotation = Quaternionf(0.0f, 0.0f, 0.0f, 0.0f);
        m_Vector = Vector3f(0.0f, 0.0f, 0.0f);
        m_Float = 0.0f;
    }
    void Add(const AnimationState& state, void* slot, float weight)
    {
        const float time = state.GetWrappedTime();
        if (m_Type == kBindTransformRotation)
        {
            Quaternionf q = static_cast<AnimationCurveQuat*>(slot)->SampleClamped(time);
            const float dot = m_Rotation.x * q.x + m_Rotation.y * q.y + m_Rotation.z * q.z + m_Rotation.w * q.w;
            if (dot < 0.0f)
                q = Quaternionf(-q.x, -q.y, -q.z, -q.w);
            m_Rotation = Quaternionf(m_Rotation.x + q.x * weight, m_Rotation.y + q.y * weight, m_Rotation.z + q.z * weight, m_Rotation.w + q.w * weight);
        }
        else if (m_Type == kBindTransformPosition || m_Type == kBindTransformScale)
            m_Vector += static_cast<AnimationCurveVec3*>(slot)->SampleClamped(time) * weight;
        else
            m_Float += static_cast<AnimationCurve*>(slot)->SampleClamped(time) * weight;
    }
    void Write(BoundCurve& bound);

private:
    void FlushAwake(Object* next)
    {
        if (m_AwakePending != nullptr && m_AwakePending != next)
            m_AwakePending->PostLoadAwake(0);
        m_AwakePending = next;
    }
    void WriteMaterial(const BoundCurve& bound);

    AnimationSampler& m_Sampler;
    int m_Type = 0;
    Quaternionf m_Rotation;
    Vector3f m_Vector;
    float m_Float = 0.0f;
    Object* m_AwakePending = nullptr;
};

void AnimationSampler::Writer::Write(BoundCurve& bound)
{
    switch (m_Type)
    {
    case kBindTransformRotation:
        *static_cast<Quaternionf*>(bound.targetPtr) = NormalizedOrIdentity(m_Rotation);
        return;
    case kBindTransformPosition:
        *static_cast<Vector3f*>(bound.targetPtr) = m_Vector;
        return;
    case kBindTransformScale:
        *static_cast<Vector3f*>(bound.targetPtr) = m_Vector;
        static_cast<Transform*>(bound.targetObject)->UpdateScaleKind();
        return;
    case kBindFloat:
    case kBindFloatToBool:
    {
        void* address = bound.targetPtr;
        if (bound.scriptInstance != nullptr)
        {
            // A behaviour that replaced its script instance is bound again at the next pass.
            MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(bound.targetObject);
            if (behaviour->GetInstance() != bound.scriptInstance)
            {
                m_Sampler.m_Dirty |= kDirtyRebind;
                return;
            }
            address = static_cast<char*>(bound.scriptInstance) + bound.scriptFieldOffset;
        }
        FlushAwake(bound.targetObject);
        if (m_Type == kBindFloat)
            std::memcpy(address, &m_Float, sizeof(float));
        else
            *static_cast<uint8_t*>(address) = (m_Float > 0.001f || m_Float < -0.001f) ? 1 : 0;
        return;
    }
    default:
        WriteMaterial(bound);
    }
}

void AnimationSampler::Writer::WriteMaterial(const BoundCurve& bound)
{
    const MaterialBinding& binding = m_Sampler.m_MaterialBindings[bound.materialBindingIndex];
    Renderer* renderer = static_cast<Renderer*>(static_cast<Tarnu::Component*>(binding.renderer));
    if (binding.materialIndex >= renderer->GetMaterialCount())
        return;
    Tarnu::Material* material = renderer->MaterialInstanceAt(binding.materialIndex, true);
    if (material == nullptr)
        return;
    const FastPropertyName name(bound.propertyName);
    const int component = BindComponentOf(bound.bindType);
    switch (m_Type)
    {
    case kBindMaterialFloat: material->SetFloatProperty(name, m_Float); break;
    case kBindMaterialVectorComponent: material->SetColorComponent(name, component, m_Float); break;
    case kBindMaterialTextureRotation: material->SetTextureRotation(name, m_Float); break;
    case kBindMaterialTextureScaleOffset: material->SetTextureScaleOffsetComponent(name, component, m_Float); break;
    default: break;
    }
}

void AnimationSampler::SampleInternal()
{
    for (AnimationState* state : m_States)
        m_Dirty |= state->TakeChangeFlags();
    ValidateBoundTargets();
    if (m_Dirty & kDirtyRebind)
        RebuildBindings();
    if (m_Dirty & kDirtyResort)
        SortStates();
    if (m_BoundCurves.empty())
        return;
    const bool masked = CollectActiveStates();
    if (masked && m_ActiveCount != 0)
        BlendMasked();
    else if (!masked)
        BlendGeneric();
    NotifyTransformsChanged();
}

void AnimationSampler::ValidateBoundTargets()
{
    for (const BoundCurve& bound : m_BoundCurves)
    {
        if (FindObjectWithInstanceID(bound.targetInstanceID) != bound.targetObject)
        {
            m_BoundCurves.clear();
            m_MaterialBindings.clear();
            m_Dirty |= kDirtyRebind;
            return;
        }
    }
}

void AnimationSampler::RebuildBindings()
{
    BindingMap map;
    map.reserve(1024);
    m_MaterialBindings.clear();
    if (m_Root != nullptr)
    {
        for (AnimationState* state : m_States)
        {
            if (state->GetClip() == nullptr)
                continue;
            ForEachClipCurve(*state->GetClip(), [&](const BindingKey& key, auto&) { map.emplace(key, static_cast<int32_t>(map.size())); });
        }
        GetAnimationBinder().BindCurves(map, *m_Root, m_BoundCurves, m_MaterialBindings, m_AnimatedRoots, m_TransformChangeMask);
    }
    else
    {
        m_BoundCurves.clear();
        m_AnimatedRoots.clear();
    }
    for (AnimationState* state : m_States)
    {
        state->AllocateCurveSlots(map.size());
        if (state->GetClip() == nullptr)
            continue;
        void** slots = state->GetCurveSlots();
        ForEachClipCurve(*state->GetClip(), [&](const BindingKey& key, auto& curve) {
            if (curve.GetKeyCount() < 2)
                return;
            auto found = map.find(key);
            if (found != map.end())
                slots[found->second] = &curve;
        });
    }
    m_ActiveCount = 0;
    m_Dirty &= ~kDirtyRebind;
}

void AnimationSampler::SortStates()
{
    std::stable_sort(m_States.begin(), m_States.end(), [](const AnimationState* a, const AnimationState* b) {
        if (a->GetLayer() != b->GetLayer())
            return a->GetLayer() > b->GetLayer();
        return a->GetName() > b->GetName();
    });
    m_ActiveCount = 0;
    m_Dirty &= ~kDirtyResort;
}

bool AnimationSampler::CollectActiveStates()
{
    AnimationState* active[kMaxActiveStates];
    int count = 0;
    for (AnimationState* state : m_States)
    {
        if (!StateContributes(*state))
            continue;
        if (count == kMaxActiveStates)
            return false;
        active[count++] = state;
    }
    if (count == m_ActiveCount && std::equal(active, active + count, m_ActiveStates))
        return true;
    m_ActiveCount = count;
    std::copy(active, active + count, m_ActiveStates);
    for (size_t k = 0; k < m_BoundCurves.size(); ++k)
    {
        uint32_t mask = 0;
        for (int l = 0; l < count; ++l)
        {
            if (SlotOf(*active[l], k) != nullptr)
                mask |= 1u << l;
        }
        m_BoundCurves[k].stateMask = mask;
    }
    return true;
}

void AnimationSampler::CalculateLayerWeightsMasked(AnimationState* const* states, int count, float* weights, uint32_t mask)
{
    LayerWeights(states, count, weights, [&](int j) { return (mask & (1u << j)) != 0; });
}

void AnimationSampler::CalculateLayerWeights(AnimationState* const* states, int count, int curveIndex, float* weights)
{
    LayerWeights(states, count, weights, [&](int j) { return StateContributes(*states[j]) && SlotOf(*states[j], curveIndex) != nullptr; });
}

void AnimationSampler::BlendMasked()
{
    float weights[kMaxActiveStates];
    uint32_t weightsMask = 0;
    bool haveWeights = false;
    Writer writer(*this);
    for (size_t k = 0; k < m_BoundCurves.size(); ++k)
    {
        BoundCurve& bound = m_BoundCurves[k];
        if (bound.stateMask == 0 || BindTypeOf(bound.bindType) == kUnbound)
            continue;
        if (!haveWeights || bound.stateMask != weightsMask)
        {
            CalculateLayerWeightsMasked(m_ActiveStates, m_ActiveCount, weights, bound.stateMask);
            weightsMask = bound.stateMask;
            haveWeights = true;
        }
        writer.Begin(bound);
        for (uint32_t bits = bound.stateMask; bits != 0; bits &= bits - 1)
        {
            const int l = __builtin_ctz(bits);
            writer.Add(*m_ActiveStates[l], SlotOf(*m_ActiveStates[l], k), weights[l]);
        }
        writer.Write(bound);
    }
}

void AnimationSampler::BlendGeneric()
{
    const int count = static_cast<int>(m_States.size());
    std::vector<float> weights(count);
    Writer writer(*this);
    for (size_t k = 0; k < m_BoundCurves.size(); ++k)
    {
        BoundCurve& bound = m_BoundCurves[k];
        if (BindTypeOf(bound.bindType) == kUnbound)
            continue;
        CalculateLayerWeights(m_States.data(), count, static_cast<int>(k), weights.data());
        writer.Begin(bound);
        bool contributed = false;
        for (int j = 0; j < count; ++j)
        {
            void* slot = SlotOf(*m_States[j], k);
            if (slot == nullptr || weights[j] <= kContributingWeight)
                continue;
            writer.Add(*m_States[j], slot, weights[j]);
            contributed = true;
        }
        if (contributed)
            writer.Write(bound);
    }
}

void AnimationSampler::NotifyTransformsChanged()
{
    const int mask = m_TransformChangeMask | (m_AnimatePhysics ? 0x10 : 0);
    for (Transform* transform : m_AnimatedRoots)
        transform->MarkChanged(mask);
}
