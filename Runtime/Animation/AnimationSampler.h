#pragma once
// The sampling pass of a legacy Animation component: keeps the bindings between the curves of
// all its states' clips and the objects of its hierarchy, evaluates every bound curve for every
// contributing state at the state's wrapped time, blends by weight with the layer rule, writes the
// results into transforms, fields and materials, and tells the animated transforms they changed.
//
// Bindings are rebuilt only when marked dirty (a state's clip set changed, or a bound object
// died). Up to 32 contributing states blend through one 32-bit state mask per curve (reused
// while the active set is unchanged); more states take the general path. Main thread only.

#include <cstdint>
#include <vector>

#include "Runtime/Animation/AnimationBinder.h"
#include "Runtime/Animation/AnimationState.h"

namespace Tarnu { class Transform; }

class AnimationSampler
{
public:
    enum DirtyFlags : uint32_t { kDirtyRebind = 1, kDirtyResort = 2 };
    static const int kMaxActiveStates = 32;
    typedef std::vector<AnimationState*> States;

    AnimationSampler() = default;
    AnimationSampler(const AnimationSampler&) = delete;
    AnimationSampler& operator=(const AnimationSampler&) = delete;

    // The component's own transform, the root of every curve path.
    void SetRoot(Tarnu::Transform* root) { m_Root = root; m_Dirty |= kDirtyRebind; }
    void SetRootIfChanged(Tarnu::Transform* root) { if (root != m_Root) SetRoot(root); }
    // The component's states, in its order (SortStates reorders them); not owned.
    States& GetStates() { return m_States; }
    void SetAnimatePhysics(bool animatePhysics) { m_AnimatePhysics = animatePhysics; }
    void MarkDirty(uint32_t flags) { m_Dirty |= flags; }
    uint32_t GetDirty() const { return m_Dirty; }

    // One pass: the states' change flags gathered, bindings validated and rebuilt when dirty,
    // states sorted when dirty, blend and write-back, then the transforms notified.
    void SampleInternal();

    void ValidateBoundTargets();
    void RebuildBindings();
    // Higher layers first; within a layer the greater name first.
    void SortStates();
    // False when more than 32 states contribute (the general path serves).
    bool CollectActiveStates();
    // Normalised weights of the states selected by the mask, or of the states that contribute and
    // animate the curve; the layer rule: a layer summing to 1 or more hides the layers below.
    static void CalculateLayerWeightsMasked(AnimationState* const* states, int count, float* weights, uint32_t mask);
    static void CalculateLayerWeights(AnimationState* const* states, int count, int curveIndex, float* weights);
    void BlendMasked();
    void BlendGeneric();
    void NotifyTransformsChanged();
    // Forgets every binding (the next pass rebuilds them).
    void ClearBindings();

    const std::vector<BoundCurve>& GetBoundCurves() const { return m_BoundCurves; }
    const std::vector<MaterialBinding>& GetMaterialBindings() const { return m_MaterialBindings; }
    const std::vector<Tarnu::Transform*>& GetAnimatedRoots() const { return m_AnimatedRoots; }
    int GetActiveCount() const { return m_ActiveCount; }

private:
    class Writer;
    struct BoundTarget
    {
        int32_t instanceID;
        Object* object;
    };
    void CollectBoundTargets();

    Tarnu::Transform* m_Root = nullptr;
    States m_States;
    std::vector<BoundCurve> m_BoundCurves;
    // The distinct objects of the bound curves, checked for life once per pass.
    std::vector<BoundTarget> m_BoundTargets;
    std::vector<MaterialBinding> m_MaterialBindings;
    std::vector<Tarnu::Transform*> m_AnimatedRoots;
    int m_TransformChangeMask = 0;
    AnimationState* m_ActiveStates[kMaxActiveStates] = {};
    int m_ActiveCount = 0;
    uint32_t m_Dirty = kDirtyRebind | kDirtyResort;
    bool m_AnimatePhysics = false;
};

// A state takes part in sampling: it has a clip, is enabled and weighs more than 0.0001.
bool StateContributes(const AnimationState& state);
