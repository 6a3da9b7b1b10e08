#pragma once
// The back end's side of the managed runtime: calls by name into the managed GameCenterPlatform
// (from any thread: a thread other than the main one is attached for the call), the textures it
// hands over (the blank placeholder and decoded photos) and the GC-handle-held local player image.

#include "Classes/GameCenter/GameCenterService.h"
#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/Thread.h"

// Holds a completion thread attached to the managed runtime while it makes managed objects and
// calls (the main thread needs none). CanCall is false when no attachment slot was free.
class ScopedScriptingAttach
{
public:
    ScopedScriptingAttach();
    ~ScopedScriptingAttach();
    ScopedScriptingAttach(const ScopedScriptingAttach&) = delete;
    ScopedScriptingAttach& operator=(const ScopedScriptingAttach&) = delete;
    bool CanCall() const;

private:
    const ThreadHandle* m_Attached;
};

// TarnuEngine.SocialPlatforms.GameCenter.GameCenterPlatform, or null (logged) before the engine
// assembly is loaded.
ScriptingClass* GameCenterPlatformClass();
// The static method of that name with the arguments (null: none).
void CallGameCenterPlatform(const char* methodName, void** arguments);
// The instance method of that name (any parameter count) on the object, exceptions reported.
void CallManagedMethod(ScriptingObject* target, const char* methodName, void** arguments);

// A new blank 76 x 76 Texture2D of format 5 without mip maps, as its managed object.
ScriptingObject* NewGameCenterPlaceholderImage();
// A new Texture2D of the picture's size and format 5 holding its decoded pixels; the placeholder
// (and a logged error) when the picture does not decode.
ScriptingObject* TextureFromGameCenterImage(const GameCenterImage& image);
