/*
 * Resolves curve keys into field addresses or material slots that can be written. A key passes
 * from BindCurves to BindCurveOnHierarchy, which finds the transform and its component, and on to
 * BindCurve, which picks the material, transform-field or type-tree route from the class id. The
 * routes fill the same BoundCurve, where a type word of 0 means nothing was bound. BindCurves then
 * closes the gaps left by failed keys, so the map's values and the bound vector belong together.
 * The process-wide binder owns the cached type trees and is created on first use at the latest.
 */
#include "Runtime/Animation/AnimationBinder.h"

#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include <mono/metadata/object.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

using Tarnu::Transform;

namespace
{
AnimationBinder* gBinder = nullptr;

void CreateAnimationBinder()
{
    if (gBinder == nullptr)
        gBinder = new AnimationBinder();
}
void DestroyAnimationBinder()
{
    delete gBinder;
    gBinder = nullptr;
}

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// A decimal index of at least one digit, alone in [text, end); false for a sign, a letter or an
// overflow.
bool ParseIndex(const char* text, const char* end, long& index)
{
    if (text == end)
        return false;
    index = 0;
    for (const char* c = text; c != end; ++c)
    {
        // The limit is tested before the multiplication: the largest index let through is
        // 100000000, which can grow to 1000000009 and still fits a 32-bit long.
        if (*c < '0' || *c > '9' || index > 100000000)
            return false;
        index = index * 10 + (*c - '0');
    }
    return true;
}

// "[n.]property[.letter...]" of a renderer's material: the bind type, component and property.
bool BindMaterialProperty(const char* attribute, BoundCurve& bound)
{
    long materialIndex = 0;
    const char* property = attribute;
    if (*attribute == '[')
    {
        const char* dot = std::strchr(attribute, '.');
        if (dot == nullptr)
            return false;
        // A closing bracket may end the index ("[1]._Color.a").
        const char* indexEnd = dot;
        // In "[1]._Color.a" the dot is at offset 3 and indexEnd steps back onto the bracket,
        // leaving "1" to parse. "[]._Color" leaves an empty range, which ParseIndex rejects.
        if (indexEnd > attribute + 1 && indexEnd[-1] == ']')
            --indexEnd;
        if (!ParseIndex(attribute + 1, indexEnd, materialIndex))
            return false;
        property = dot + 1;
    }
    const char* dot = std::strchr(property, '.');
    const std::string name = dot != nullptr ? std::string(property, dot) : std::string(property);
    const FastPropertyName propertyName(name.c_str());
    int type = kBindMaterialFloat;
    int component = 0;
    if (dot != nullptr)
    {
        const char letter = dot[1];
        // The first letter after the dot picks the kind and the attribute's last letter the axis:
        // "_MainTex.offset.y" becomes scale-offset component 3, "_MainTex.scale.x" component 0.
        const char last = attribute[std::strlen(attribute) - 1];
        switch (letter)
        {
        case 'x': type = kBindMaterialVectorComponent; component = 0; break;
        case 'y': case 'g': type = kBindMaterialVectorComponent; component = 1; break;
        case 'z': case 'b': type = kBindMaterialVectorComponent; component = 2; break;
        case 'w': case 'a': type = kBindMaterialVectorComponent; component = 3; break;
        case 'r':
            // A lone "r" is a vector's first component; a longer suffix starting with r selects
            // the texture rotation.
            type = dot[2] == '\0' ? kBindMaterialVectorComponent : kBindMaterialTextureRotation;
            component = 0;
            break;
        case 'o': type = kBindMaterialTextureScaleOffset; component = last == 'x' ? 2 : 3; break;
        case 's': type = kBindMaterialTextureScaleOffset; component = last == 'x' ? 0 : 1; break;
        default: return false;
        }
    }
    // The word keeps 24 bits of the property id, so the full id is stored beside it.
    // "[1]._Color.a" gives type 8, component 3 and material index 1, which BindCurves later
    // replaces with a slot number.
    bound.bindType = MakeBindTypeWord(type, static_cast<uint32_t>(propertyName.index), component);
    bound.propertyName = propertyName.index;
    bound.materialBindingIndex = static_cast<int32_t>(materialIndex);
    return true;
}

// Matches whole attribute names only, so "m_LocalPosition.x" falls through to the type-tree route.
// The final test relies on BindCurve having zeroed bindType beforehand.
bool BindTransformField(Transform& transform, const char* attribute, BoundCurve& bound)
{
    if (std::strcmp(attribute, "m_LocalPosition") == 0)
    {
        bound.targetPtr = &transform.LocalPositionField();
        bound.bindType = kBindTransformPosition;
    }
    else if (std::strcmp(attribute, "m_LocalScale") == 0)
    {
        bound.targetPtr = &transform.LocalScaleField();
        bound.bindType = kBindTransformScale;
    }
    else if (std::strcmp(attribute, "m_LocalRotation") == 0)
    {
        bound.targetPtr = &transform.LocalRotationField();
        bound.bindType = kBindTransformRotation;
    }
    return bound.bindType != 0;
}

void CollectAnimatedRoots(Transform& transform, std::unordered_set<Transform*>& marks, std::vector<Transform*>& roots)
{
    // A marked transform ends the descent, so with A above B and both marked, only A is added.
    if (marks.count(&transform) != 0)
    {
        roots.push_back(&transform);
        return;
    }
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
    {
        if (Transform* child = transform.GetChild(i))
            CollectAnimatedRoots(*child, marks, roots);
    }
}
}

