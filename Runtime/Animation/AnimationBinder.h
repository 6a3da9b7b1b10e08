#pragma once
// AnimationBinder: turns the curves of legacy clips into writable targets on a hierarchy: a
// transform's rotation, position or scale, a float or boolean field found through the component's
// type tree (script fields included), or a property of a renderer's material. One binder serves
// the process and caches each class's type tree (script components build theirs per call).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Runtime/Animation/AnimationBinding.h"

class TypeTree;
namespace Tarnu { class Transform; class Component; }

typedef std::unordered_map<BindingKey, int32_t, BindingKeyHasher> BindingMap;

class AnimationBinder
{
public:
    AnimationBinder() = default;
    ~AnimationBinder();
    AnimationBinder(const AnimationBinder&) = delete;
    AnimationBinder& operator=(const AnimationBinder&) = delete;

    // The target and type word of the attribute on the component; false (type word 0) when it
    // names nothing writable.
    bool BindCurve(int classID, Object& component, const char* attribute, BoundCurve& bound);
    // Resolves the key's path below root and its component, then BindCurve.
    bool BindCurveOnHierarchy(const BindingKey& key, Tarnu::Transform& root, BoundCurve& bound);
    // Binds every key of the map (erasing those that bind nothing, the rest renumbered in order),
    // collects the material slots, the animated roots (the topmost animated transforms) and the
    // transform change mask.
    void BindCurves(BindingMap& map, Tarnu::Transform& root, std::vector<BoundCurve>& bound, std::vector<MaterialBinding>& materials,
                    std::vector<Tarnu::Transform*>& animatedRoots, int& changeMask);

private:
    bool BindTypeTreeField(int classID, Object& component, const char* attribute, BoundCurve& bound);
    const TypeTree& CachedTypeTree(int classID, Object& component);

    std::unordered_map<int, TypeTree*> m_TypeTrees;
};

AnimationBinder& GetAnimationBinder();
// The component of the class on the transform's game object (21 looks for a renderer, 114 for
// the behaviour running script); null when there is none.
Object* FindAnimatedComponent(Tarnu::Transform& transform, int classID, Object* script);
