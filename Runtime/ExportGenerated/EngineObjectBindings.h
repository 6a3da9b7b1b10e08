#pragma once
// Registration of the internal calls of the engine-object classes, one function per binding
// source (TarnuEngine<Class>.cpp), called from RegisterAllInternalCalls.

void RegisterTarnuEngineObjectBindings();
void RegisterTarnuEngineScriptableObjectBindings();
void RegisterTarnuEngineAssetBundleBindings();
void RegisterTarnuEngineComponentBindings();
void RegisterTarnuEngineGameObjectBindings();
void RegisterTarnuEngineBehaviourBindings();
void RegisterTarnuEngineMonoBehaviourBindings();
void RegisterTarnuEngineCoroutineBindings();
void RegisterTarnuEngineTransformBindings();
void RegisterTarnuEnginePhysicsBindings();
void RegisterTarnuEngineFontBindings();
void RegisterTarnuEngineGUILayerBindings();
void RegisterTarnuEngineRendererBindings();
void RegisterTarnuEngineCameraBindings();
void RegisterTarnuEngineLightBindings();
void RegisterTarnuEngineMaterialBindings();
