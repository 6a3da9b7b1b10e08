#pragma once
// The temporary native GUI content of a managed TarnuEngine.GUIContent: its text and tooltip borrowed from
// the managed strings (valid while the internal call runs) and its image's instance id. Each
// internal call fills a content of its own, so a re-entrant call never overwrites what an outer
// one draws.

#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/Scripting/ScriptingTypes.h"

// False (and nothing filled) for a null content.
bool TempGUIContentFromManaged(ScriptingObject* managed, GUIContent& content);