REGISTER_RUNTIME_INIT_CLEANUP(AnimationBinder, &CreateAnimationBinder, &DestroyAnimationBinder);

uint32_t ElfHash(const char* text)
{
    uint32_t h = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c)
    {
        // Bits shifted into the top four are folded back into bits 4-7 and then cleared, so the
        // hash stays within 28 bits. "ab" gives 0x61, then 0x610 + 0x62 = 0x672.
        h = (h << 4) + *c;
        const uint32_t g = h & 0xF0000000u;
        if (g != 0)
            h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

uint32_t BindingHash(const char* path, int classID, const char* attribute)
{
    const uint32_t hash = ElfHash(path) ^ static_cast<uint32_t>(classID) ^ ElfHash(attribute);
    return hash < 2 ? 2 : hash;
}

AnimationBinder& GetAnimationBinder()
{
    CreateAnimationBinder();
    return *gBinder;
}

AnimationBinder::~AnimationBinder()
{
    for (auto& entry : m_TypeTrees)
        delete entry.second;
}

const TypeTree& AnimationBinder::CachedTypeTree(int classID, Object& component)
{
    // A reference into the map, so the assignment below stores the new tree in place. Later
    // components of the class reuse the tree built from the first one, as its offsets count from
    // the component's start.
    TypeTree*& tree = m_TypeTrees[classID];
    if (tree == nullptr)
    {
        tree = new TypeTree();
        BuildObjectTypeTree(component, *tree, 0);
    }
    return *tree;
}

bool AnimationBinder::BindTypeTreeField(int classID, Object& component, const char* attribute, BoundCurve& bound)
{
    const bool isScript = classID == ClassID_MonoBehaviour;
    TypeTree scriptTree;
    // A script's tree is built from this very component because its nodes can hold direct
    // addresses into one managed instance, which would be wrong for another.
    if (isScript)
        BuildObjectTypeTree(component, scriptTree, 0);
    const TypeTree& tree = isScript ? scriptTree : CachedTypeTree(classID, component);
    const TypeTree* node = FindTypeTreeChildByPath(tree, attribute);
    if (node == nullptr)
        return false;

    char* address = nullptr;
    if (node->m_ByteOffset >= 0)
        address = reinterpret_cast<char*>(&component) + node->m_ByteOffset;
    else if (isScript)
    {
        MonoObject* instance = static_cast<MonoBehaviour&>(component).GetInstance();
        char* start = reinterpret_cast<char*>(instance);
        char* field = static_cast<char*>(node->m_DirectPtr);
        // Accepts only addresses inside the managed object, whose instance size includes the
        // object header. A field held elsewhere is refused, since it has no offset within this
        // instance.
        if (instance == nullptr || field < start || field >= start + mono_class_instance_size(mono_object_get_class(instance)))
            return false;
        address = field;
        bound.scriptInstance = instance;
        bound.scriptFieldOffset = static_cast<int32_t>(field - start);
    }
    if (address == nullptr)
        return false;
    // Only floats and booleans can be bound; a UInt8 counts as boolean only with its flag set, so
    // plain byte fields are refused.
    if (node->m_Type == "float")
        bound.bindType = kBindFloat;
    else if (node->m_Type == "bool" || (node->m_Type == "UInt8" && (node->m_MetaFlag & kBooleanByteFlag)))
        bound.bindType = kBindFloatToBool;
    else
    {
        bound.scriptInstance = nullptr;
        return false;
    }
    bound.targetPtr = address;
    return true;
}

bool AnimationBinder::BindCurve(int classID, Object& component, const char* attribute, BoundCurve& bound)
{
    // Reset first because BindTransformField tests the type word, and a reused record may still
    // hold an earlier binding.
    bound.bindType = 0;
    bound.targetPtr = nullptr;
    bound.scriptInstance = nullptr;
    bound.scriptFieldOffset = -1;
    if (classID == ClassID_Material)
        return BindMaterialProperty(attribute, bound) && bound.bindType != 0;
    if (classID == ClassID_Transform && BindTransformField(static_cast<Transform&>(component), attribute, bound))
        return true;
    return BindTypeTreeField(classID, component, attribute, bound) && bound.bindType != 0;
}

Object* FindAnimatedComponent(Transform& transform, int classID, Object* script)
{
    if (classID == ClassID_Transform)
        return &transform;
    Tarnu::GameObject* gameObject = transform.GetGameObject();
    if (gameObject == nullptr)
        return nullptr;
    // Materials are reached through their renderer, so a material key binds to the renderer
    // component, and that is what targetObject and the slots hold.
    if (classID == ClassID_Material)
        return gameObject->FindComponentDerived(ClassID_Renderer);
    if (classID != ClassID_MonoBehaviour)
        return gameObject->FindComponentDerived(classID);
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
    {
        if (gameObject->GetComponentClassIDAtIndex(i) != ClassID_MonoBehaviour)
            continue;
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject->GetComponentAtIndex(i));
        if (behaviour != nullptr && script != nullptr && behaviour->GetScriptInstanceID() == script->GetInstanceID())
            return behaviour;
    }
    return nullptr;
}

