// The build's class list: every engine class with its class id, name, base and abstract flag.
// Class ids and names are part of the data format; the derivation matrix, the message tables and
// the awake buckets depend on the bases given here.
//
// Every class gives its object size, factory (abstract classes produce null) and class callbacks
// here. One factory template (ProduceObjectHelper) and each class's static InitializeClass,
// PostInitializeClass and CleanupClass stand for the per-class functions (InputManagerFactory,
// CreateAnimator, CreateRenderSettings, CreateLightmapSettings, InitializeAnimatorClass,
// InitAnimationClass, InitRenderSettingsClass, PostInitRenderSettingsClass, CleanupAnimatorClass,
// CleanupRenderSettingsClass), and a row's registration is its class's (RegisterAnimatorClass,
// RegisterAnimationClass, RegisterAnimationManagerClass, RegisterRenderTextureClass).

#include "Runtime/BaseClasses/ClassRegistry.h"

#include <array>
#include <cstddef>
#include <utility>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Animation/Animator.h"
#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Misc/Player/EngineHooks.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Camera/HaloManager.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/Filters/GUI/GUILayer.h"
#include "Runtime/Filters/GUI/GUITexture.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceArchive.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/PendingGlobalManager.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/PreloadData.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Streaming/AssetBundle.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/Network/MasterServer/MasterServerInterface.h"
#include "Runtime/NavMesh/NavMeshManager.h"
#include "Runtime/NavMesh/NavMeshSettings.h"
#include "Runtime/ParticleSystem/Legacy/EllipsoidParticleEmitter.h"
#include "Runtime/ParticleSystem/Legacy/ParticleAnimator.h"
#include "Runtime/ParticleSystem/Legacy/ParticleRenderer.h"
#include "Runtime/ParticleSystem/Legacy/WorldParticleCollider.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/BaseClasses/TagManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Transform/Transform.h"

