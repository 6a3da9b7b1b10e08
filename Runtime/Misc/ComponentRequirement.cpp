/*
 * Answers from two maps, keyed by class id, what a component class requires and whether it may
 * repeat. The first query resolves the name tables through ClassRegistry and spreads each
 * requirement over the derived classes; later queries are plain lookups.
 * RegisterComponentRequirement fills the same map and can also be called directly.
 */
#include "Runtime/Misc/ComponentRequirement.h"

#include <algorithm>
#include <map>

#include "Runtime/BaseClasses/ClassRegistry.h"

namespace
{
std::map<int, std::vector<int>> gRequiredClassesByClass;
std::map<int, bool> gAllowsMultipleByClass;
bool gRequirementsFilled = false;

struct RequirementRow
{
    const char* className;
    const char* requiredName;
};

const RequirementRow kRequirementRows[] = {
    { "Renderer", "Transform" },
    { "MeshFilter", "Transform" },
    { "ParticleAnimator", "Transform" },
    { "EllipsoidParticleEmitter", "Transform" },
    { "WorldParticleCollider", "Transform" },
    { "ParticleSystem", "Transform" },
    { "ParticleSystemRenderer", "Transform" },
    { "Camera", "Transform" },
    { "Light", "Transform" },
    { "Rigidbody", "Transform" },
    { "GUIElement", "Transform" },
    { "AudioSource", "Transform" },
    { "AudioListener", "Transform" },
    { "AudioReverbZone", "Transform" },
    { "AudioLowPassFilter", "AudioBehaviour" },
    { "AudioEchoFilter", "AudioBehaviour" },
    { "AudioDistortionFilter", "AudioBehaviour" },
    { "AudioReverbFilter", "AudioBehaviour" },
    { "AudioHighPassFilter", "AudioBehaviour" },
    { "AudioChorusFilter", "AudioBehaviour" },
    { "TextMesh", "Transform" },
    { "Collider", "Transform" },
    { "Joint", "Rigidbody" },
    { "ConstantForce", "Rigidbody" },
    { "FlareLayer", "Camera" },
    { "GUILayer", "Camera" },
    { "Halo", "Transform" },
    { "Cloth", "Transform" },
    { "ClothRenderer", "InteractiveCloth" },
    { "SkinnedCloth", "SkinnedMeshRenderer" },
};

const char* const kMultipleAllowedClasses[] = {
    "HingeJoint", "FixedJoint", "CharacterJoint", "ConfigurableJoint", "AudioSource", "Skybox", "MonoBehaviour", "NetworkView",
};

void FillComponentRequirements()
{
    gRequirementsFilled = true;
    // Both maps start empty here, so requirements registered by other code must come after the
    // first query to be kept.
    gRequiredClassesByClass.clear();
    gAllowsMultipleByClass.clear();
    for (const RequirementRow& row : kRequirementRows)
        RegisterComponentRequirement(row.className, row.requiredName);
    for (const char* name : kMultipleAllowedClasses)
    {
        int classID = ClassRegistry::CStringToClassID(name);
        // Stored for the exact class only, unlike requirements: a class derived from a listed one
        // needs its own entry.
        if (classID != -1)
            gAllowsMultipleByClass[classID] = true;
    }
}

void FillOnFirstQuery()
{
    if (!gRequirementsFilled)
        FillComponentRequirements();
}
}

void RegisterComponentRequirement(const char* className, const char* requiredName)
{
    const int classID = ClassRegistry::CStringToClassID(className);
    const int requiredID = ClassRegistry::CStringToClassID(requiredName);
    if (classID == -1 || requiredID == -1)
        return;
    std::vector<int> derived;
    // Only the ids collected here receive the requirement, so the named class itself is covered
    // only by being among them.
    ClassRegistry::CollectDerivedClassIDs(classID, derived, 0);
    for (int id : derived)
    {
        std::vector<int>& required = gRequiredClassesByClass[id];
        // Keeps the vector sorted and free of duplicates: adding 5 to 3, 9 gives 3, 5, 9, and
        // adding 5 again changes nothing.
        auto position = std::lower_bound(required.begin(), required.end(), requiredID);
        if (position == required.end() || *position != requiredID)
            required.insert(position, requiredID);
    }
}

const std::vector<int>& FindRequiredComponents(int classID)
{
    FillOnFirstQuery();
    // Indexing stores an empty vector for an unlisted class, so there is always something to refer
    // to. Map elements do not move, so the reference outlives later insertions.
    return gRequiredClassesByClass[classID];
}

bool DoesComponentAllowMultiple(int classID)
{
    FillOnFirstQuery();
    // An id without an entry is stored as false, the default for a class not listed.
    return gAllowsMultipleByClass[classID];
}
