#include "Runtime/Scripting/CommonScriptingClasses.h"

#include <cstring>

#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"

namespace
{
const char kEngineNamespace[] = "TarnuEngine";

class CommonClassFiller
{
public:
    CommonClassFiller(ScriptingTypeCache& typeCache, ScriptingMethodCache& methodCache)
        : m_TypeCache(typeCache), m_MethodCache(methodCache) {}

    // An engine-interface class that must exist.
    ScriptingClass* Required(const char* name)
    {
        ScriptingClass* klass = m_TypeCache.FindClass(kEngineNamespace, name);
        if (klass == nullptr)
            ScriptingLog(kLogModeError, 0, "Unable to find type %s.%s", kEngineNamespace, name);
        return klass;
    }
    // An engine attribute class, reported by the engine-class lookup itself.
    ScriptingClass* Attribute(const char* name) { return FindEngineClass(name, false); }
    ScriptingClass* Optional(const char* name) { return m_TypeCache.FindClass(kEngineNamespace, name); }
    ScriptingClass* Core(const char* nameSpace, const char* name) { return m_TypeCache.FindClass(nameSpace, name); }
    ScriptingClass* GameCenter(const char* name)
    {
        MonoManager* manager = GetMonoManagerPtr();
        return manager != nullptr ? manager->FindClass("TarnuEngine.SocialPlatforms.GameCenter", name) : nullptr;
    }
    ScriptMethodHandle* Method(const char* className, const char* methodName, const char* nameSpace = kEngineNamespace)
    {
        ScriptMethodHandle* method = m_MethodCache.FindMethod(nameSpace, className, methodName, kLookupAnyMethod);
        if (method == nullptr)
            ScriptingLog(kLogModeError, 0, "Unable to find method %s in %s", methodName, className);
        return method;
    }
    ScriptMethodHandle* OptionalMethod(const char* className, const char* methodName, const char* nameSpace = kEngineNamespace)
    {
        return m_MethodCache.FindMethod(nameSpace, className, methodName, kLookupAnyMethod);
    }

private:
    ScriptingTypeCache& m_TypeCache;
    ScriptingMethodCache& m_MethodCache;
};
}