namespace
{
struct NativeClass
{
    int classID;
    const char* name;
    int baseClassID;         // -1 for Object
    bool isAbstract;
    bool registersCallbacks; // false: registered only as the base of another class
    size_t objectSize;       // 0 while the class has no code
    ObjectFactory factory;
    ClassCallback initializeClass;
    ClassCallback postInitializeClass;
    ClassCallback cleanupClass;
};

// Abstract classes have a factory that produces nothing.
Object* ProduceAbstractObject(MemoryLabel, ObjectCreationMode) { return nullptr; }

// A global manager whose subsystem has not landed: loadable, without fields or work.
#define PENDING_GLOBAL_MANAGER(id, name) \
    { id, name, 6, false, true, sizeof(PendingGlobalManager<id>), ProduceObjectHelper<PendingGlobalManager<id>>, nullptr, nullptr, nullptr }

using Tarnu::Behaviour;
using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;

const NativeClass kNativeClasses[] = {
    { 0, "Object", -1, true, false, sizeof(Object), nullptr, nullptr, nullptr, nullptr },
    { 1, "GameObject", 18, false, true, sizeof(GameObject), ProduceObjectHelper<GameObject>, GameObject::InitializeClass, nullptr, GameObject::CleanupClass },
    { 2, "Component", 18, false, true, sizeof(Component), ProduceObjectHelper<Component>, nullptr, nullptr, nullptr },
    { 3, "LevelGameManager", 9, true, true, sizeof(LevelGameManager), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 4, "Transform", 2, false, true, sizeof(Transform), ProduceObjectHelper<Transform>, Transform::InitializeClass, nullptr, Transform::CleanupClass },
    { 5, "TimeManager", 6, false, true, sizeof(TimeManager), ProduceObjectHelper<TimeManager>, nullptr, nullptr, nullptr },
    { 6, "GlobalGameManager", 9, true, false, sizeof(GlobalGameManager), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 8, "Behaviour", 2, true, true, sizeof(Behaviour), ProduceAbstractObject, Behaviour::InitializeClass, nullptr, Behaviour::CleanupClass },
    { 9, "GameManager", 0, true, true, sizeof(GameManager), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 11, "AudioManager", 6, false, true, sizeof(AudioManager), ProduceObjectHelper<AudioManager>, nullptr, nullptr, nullptr },
    { 12, "ParticleAnimator", 2, false, true, sizeof(ParticleAnimator), ProduceObjectHelper<ParticleAnimator>, nullptr, nullptr, nullptr },
    { 13, "InputManager", 6, false, true, sizeof(InputManager), ProduceObjectHelper<InputManager>, InputManager::InitializeClass, nullptr, InputManager::CleanupClass },
    { 15, "EllipsoidParticleEmitter", 88, false, true, sizeof(EllipsoidParticleEmitter), ProduceObjectHelper<EllipsoidParticleEmitter>, nullptr, nullptr, nullptr },
    { 18, "EditorExtension", 0, false, true, sizeof(EditorExtension), ProduceObjectHelper<EditorExtension>, nullptr, nullptr, nullptr },
    { 20, "Camera", 8, false, true, sizeof(Camera), ProduceObjectHelper<Camera>, Camera::InitializeClass, nullptr, nullptr },
    { 21, "Material", 130, false, true, sizeof(Tarnu::Material), ProduceObjectHelper<Tarnu::Material>, nullptr, nullptr, nullptr },
    { 23, "MeshRenderer", 25, false, true, sizeof(MeshRenderer), ProduceObjectHelper<MeshRenderer>, MeshRenderer::InitializeClass, nullptr, nullptr },
    { 25, "Renderer", 2, true, true, sizeof(Renderer), ProduceAbstractObject, Renderer::InitializeClass, nullptr, Renderer::CleanupClass },
    { 26, "ParticleRenderer", 25, false, true, sizeof(ParticleRenderer), ProduceObjectHelper<ParticleRenderer>, nullptr, nullptr, nullptr },
    { 27, "Texture", 130, true, true, sizeof(Texture), ProduceAbstractObject, Texture::InitializeClass, nullptr, Texture::CleanupClass },
    { 28, "Texture2D", 27, false, true, sizeof(Texture2D), ProduceObjectHelper<Texture2D>, nullptr, nullptr, nullptr },
    // The scene registry lives from the class initialization to its clean-up.
    { 29, "SceneSettings", 3, false, true, sizeof(SceneSettings), ProduceObjectHelper<SceneSettings>, SceneSettings::InitializeClass, nullptr, SceneSettings::CleanupClass },
    { 30, "RenderManager", 6, false, true, sizeof(RenderManager), ProduceObjectHelper<RenderManager>, nullptr, nullptr, nullptr },
    { 33, "MeshFilter", 2, false, true, sizeof(MeshFilter), ProduceObjectHelper<MeshFilter>, MeshFilter::InitializeClass, nullptr, nullptr },
    { 43, "Mesh", 130, false, true, sizeof(Mesh), ProduceObjectHelper<Mesh>, nullptr, nullptr, nullptr },
    { 45, "Skybox", 8, false, true, sizeof(Skybox), ProduceObjectHelper<Skybox>, nullptr, nullptr, nullptr },
    { 47, "QualitySettings", 6, false, true, sizeof(QualitySettings), ProduceObjectHelper<QualitySettings>, nullptr, nullptr, nullptr },
    { 48, "Shader", 49, false, true, sizeof(Shader), ProduceObjectHelper<Shader>, nullptr, nullptr, nullptr },
    { 49, "TextAsset", 130, false, true, sizeof(TextAsset), ProduceObjectHelper<TextAsset>, nullptr, nullptr, nullptr },
    { 54, "Rigidbody", 2, false, true, sizeof(Rigidbody), ProduceObjectHelper<Rigidbody>, Rigidbody::InitializeClass, nullptr, nullptr },
    { 55, "PhysicsManager", 6, false, true, sizeof(PhysicsManager), ProduceObjectHelper<PhysicsManager>, PhysicsManager::InitializeClass, nullptr, PhysicsManager::CleanupClass },
    { 56, "Collider", 2, true, true, sizeof(Collider), ProduceAbstractObject, Collider::InitializeClass, nullptr, nullptr },
    { 65, "BoxCollider", 56, false, true, sizeof(BoxCollider), ProduceObjectHelper<BoxCollider>, nullptr, nullptr, nullptr },
    { 71, "AnimationManager", 6, false, true, sizeof(AnimationManager), ProduceObjectHelper<AnimationManager>, nullptr, nullptr, nullptr },
    { 74, "AnimationClip", 207, false, true, sizeof(AnimationClip), ProduceObjectHelper<AnimationClip>, AnimationClip::InitializeClass, nullptr, nullptr },
    // Registered so that scenes can hold it (the player data has none).
    { 76, "WorldParticleCollider", 2, false, true, sizeof(WorldParticleCollider), ProduceObjectHelper<WorldParticleCollider>, nullptr, nullptr, nullptr },
    { 78, "TagManager", 6, false, true, sizeof(TagManager), ProduceObjectHelper<TagManager>, nullptr, nullptr, nullptr },
    { 81, "AudioListener", 180, false, true, sizeof(AudioListener), ProduceObjectHelper<AudioListener>, AudioListener::InitializeClass, nullptr, nullptr },
    { 82, "AudioSource", 180, false, true, sizeof(AudioSource), ProduceObjectHelper<AudioSource>, AudioSource::InitializeClass, nullptr, nullptr },
    { 83, "AudioClip", 130, false, true, sizeof(AudioClip), ProduceObjectHelper<AudioClip>, nullptr, nullptr, nullptr },
    { 84, "RenderTexture", 27, false, true, sizeof(RenderTexture), ProduceObjectHelper<RenderTexture>, nullptr, nullptr, nullptr },
    { 88, "ParticleEmitter", 2, true, true, sizeof(ParticleEmitter), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 89, "Cubemap", 28, false, true, sizeof(Cubemap), ProduceObjectHelper<Cubemap>, nullptr, nullptr, nullptr },
    { 92, "GUILayer", 8, false, true, sizeof(GUILayer), ProduceObjectHelper<GUILayer>, GUILayer::InitializeClass, nullptr, GUILayer::CleanupClass },
    { 94, "ScriptMapper", 6, false, true, sizeof(ScriptMapper), ProduceObjectHelper<ScriptMapper>, nullptr, nullptr, nullptr },
    { 95, "Animator", 8, false, true, sizeof(Animator), ProduceObjectHelper<Animator>, Animator::InitializeClass, nullptr, Animator::CleanupClass },
    { 98, "DelayedCallManager", 6, false, true, sizeof(DelayedCallManager), ProduceObjectHelper<DelayedCallManager>, nullptr, nullptr, nullptr },
    { 104, "RenderSettings", 3, false, true, sizeof(RenderSettings), ProduceObjectHelper<RenderSettings>, RenderSettings::InitializeClass, RenderSettings::PostInitializeClass, RenderSettings::CleanupClass },
    { 108, "Light", 8, false, true, sizeof(Light), ProduceObjectHelper<Light>, Light::InitializeClass, nullptr, nullptr },
    { 111, "Animation", 8, false, true, sizeof(Animation), ProduceObjectHelper<Animation>, Animation::InitializeClass, nullptr, nullptr },
    { 114, "MonoBehaviour", 8, false, true, sizeof(MonoBehaviour), ProduceObjectHelper<MonoBehaviour>, MonoBehaviour::InitializeClass, nullptr, MonoBehaviour::CleanupClass },
    { 115, "MonoScript", 49, false, true, sizeof(MonoScript), ProduceObjectHelper<MonoScript>, nullptr, nullptr, nullptr },
    { 116, "MonoManager", 6, false, true, sizeof(MonoManager), ProduceObjectHelper<MonoManager>, nullptr, nullptr, nullptr },
    { 117, "Texture3D", 27, false, true, sizeof(Texture3D), ProduceObjectHelper<Texture3D>, nullptr, nullptr, nullptr },
    { 126, "NavMeshLayers", 6, false, true, sizeof(NavMeshLayers), ProduceObjectHelper<NavMeshLayers>, nullptr, nullptr, nullptr },
    { 127, "HaloManager", 3, false, true, sizeof(HaloManager), ProduceObjectHelper<HaloManager>, nullptr, nullptr, nullptr },
    { 128, "Font", 130, false, true, sizeof(Font), ProduceObjectHelper<Font>, Font::InitializeClass, nullptr, Font::CleanupClass },
    { 129, "PlayerSettings", 6, false, true, sizeof(PlayerSettings), ProduceObjectHelper<PlayerSettings>, PlayerSettings::InitializeClass, PlayerSettings::PostInitializeClass, nullptr },
    { 130, "NamedObject", 18, true, true, sizeof(NamedObject), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 131, "GUITexture", 133, false, true, sizeof(GUITexture), ProduceObjectHelper<GUITexture>, nullptr, nullptr, GUITexture::CleanupClass },
    { 133, "GUIElement", 8, true, false, sizeof(GUIElement), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 137, "SkinnedMeshRenderer", 25, false, true, sizeof(SkinnedMeshRenderer), ProduceObjectHelper<SkinnedMeshRenderer>, SkinnedMeshRenderer::InitializeClass, nullptr, SkinnedMeshRenderer::CleanupClass },
    { 141, "BuildSettings", 6, false, true, sizeof(BuildSettings), ProduceObjectHelper<BuildSettings>, nullptr, nullptr, nullptr },
    { 142, "AssetBundle", 130, false, true, sizeof(AssetBundle), ProduceObjectHelper<AssetBundle>, nullptr, nullptr, nullptr },
    { 147, "ResourceManager", 6, false, true, sizeof(ResourceManager), ProduceObjectHelper<ResourceManager>, nullptr, nullptr, nullptr },
    { 150, "PreloadData", 130, false, true, sizeof(PreloadData), ProduceObjectHelper<PreloadData>, nullptr, nullptr, nullptr },
    { 155, "MasterServerInterface", 6, false, true, sizeof(MasterServerInterface), ProduceObjectHelper<MasterServerInterface>, nullptr, nullptr, nullptr },
    { 157, "LightmapSettings", 3, false, true, sizeof(LightmapSettings), ProduceObjectHelper<LightmapSettings>, nullptr, nullptr, nullptr },
    { 180, "AudioBehaviour", 8, true, true, sizeof(AudioBehaviour), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 184, "SubstanceArchive", 130, false, true, sizeof(SubstanceArchive), ProduceObjectHelper<SubstanceArchive>, nullptr, nullptr, nullptr },
    { 185, "ProceduralMaterial", 21, false, true, sizeof(ProceduralMaterial), ProduceObjectHelper<ProceduralMaterial>, ProceduralMaterial::InitializeClass, nullptr, ProceduralMaterial::CleanupClass },
    { 186, "ProceduralTexture", 27, false, true, sizeof(ProceduralTexture), ProduceObjectHelper<ProceduralTexture>, nullptr, nullptr, nullptr },
    { 196, "NavMeshSettings", 3, false, true, sizeof(NavMeshSettings), ProduceObjectHelper<NavMeshSettings>, CreateNavMeshManager, nullptr, DestroyNavMeshManager },
    { 198, "ParticleSystem", 2, false, true, sizeof(ParticleSystem), ProduceObjectHelper<ParticleSystem>, ParticleSystem::InitializeClass, nullptr, ParticleSystem::CleanupClass },
    { 199, "ParticleSystemRenderer", 25, false, true, sizeof(ParticleSystemRenderer), ProduceObjectHelper<ParticleSystemRenderer>, nullptr, nullptr, nullptr },
    { 205, "LODGroup", 2, false, true, sizeof(LODGroup), ProduceObjectHelper<LODGroup>, LODGroup::InitializeClass, nullptr, LODGroup::CleanupClass },
    { 207, "Motion", 130, true, true, sizeof(Motion), ProduceAbstractObject, nullptr, nullptr, nullptr },
};
#undef PENDING_GLOBAL_MANAGER

constexpr size_t kNativeClassCount = sizeof(kNativeClasses) / sizeof(kNativeClasses[0]);
static_assert(kNativeClassCount == 77, "the build registers 77 classes");

const NativeClass* FindNativeClass(int classID)
{
    for (const NativeClass& entry : kNativeClasses)
    {
        if (entry.classID == classID)
            return &entry;
    }
    return nullptr;
}

// Registers the class, first registering its base on demand (each class once).
void RegisterNativeClass(const NativeClass& entry)
{
    if (ClassRegistry::Find(entry.classID) != nullptr)
        return;
    if (entry.baseClassID >= 0 && ClassRegistry::Find(entry.baseClassID) == nullptr)
    {
        if (const NativeClass* base = FindNativeClass(entry.baseClassID))
            RegisterNativeClass(*base);
    }
    ClassRegistry::Add(entry.classID, entry.baseClassID, entry.name, entry.objectSize, entry.factory, entry.isAbstract);
}

template<size_t Index>
void RegisterNativeClassAt()
{
    RegisterNativeClass(kNativeClasses[Index]);
}

template<size_t... Indices>
constexpr std::array<ClassCallback, sizeof...(Indices)> MakeRegisterCallbacks(std::index_sequence<Indices...>)
{
    return { { &RegisterNativeClassAt<Indices>... } };
}

constexpr auto kRegisterCallbacks = MakeRegisterCallbacks(std::make_index_sequence<kNativeClassCount>());
}

void RegisterAllNativeClasses()
{
    InstallEngineHooks();
    SetMaximumClassID(kMaximumNativeClassID);
    for (size_t i = 0; i < kNativeClassCount; ++i)
    {
        const NativeClass& entry = kNativeClasses[i];
        if (entry.registersCallbacks)
            RegisterClassCallbacks(entry.classID, kRegisterCallbacks[i], entry.initializeClass, entry.postInitializeClass, entry.cleanupClass);
    }
}
