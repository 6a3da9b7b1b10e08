#pragma once
// Registration of the internal calls of the engine interface's value types, time, logging,
// application, preferences and assets, one function per binding source (TarnuEngine<Group>.cpp),
// called from RegisterAllInternalCalls.

void RegisterTarnuEngineMathBindings();
void RegisterTarnuEngineTimeBindings();
void RegisterTarnuEngineRandomBindings();
void RegisterTarnuEngineDebugBindings();
void RegisterTarnuEngineApplicationBindings();
void RegisterTarnuEnginePlayerPrefsBindings();
void RegisterTarnuEngineTextAssetBindings();
void RegisterTarnuEngineTextureBindings();
void RegisterTarnuEngineMeshBindings();
void RegisterTarnuEngineDisplayBindings();
void RegisterTarnuEngineGraphicsBindings();
void RegisterTarnuEngineAsyncOperationBindings();
void RegisterTarnuEngineRectOffsetBindings();
void RegisterTarnuEngineGUIBindings();
void RegisterTarnuEngineGUILayoutUtilityBindings();
void RegisterTarnuEngineGUIStyleBindings();
void RegisterTarnuEngineGUIUtilityBindings();
void RegisterTarnuEngineEventBindings();
void RegisterTarnuEngineGradientBindings();
void RegisterTarnuEngineAnimationBindings();
void RegisterTarnuEngineAnimationCurveBindings();
void RegisterTarnuEngineAudioBindings();
void RegisterTarnuEngineGameCenterBindings();
void RegisterTarnuEngineWWWBindings();
void RegisterTarnuEngineInputBindings();
void RegisterTarnuEngineTouchScreenKeyboardBindings();
