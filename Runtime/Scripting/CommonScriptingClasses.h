#pragma once
// The engine's fixed set of managed classes and methods, looked up by name once after every
// assembly load and used by position afterwards. A lookup that failed leaves null: users test the
// entries they need.

#include "Runtime/Scripting/ScriptingTypes.h"

class ScriptingMethodCache;
class ScriptingTypeCache;

struct CommonScriptingClasses
{
    ScriptingClass* monoBehaviour;
    ScriptingClass* component;
    ScriptingClass* scriptableObject;
    ScriptingClass* vector2;
    ScriptingClass* vector3;
    ScriptingClass* vector4;
    ScriptingClass* rect;
    ScriptingClass* rectOffset;
    ScriptingClass* quaternion;
    ScriptingClass* matrix4x4;
    ScriptingClass* bounds;
    ScriptingClass* resolution;
    ScriptingClass* particle;
    ScriptingClass* color;
    ScriptingClass* color32;
    ScriptingClass* raycastHit;
    ScriptingClass* animationState;
    ScriptingClass* collider;
    ScriptingClass* camera;
    ScriptingClass* renderTexture;
    ScriptingClass* layerMask;
    ScriptingClass* waitForSeconds;
    ScriptingClass* waitForFixedUpdate;
    ScriptingClass* waitForEndOfFrame;
    ScriptingClass* characterInfo;
    ScriptMethodHandle* invokeFontTextureRebuildCallback;
    ScriptingClass* www;
    ScriptingClass* mesh;
    ScriptingClass* coroutine;
    ScriptingClass* collision;
    ScriptingClass* contactPoint;
    ScriptingClass* controllerColliderHit;
    ScriptingClass* engineObject;
    ScriptingClass* event;
    ScriptingClass* serializeField;
    ScriptingClass* serializePrivateVariables;
    ScriptingClass* hideInInspector;
    ScriptingClass* requiredComponents;
    ScriptingClass* rpc;
    ScriptingClass* hostData;
    ScriptingClass* bitStream;
    ScriptingClass* networkPlayer;
    ScriptingClass* networkViewID;
    ScriptingClass* networkMessageInfo;
    ScriptingClass* guiStyle;
    ScriptingClass* animationCurve;
    ScriptingClass* boneWeight;
    ScriptingClass* detailPrototype;
    ScriptingClass* treePrototype;
    ScriptingClass* treeInstance;
    ScriptingClass* splatPrototype;
    ScriptingClass* animationEvent;
    ScriptingClass* assetBundleRequest;
    ScriptingClass* asyncOperation;
    ScriptingClass* assetBundleCreateRequest;
    ScriptingClass* cacheIndex;
    ScriptingClass* cachedFile;
    ScriptingClass* keyframe;
    ScriptingClass* event2;
    ScriptingClass* imageEffectOpaque;
    ScriptingClass* imageEffectTransformsToLDR;
    ScriptingClass* iEnumerator;
    ScriptingClass* systemObject;
    ScriptingClass* systemString;
    ScriptingClass* int32;
    ScriptingClass* floatSingle;
    ScriptingClass* floatDouble;
    ScriptingClass* byte;
    ScriptingClass* uInt16;
    ScriptingClass* uInt32;
    ScriptingClass* int16;
    ScriptingClass* multicastDelegate;
    ScriptMethodHandle* invokeMember;
    ScriptMethodHandle* invokeStatic;
    ScriptMethodHandle* getRequiredComponents;
    ScriptMethodHandle* checkIsEditorScript;
    ScriptMethodHandle* extractStackTrace;
    ScriptMethodHandle* extractStringFromExceptionInternal;
    ScriptMethodHandle* postprocessStacktrace;
    ScriptMethodHandle* iEnumeratorMoveNext;
    ScriptMethodHandle* iEnumeratorCurrent;
    ScriptMethodHandle* iDisposableDispose;
    ScriptMethodHandle* beginGUI;
    ScriptMethodHandle* endGUI;
    ScriptMethodHandle* callWindowDelegate;
    ScriptMethodHandle* makeMasterEventCurrent;
    ScriptMethodHandle* doSendMouseEvents;
    ScriptMethodHandle* cullAllTerrains;
    ScriptMethodHandle* cullAllTerrainsShadowCaster;
    ScriptingClass* enumClass;
    ScriptMethodHandle* callLogCallback;
    ScriptingClass* floatSingleArray;
    ScriptingClass* gradient;
    ScriptingClass* gradientColorKey;
    ScriptingClass* gradientAlphaKey;
    ScriptingClass* proceduralPropertyDescription;
    ScriptingClass* animatorStateInfo;
    ScriptingClass* animatorTransitionInfo;
    ScriptingClass* animationInfo;
    ScriptingClass* gameCenterPlatform;
    ScriptingClass* gcAchievementData;
    ScriptingClass* gcAchievementDescriptionData;
    ScriptingClass* gcScoreData;
    ScriptingClass* gcUserProfileData;
    ScriptingClass* webCamDevice;
    // Steps a frame's due coroutines in one call (CoroutineBatch.h); absent from older engines.
    ScriptMethodHandle* coroutineStepBatch;
};

// Looks every entry up in its fixed order, logging the missing required ones.
void FillCommonScriptingClasses(CommonScriptingClasses& table, ScriptingTypeCache& typeCache, ScriptingMethodCache& methodCache);
// Sets every entry to null.
void ClearCommonScriptingClasses(CommonScriptingClasses& table);
