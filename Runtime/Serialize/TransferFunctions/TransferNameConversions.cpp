#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"

#include <new>

#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

namespace
{
TransferNameConversions* gNameConversions = nullptr;
}

TransferNameConversions* GetTransferNameConversions()
{
    return gNameConversions;
}

void CreateTransferNameConversions()
{
    if (gNameConversions != nullptr)
        return;
    void* memory = LabeledAlloc(sizeof(TransferNameConversions), kMemManager, false, __FILE__, __LINE__);
    if (memory != nullptr)
        gNameConversions = new (memory) TransferNameConversions();
}

void DestroyTransferNameConversions()
{
    if (gNameConversions == nullptr)
        return;
    gNameConversions->~TransferNameConversions();
    LabeledFree(gNameConversions, kMemManager);
    gNameConversions = nullptr;
}

namespace
{
const char* const kNoRegistry = "Name conversion rule added before the registry was created";
}

void AddTypeRenameRule(const char* storedTypeName, const char* currentTypeName)
{
    ERROR_RETURN_VOID_IF(gNameConversions == nullptr, kNoRegistry);
    gNameConversions->m_TypeConversions.insert(std::make_pair(storedTypeName, currentTypeName));
}

void AddFieldRenameRule(const char* className, const char* oldFieldName, const char* currentFieldName)
{
    ERROR_RETURN_VOID_IF(gNameConversions == nullptr, kNoRegistry);
    gNameConversions->m_FieldRenames[std::make_pair(className, currentFieldName)].insert(oldFieldName);
}

const TransferNameConversions::OldFieldNames* GetAllowedOldFieldNames(const char* className, const char* currentFieldName)
{
    if (gNameConversions == nullptr)
        return nullptr;
    const TransferNameConversions::FieldRenames& renames = gNameConversions->m_FieldRenames;
    auto found = renames.find(std::make_pair(className, currentFieldName));
    return found != renames.end() ? &found->second : nullptr;
}

std::pair<TransferNameConversions::TypeConversions::const_iterator, TransferNameConversions::TypeConversions::const_iterator>
GetAllowedTypeConversions(const char* storedTypeName)
{
    static const TransferNameConversions::TypeConversions kNone;
    const TransferNameConversions::TypeConversions& conversions = gNameConversions ? gNameConversions->m_TypeConversions : kNone;
    return conversions.equal_range(storedTypeName);
}

void RegisterSerializedTypeNameConversions()
{
    static const char* const kConversions[][2] = {
        { "PPtr<TransformComponent>", "PPtr<Transform>" },
        { "PPtr<FileTexture>", "PPtr<Texture2D>" },
        { "PPtr<FileTexture>", "PPtr<Texture>" },
        { "PPtr<Animation>", "PPtr<AnimationClip>" },
        { "PPtr<GOComponent>", "PPtr<Component>" },
        { "PPtr<Script>", "PPtr<TextAsset>" },
        { "UniqueIdentifier", "GUID" },
        { "Vector3f", "Vector2f" },
        { "Vector3f", "Vector4f" },
        { "vector_set", "set" },
        { "vector_map", "map" },
        { "map", "vector" },
        { "set", "vector" },
        { "list", "vector" },
        { "deque", "vector" },
        { "dynamic_array", "vector" },
        { "TypelessData", "dynamic_array" },
        { "tricky_vector", "vector" },
        { "PPtr<DataTemplate>", "PPtr<Prefab>" },
        { "PPtr<EditorExtension>", "PPtr<Object>" },
        { "GUIStyle", "vector" },
        { "Generic Mono", "GUIStyle" },
        { "Generic Mono", "RectOffset" },
        { "Generic Mono", "GUIStyleState" },
        { "PPtr<$Texture2D>", "PPtr<Texture2D>" },
        { "PPtr<$Font>", "PPtr<Font>" },
        { "PPtr<AvatarBodyMask>", "PPtr<AvatarMask>" },
        { "AvatarSkeletonMaskElement", "TransformMaskElement" },
    };
    for (const auto& conversion : kConversions)
        AddTypeRenameRule(conversion[0], conversion[1]);
}

void RegisterClassFieldRenameRules(const char* className)
{
    // class, old field name, current field name
    static const char* const kFieldRenames[][3] = {
        { "Animation", "m_PlayFixedFrameRate", "m_AnimatePhysics" },
        // The old flag becomes the culling type: true is 1 (based on renderers), false 0 (always).
        { "Animation", "m_AnimateIfVisible", "m_CullingType" },
        { "AnimationClip", "m_UseCompression", "m_Compressed" },
        { "Camera", "is ortho graphic", "orthographic" },
        { "RenderSettings", "m_Ambient", "m_AmbientLight" },
        { "PhysicsManager", "m_BounceTreshold", "m_BounceThreshold" },
        { "SkinnedMeshRenderer", "m_LodMesh", "m_Mesh" },
        { "SkinnedMeshRenderer", "m_Animation", "m_DisableAnimationWhenOffscreen" },
        { "MeshFilter", "m_LodMesh", "m_Mesh" },
        { "PlayerSettings", "defaultWebScreenWidth", "defaultScreenWidthWeb" },
        { "PlayerSettings", "defaultWebScreenHeight", "defaultScreenHeightWeb" },
        { "GUISkin", "customStyles", "m_CustomStyles" },
    };
    for (const auto& rename : kFieldRenames)
    {
        if (std::strcmp(rename[0], className) == 0)
            AddFieldRenameRule(rename[0], rename[1], rename[2]);
    }
    if (std::strcmp(className, "MeshFilter") == 0)
        AddTypeRenameRule("PPtr<LodMesh>", "PPtr<Mesh>");
}

REGISTER_RUNTIME_INIT_CLEANUP(TransferNameConversions, &CreateTransferNameConversions, &DestroyTransferNameConversions);
