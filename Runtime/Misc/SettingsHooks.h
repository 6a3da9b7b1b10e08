#pragma once
// What the settings managers ask of subsystems built elsewhere (textures, LOD groups, the screen
// manager, player preferences, the graphics device, the cursor). Each subsystem fills its hooks
// when it starts; a hook left null means the subsystem is absent and its step is skipped (or, for
// a query, answered as stated below).

#include "Runtime/Math/Vector2.h"

class Object;

// The screen manager's view of the present resolution.
struct ScreenResolutionState
{
    int requestedWidth;    // -1: no request
    int requestedHeight;   // -1: no request
    int currentWidth;
    int currentHeight;
    bool fullScreen;
    int refreshRate;       // of the current resolution
};

struct SettingsHooks
{
    // Textures: anisotropic filtering mode (0 off, 1 per texture, 2 forced on) and the master mip
    // limit (re-uploading when reload is set and the value changed).
    void (*applyAnisotropicFilteringSetting)(int mode) = nullptr;
    void (*setTextureMipSkip)(int mipSkip, bool reload) = nullptr;
    // The LOD group manager; null while it does not exist.
    void (*setLODBias)(float bias) = nullptr;
    void (*setMaximumLODLevel)(int level) = nullptr;
    // The screen manager.
    bool (*getScreenResolution)(ScreenResolutionState& state) = nullptr;
    void (*queueResolutionChange)(int width, int height, bool fullScreen, int refreshRate) = nullptr;
    // Player preferences; absent: the default.
    int (*getPlayerPrefInt)(const char* key, int defaultValue) = nullptr;
    // The graphics device; absent: no linear rendering.
    bool (*supportsLinearRendering)() = nullptr;
    // The software cursor: its texture (an object of class Texture2D) and hot spot.
    void (*setDefaultCursor)(Object* texture, const Vector2f& hotspot) = nullptr;
};

SettingsHooks& GetSettingsHooks();