bool AnimationBinder::BindCurveOnHierarchy(const BindingKey& key, Transform& root, BoundCurve& bound)
{
    Transform* transform = key.path[0] == '\0' ? &root : root.FindByPath(key.path);
    Object* component = transform != nullptr ? FindAnimatedComponent(*transform, key.classID, key.script) : nullptr;
    if (component == nullptr || !BindCurve(key.classID, *component, key.attribute, bound))
        return false;
    bound.targetInstanceID = component->GetInstanceID();
    bound.targetObject = component;
    return true;
}

void AnimationBinder::BindCurves(BindingMap& map, Transform& root, std::vector<BoundCurve>& bound, std::vector<MaterialBinding>& materials,
                                 std::vector<Transform*>& animatedRoots, int& changeMask)
{
    // The map's values index this vector, so on entry they must lie between 0 and map.size() - 1.
    bound.assign(map.size(), BoundCurve());
    animatedRoots.clear();
    changeMask = 0;
    std::unordered_set<Transform*> animated;

    bool erased = false;
    for (auto entry = map.begin(); entry != map.end();)
    {
        const BindingKey& key = entry->first;
        BoundCurve& target = bound[entry->second];
        if (!BindCurveOnHierarchy(key, root, target))
        {
            // Wipes partial results, so that bindType 0 marks the gap for the compaction below.
            // The key refers into the erased entry and must not be used after this point.
            target = BoundCurve();
            entry = map.erase(entry);
            erased = true;
            continue;
        }
        if (key.classID == ClassID_Transform)
        {
            animated.insert(static_cast<Transform*>(target.targetObject));
            if (StartsWith(key.attribute, "m_LocalRotation"))
                changeMask |= Tarnu::kRotationChanged;
            else if (StartsWith(key.attribute, "m_LocalPosition"))
                changeMask |= Tarnu::kPositionChanged;
            else if (StartsWith(key.attribute, "m_LocalScale"))
                changeMask |= Tarnu::kScaleChanged;
        }
        const int type = BindTypeOf(target.bindType);
        if (type >= kBindMaterialFloat && type <= kBindMaterialTextureScaleOffset)
        {
            Object* renderer = target.targetObject;
            size_t slot = 0;
            // Curves on the same material of the same renderer share one slot. The vector is not
            // emptied here, so slots already in it are reused too.
            while (slot < materials.size() && !(materials[slot].renderer == renderer && materials[slot].materialIndex == target.materialBindingIndex))
                ++slot;
            if (slot == materials.size())
                materials.push_back(MaterialBinding{ target.materialBindingIndex, renderer });
            target.materialBindingIndex = static_cast<int32_t>(slot);
        }
        ++entry;
    }

    if (erased)
    {
        // With four curves and index 1 unbound, newIndex becomes 0, -1, 1, 2, so map values 0, 2,
        // 3 turn into 0, 1, 2. Copying in place works because kept never passes i; no remaining
        // entry meets the -1, as its key was erased.
        std::vector<int32_t> newIndex(bound.size(), -1);
        size_t kept = 0;
        for (size_t i = 0; i < bound.size(); ++i)
        {
            if (bound[i].bindType == 0)
                continue;
            newIndex[i] = static_cast<int32_t>(kept);
            bound[kept++] = bound[i];
        }
        bound.resize(kept);
        for (auto& entry : map)
            entry.second = newIndex[entry.second];
    }
    CollectAnimatedRoots(root, animated, animatedRoots);
}