void FillCommonScriptingClasses(CommonScriptingClasses& t, ScriptingTypeCache& typeCache, ScriptingMethodCache& methodCache)
{
    CommonClassFiller f(typeCache, methodCache);
    t.monoBehaviour = f.Required("MonoBehaviour");
    t.component = f.Required("Component");
    t.scriptableObject = f.Required("ScriptableObject");
    t.vector2 = f.Required("Vector2");
    t.vector3 = f.Required("Vector3");
    t.vector4 = f.Required("Vector4");
    t.rect = f.Required("Rect");
    t.rectOffset = f.Required("RectOffset");
    t.quaternion = f.Required("Quaternion");
    t.matrix4x4 = f.Required("Matrix4x4");
    t.bounds = f.Required("Bounds");
    t.resolution = f.Required("Resolution");
    t.particle = f.Required("Particle");
    t.color = f.Required("Color");
    t.color32 = f.Required("Color32");
    t.raycastHit = f.Optional("RaycastHit");
    t.animationState = f.Optional("AnimationState");
    t.collider = f.Optional("Collider");
    t.camera = f.Required("Camera");
    t.renderTexture = f.Required("RenderTexture");
    t.layerMask = f.Required("LayerMask");
    t.waitForSeconds = f.Required("WaitForSeconds");
    t.waitForFixedUpdate = f.Required("WaitForFixedUpdate");
    t.waitForEndOfFrame = f.Required("WaitForEndOfFrame");
    t.characterInfo = f.Required("CharacterInfo");
    t.invokeFontTextureRebuildCallback = f.Method("Font", "InvokeFontTextureRebuildCallback_Internal");
    t.www = f.Optional("WWW");
    t.mesh = f.Optional("Mesh");
    t.coroutine = f.Required("Coroutine");
    t.collision = f.Optional("Collision");
    t.contactPoint = f.Optional("ContactPoint");
    t.controllerColliderHit = f.Optional("ControllerColliderHit");
    t.engineObject = f.Required("Object");
    t.event = f.Required("Event");
    t.serializeField = f.Required("SerializeField");
    t.serializePrivateVariables = f.Attribute("SerializePrivateVariables");
    t.hideInInspector = f.Attribute("HideInInspector");
    t.requiredComponents = f.Attribute("RequiredComponentsAttribute");
    t.rpc = f.Optional("RPC");
    t.hostData = f.Optional("HostData");
    t.bitStream = f.Optional("BitStream");
    t.networkPlayer = f.Optional("NetworkPlayer");
    t.networkViewID = f.Optional("NetworkViewID");
    t.networkMessageInfo = f.Optional("NetworkMessageInfo");
    t.guiStyle = f.Required("GUIStyle");
    t.animationCurve = f.Required("AnimationCurve");
    t.boneWeight = f.Required("BoneWeight");
    t.detailPrototype = f.Optional("DetailPrototype");
    t.treePrototype = f.Optional("TreePrototype");
    t.treeInstance = f.Optional("TreeInstance");
    t.splatPrototype = f.Optional("SplatPrototype");
    t.animationEvent = f.Required("AnimationEvent");
    t.assetBundleRequest = f.Required("AssetBundleRequest");
    t.asyncOperation = f.Required("AsyncOperation");
    t.assetBundleCreateRequest = f.Required("AssetBundleCreateRequest");
    t.cacheIndex = f.Required("CacheIndex");
    t.cachedFile = f.Optional("CachedFile");
    t.keyframe = f.Required("Keyframe");
    t.event2 = f.Required("Event");
    t.imageEffectOpaque = f.Optional("ImageEffectOpaque");
    t.imageEffectTransformsToLDR = f.Optional("ImageEffectTransformsToLDR");
    t.iEnumerator = f.Core("System.Collections", "IEnumerator");
    t.systemObject = f.Core("System", "Object");
    t.systemString = f.Core("System", "String");
    t.int32 = f.Core("System", "Int32");
    t.floatSingle = f.Core("System", "Single");
    t.floatDouble = f.Core("System", "Double");
    t.byte = f.Core("System", "Byte");
    t.uInt16 = f.Core("System", "UInt16");
    t.uInt32 = f.Core("System", "UInt32");
    t.int16 = f.Core("System", "Int16");
    t.multicastDelegate = f.Core("System", "MulticastDelegate");
    t.invokeMember = f.Method("SetupCoroutine", "InvokeMember");
    t.invokeStatic = f.Method("SetupCoroutine", "InvokeStatic");
    t.getRequiredComponents = f.Method("AttributeHelperEngine", "GetRequiredComponents");
    t.checkIsEditorScript = f.Method("AttributeHelperEngine", "CheckIsEditorScript");
    t.extractStackTrace = f.Method("StackTraceUtility", "ExtractStackTrace");
    t.extractStringFromExceptionInternal = f.Method("StackTraceUtility", "ExtractStringFromExceptionInternal");
    t.postprocessStacktrace = f.Method("StackTraceUtility", "PostprocessStacktrace");
    t.iEnumeratorMoveNext = f.Method("IEnumerator", "MoveNext", "System.Collections");
    t.iEnumeratorCurrent = f.OptionalMethod("IEnumerator", "get_Current", "System.Collections");
    t.iDisposableDispose = f.OptionalMethod("IDisposable", "Dispose", "System");
    t.beginGUI = f.Method("GUIUtility", "BeginGUI");
    t.endGUI = f.Method("GUIUtility", "EndGUI");
    t.callWindowDelegate = f.Method("GUI", "CallWindowDelegate");
    t.makeMasterEventCurrent = f.Method("Event", "Internal_MakeMasterEventCurrent");
    t.doSendMouseEvents = f.Method("SendMouseEvents", "DoSendMouseEvents");
    t.cullAllTerrains = f.OptionalMethod("Terrain", "CullAllTerrains");
    t.cullAllTerrainsShadowCaster = f.OptionalMethod("Terrain", "CullAllTerrainsShadowCaster");
    t.enumClass = mono_get_enum_class();
    t.callLogCallback = f.Method("Application", "CallLogCallback");
    t.floatSingleArray = mono_array_class_get(mono_get_single_class(), 1);
    t.gradient = f.Required("Gradient");
    t.gradientColorKey = f.Required("GradientColorKey");
    t.gradientAlphaKey = f.Required("GradientAlphaKey");
    t.proceduralPropertyDescription = f.Optional("ProceduralPropertyDescription");
    t.animatorStateInfo = f.Required("AnimatorStateInfo");
    t.animatorTransitionInfo = f.Required("AnimatorTransitionInfo");
    t.animationInfo = f.Required("AnimationInfo");
    t.gameCenterPlatform = f.GameCenter("GameCenterPlatform");
    t.gcAchievementData = f.GameCenter("GcAchievementData");
    t.gcAchievementDescriptionData = f.GameCenter("GcAchievementDescriptionData");
    t.gcScoreData = f.GameCenter("GcScoreData");
    t.gcUserProfileData = f.GameCenter("GcUserProfileData");
    t.webCamDevice = f.Optional("WebCamDevice");
    t.coroutineStepBatch = f.OptionalMethod("CoroutineDriver", "StepBatch");
}

void ClearCommonScriptingClasses(CommonScriptingClasses& table)
{
    std::memset(&table, 0, sizeof(table));
}
