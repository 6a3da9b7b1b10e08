/*
 * Evaluates the curves of the component's states and writes the blended values into the bound
 * objects. SampleInternal drives it: dirty flags decide whether bindings are rebuilt and states
 * sorted, then the contributing states are collected and blended by mask or by the general path,
 * and the animated roots are notified. One index ties the data together: curve k is entry k of
 * m_BoundCurves and slot k of each state. Rebuilding and sorting both reset m_ActiveCount, because
 * the cached masks depend on the bindings and on the order of states.
 */
#include "Runtime/Animation/AnimationSampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "Runtime/Filters/Renderer.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::Transform;

namespace
{
// Serves as the limit for a state to take part, for a weight sum that can be normalised, and for a
// weight worth sampling in BlendGeneric.
const float kContributingWeight = 0.0001f;

// Scratch of one pass: on the stack up to a few hundred states, else on the heap.
class WeightScratch
{
public:
    explicit WeightScratch(size_t count)
    {
        // One block is cut into three runs of count entries. With 160 states they start at 0, 160
        // and 320 on the stack; 161 states need 483 entries and use the heap.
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

// States must be sorted by layer, highest first, because a group is a run of neighbours with equal
// layers. Each layer gets what the layers above leave over. With sums of 0.6 above and 1 below,
// the factors are 1 and 0.4, giving shares of 0.6 and 0.4; an upper sum of 2 gives factor 0.5 and
// leaves 0.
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
        // States not selected keep their place with weight 0, so weights[j] always belongs to
        // states[j].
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
    // Scales the weights to sum to 1, so a lone state of weight 0.25 drives its curve fully. A
    // total at or below the limit turns them all into 0 instead of dividing by almost nothing.
    const float scale = total > kContributingWeight ? 1.0f / total : 0.0f;
    for (int j = 0; j < count; ++j)
        weights[j] *= scale;
}

void* SlotOf(const AnimationState& state, size_t curve)
{
    // Null means the state has no slots yet or does not animate this curve.
    void** slots = state.GetCurveSlots();
    return slots != nullptr ? slots[curve] : nullptr;
}

// Makes the binding key of one clip curve, computing and caching its hash.
template<class Entry>
BindingKey TransformKey(Entry& entry, const char* attribute)
{
    // A hash of 0 stands for not computed; a curve whose real hash is 0 is merely hashed again
    // each time.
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
    // Avoids dividing by a length near zero; such a sum has no usable direction and becomes the
    // identity rotation.
    if (length < 0.00001f)
        return Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
    return Quaternionf(q.x / length, q.y / length, q.z / length, q.w / length);
}
}

bool StateContributes(const AnimationState& state)
{
    return state.GetClip() != nullptr && state.IsEnabled() && state.GetWeight() > kContributingWeight;
}

// Writes blended values back; tells a written component once per run of curves on it
// (PostLoadAwake), when the run ends.
class AnimationSampler::Writer
{
public:
    explicit Writer(AnimationSampler& sampler) : m_Sampler(sampler) {}
    // The last run of curves has no successor to end it, so it is closed here. The writer must
    // therefore go out of scope before NotifyTransformsChanged, as it does in both blend methods.
    ~Writer() { FlushAwake(nullptr); }

    // Blends the curve over the contributions forEach visits (state, slot, weight) in registers,
    // then writes the value when at least one contributed.
    template<class ForEach> void Blend(BoundCurve& bound, ForEach forEach)
    {
        const int type = BindTypeOf(bound.bindType);
        bool any = false;
        if (type == kBindTransformRotation)
        {
            float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
            forEach([&](const AnimationState& state, void* slot, float weight) {
                const Quaternionf q = static_cast<AnimationCurveQuat*>(slot)->SampleClamped(state.GetWrappedTime());
                // A quaternion and its negative are the same rotation, so each sample is turned to
                // the side of the running sum. Adding (0, 0, 0, -1) at weight 0.5 to (0, 0, 0,
                // 0.5) gives w = 1; without the flip the two would cancel to 0.
                const float sign = x * q.x + y * q.y + z * q.z + w * q.w < 0.0f ? -weight : weight;
                x += q.x * sign;
                y += q.y * sign;
                z += q.z * sign;
                w += q.w * sign;
                any = true;
            });
            // With no contribution the object keeps its present value instead of being reset.
            if (any)
                *static_cast<Quaternionf*>(bound.targetPtr) = NormalizedOrIdentity(Quaternionf(x, y, z, w));
        }
        else if (type == kBindTransformPosition || type == kBindTransformScale)
        {
            Vector3f sum(0.0f, 0.0f, 0.0f);
            forEach([&](const AnimationState& state, void* slot, float weight) {
                sum += static_cast<AnimationCurveVec3*>(slot)->SampleClamped(state.GetWrappedTime()) * weight;
                any = true;
            });
            if (!any)
                return;
            *static_cast<Vector3f*>(bound.targetPtr) = sum;
            // The scale was written straight through the pointer, so the transform has to bring
            // its scale kind up to date itself.
            if (type == kBindTransformScale)
                static_cast<Transform*>(bound.targetObject)->UpdateScaleKind();
        }
        else if (type != kUnbound)
        {
            float sum = 0.0f;
            forEach([&](const AnimationState& state, void* slot, float weight) {
                sum += static_cast<AnimationCurve*>(slot)->SampleClamped(state.GetWrappedTime()) * weight;
                any = true;
            });
            if (any)
                WriteFloat(bound, type, sum);
        }
    }

private:
    void FlushAwake(Object* next)
    {
        // Curves in the order A, A, B give A one call, before B is written; A, B, A would give A
        // two. Grouping the curves by object keeps the calls few.
        if (m_AwakePending != nullptr && m_AwakePending != next)
            m_AwakePending->PostLoadAwake(0);
        m_AwakePending = next;
    }
    void WriteFloat(BoundCurve& bound, int type, float value);
    void WriteMaterial(const BoundCurve& bound, int type, float value);

    AnimationSampler& m_Sampler;
    Object* m_AwakePending = nullptr;
};

void AnimationSampler::Writer::WriteFloat(BoundCurve& bound, int type, float value)
{
    // Material curves leave before FlushAwake, so they neither end nor begin a run.
    if (type != kBindFloat && type != kBindFloatToBool)
    {
        WriteMaterial(bound, type, value);
        return;
    }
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
    // Closes the run of the previous object before this one is written. This object's own call
    // comes later, once its values are in place.
    FlushAwake(bound.targetObject);
    // Booleans are true when the blended value is more than 0.001 away from zero: -0.5 gives 1,
    // 0.0005 gives 0.
    if (type == kBindFloat)
        std::memcpy(address, &value, sizeof(float));
    else
        *static_cast<uint8_t*>(address) = (value > 0.001f || value < -0.001f) ? 1 : 0;
}

void AnimationSampler::Writer::WriteMaterial(const BoundCurve& bound, int type, float value)
{
    const MaterialBinding& binding = m_Sampler.m_MaterialBindings[bound.materialBindingIndex];
    Renderer* renderer = static_cast<Renderer*>(static_cast<Tarnu::Component*>(binding.renderer));
    // The index was fixed at binding time, and the renderer may have fewer materials by now.
    if (binding.materialIndex >= renderer->GetMaterialCount())
        return;
    Tarnu::Material* material = renderer->MaterialInstanceAt(binding.materialIndex, true);
    if (material == nullptr)
        return;
    const FastPropertyName name(bound.propertyName);
    const int component = BindComponentOf(bound.bindType);
    switch (type)
    {
    case kBindMaterialFloat: material->SetFloatProperty(name, value); break;
    case kBindMaterialVectorComponent: material->SetColorComponent(name, component, value); break;
    case kBindMaterialTextureRotation: material->SetTextureRotation(name, value); break;
    case kBindMaterialTextureScaleOffset: material->SetTextureScaleOffsetComponent(name, component, value); break;
    default: break;
    }
}

void AnimationSampler::SampleInternal()
{
    // Taken again here because states can change after the caller's walk, for instance when
    // ProcessQueue starts one.
    for (AnimationState* state : m_States)
        m_Dirty |= state->TakeChangeFlags();
    // Must come before the rebind test: finding a dead object sets kDirtyRebind, and the rebuild
    // then happens in this same pass.
    ValidateBoundTargets();
    if (m_Dirty & kDirtyRebind)
        RebuildBindings();
    // Sorting has to precede the blend, as LayerWeights relies on neighbouring states sharing a
    // layer.
    if (m_Dirty & kDirtyResort)
        SortStates();
    if (m_BoundCurves.empty())
        return;
    const bool masked = CollectActiveStates();
    // Masked with no active state blends nothing, though the roots are still notified; false from
    // CollectActiveStates means too many states for a mask.
    if (masked && m_ActiveCount != 0)
        BlendMasked();
    else if (!masked)
        BlendGeneric();
    NotifyTransformsChanged();
}

void AnimationSampler::ValidateBoundTargets()
{
    for (const BoundTarget& target : m_BoundTargets)
    {
        // Looks the object up by id and only compares pointers, so a destroyed object is never
        // dereferenced. One mismatch drops all bindings, as the curves hold raw pointers into
        // their targets.
        if (FindObjectWithInstanceID(target.instanceID) != target.object)
        {
            m_BoundCurves.clear();
            m_BoundTargets.clear();
            m_MaterialBindings.clear();
            m_Dirty |= kDirtyRebind;
            return;
        }
    }
}

void AnimationSampler::CollectBoundTargets()
{
    // Curves of one object share one look-up per pass.
    std::unordered_set<int32_t> seen;
    m_BoundTargets.clear();
    for (const BoundCurve& bound : m_BoundCurves)
    {
        // The insertion reports true only for an id not seen before, so each object is listed
        // once.
        if (seen.insert(bound.targetInstanceID).second)
            m_BoundTargets.push_back(BoundTarget{ bound.targetInstanceID, bound.targetObject });
    }
}

void AnimationSampler::ClearBindings()
{
    m_BoundCurves.clear();
    m_BoundTargets.clear();
    m_MaterialBindings.clear();
    m_AnimatedRoots.clear();
    m_TransformChangeMask = 0;
    m_ActiveCount = 0;
    m_Dirty |= kDirtyRebind;
}

// Works in two walks over the clips. The first numbers each distinct key, the binder then resolves
// the keys, and the second points each state's slots at its curves. If one clip animates arm and
// another arm and leg, arm is 0 and leg is 1; the first state has slot 1 empty and the second
// fills both.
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
            // The size is read before the insertion, so new keys get 0, 1, 2 and so on without
            // gaps. A key already present keeps its first number.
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
        // States without a clip get slots too, so that every state's array fits the new curve
        // count.
        state->AllocateCurveSlots(map.size());
        if (state->GetClip() == nullptr)
            continue;
        void** slots = state->GetCurveSlots();
        ForEachClipCurve(*state->GetClip(), [&](const BindingKey& key, auto& curve) {
            // A curve with fewer than two keys gets no slot, so its state adds nothing to that
            // binding, though the key keeps its number.
            if (curve.GetKeyCount() < 2)
                return;
            auto found = map.find(key);
            // The slot points into the clip itself, so replacing a clip's curves requires
            // kDirtyRebind before the next blend.
            if (found != map.end())
                slots[found->second] = &curve;
        });
    }
    CollectBoundTargets();
    // A count of 0 makes the next comparison in CollectActiveStates fail as soon as a state
    // contributes, which forces new masks for the new curves.
    m_ActiveCount = 0;
    m_Dirty &= ~kDirtyRebind;
}

void AnimationSampler::SortStates()
{
    // Stable, so states with equal layer and name keep their relative order from one sort to the
    // next.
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
        // The cached set and masks are left alone here; they still fit each other if that same set
        // becomes active again.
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
            // Bit l stands for active state l. If states 0 and 2 animate the curve, the mask is
            // binary 101, or 5.
            if (SlotOf(*active[l], k) != nullptr)
                mask |= 1u << l;
        }
        m_BoundCurves[k].stateMask = mask;
    }
    return true;
}

void AnimationSampler::CalculateLayerWeightsMasked(AnimationState* const* states, int count, float* weights, uint32_t mask)
{
    // Each state needs a bit in the mask, so count must not exceed 32.
    LayerWeights(states, count, weights, [&](int j) { return (mask & (1u << j)) != 0; });
}

void AnimationSampler::CalculateLayerWeights(AnimationState* const* states, int count, int curveIndex, float* weights)
{
    // This list holds all states, so contribution is tested here as well; the masked variant
    // receives a list already filtered.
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
        // Weights depend only on the mask within a pass, so neighbouring curves animated by the
        // same states share one calculation.
        if (!haveWeights || bound.stateMask != weightsMask)
        {
            CalculateLayerWeightsMasked(m_ActiveStates, m_ActiveCount, weights, bound.stateMask);
            weightsMask = bound.stateMask;
            haveWeights = true;
        }
        writer.Blend(bound, [&](auto add) {
            // Each step clears the lowest set bit: 5 visits states 0 and 2 and then ends.
            for (uint32_t bits = bound.stateMask; bits != 0; bits &= bits - 1)
            {
                const int l = __builtin_ctz(bits);
                add(*m_ActiveStates[l], SlotOf(*m_ActiveStates[l], k), weights[l]);
            }
        });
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
        // Without masks there is nothing to compare between curves, so the weights are worked out
        // anew for each one.
        CalculateLayerWeights(m_States.data(), count, static_cast<int>(k), weights.data());
        writer.Blend(bound, [&](auto add) {
            for (int j = 0; j < count; ++j)
            {
                void* slot = SlotOf(*m_States[j], k);
                // Skips states hidden by higher layers, whose weight came out as 0, and so saves
                // evaluating their curves.
                if (slot != nullptr && weights[j] > kContributingWeight)
                    add(*m_States[j], slot, weights[j]);
            }
        });
    }
}

void AnimationSampler::NotifyTransformsChanged()
{
    const int mask = m_TransformChangeMask | (m_AnimatePhysics ? 0x10 : 0);
    // Done after all writes, so whatever reacts to the change finds the complete pose.
    for (Transform* transform : m_AnimatedRoots)
        transform->MarkChanged(mask);
}
