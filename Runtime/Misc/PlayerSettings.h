#pragma once
// PlayerSettings: the product-level settings of the build (names, default cursor, screen sizes and
// orientations, rendering path and colour space, display buffers, run-in-background, statistics
// and log switches). Its serialized form also carries settings of other target platforms, which
// are read and kept without being used.

#include <cstdint>
#include <string>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"

// Five aspect-ratio switches, serialized as "AspectRatios".
struct AspectRatios
{
    bool ratio4x3 = true;
    bool ratio5x4 = true;
    bool ratio16x10 = true;
    bool ratio16x9 = true;
    bool others = true;

    static const char* GetTypeString() { return "AspectRatios"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

class PlayerSettings : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_PlayerSettings;

    PlayerSettings(MemoryLabel label, ObjectCreationMode mode);

    // Orientation 0 portrait, 1 portrait upside down, 2 landscape right, 3 landscape left; any
    // other value logs "orientation out of range" and is not allowed.
    bool IsOrientationAllowed(int orientation) const;
    // The four autorotation flags as the screen manager's mask: portrait 1, upside down 2,
    // landscape left 4, landscape right 8.
    int GetAllowedOrientationMask() const;
    // The screen manager's requested orientation from defaultScreenOrientation: 0 -> 1, 1 -> 2,
    // 2 -> 4, 3 -> 3, 4 -> 5 (automatic rotation), anything else 0.
    int GetRequestedScreenOrientation() const;
    // m_ActiveColorSpace when the graphics device renders linear, else gamma.
    int ChooseColorSpace() const;

    // Clamps the rendering path to 0..2 and the colour space to 0..1.
    void CheckConsistency() override;
    // Decides the engine's active colour space once.
    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // Type-tree version 2.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Class callbacks: the accepted old field names (initialise) and the default cursor (post-initialise).
    static void InitializeClass();
    static void PostInitializeClass();

    // The serialized fields, in serialized order.
    bool androidProfiler;
    int defaultScreenOrientation;
    int targetDevice;
    int targetGlesGraphics;
    int targetResolution;         // a stored 2 reads as 0, a stored 1 as 6
    int accelerometerFrequency;
    std::string companyName;
    std::string productName;
    PPtr<Object> defaultCursor;   // a Texture2D
    Vector2f cursorHotspot;
    int defaultScreenWidth;
    int defaultScreenHeight;
    int defaultScreenWidthWeb;
    int defaultScreenHeightWeb;
    int m_RenderingPath;
    int m_ActiveColorSpace;
    bool m_MTRendering;
    bool m_UseDX11;
    int iosShowActivityIndicatorOnLoading;
    int androidShowActivityIndicatorOnLoading;
    int displayResolutionDialog;
    bool allowedAutorotateToPortrait;
    bool allowedAutorotateToPortraitUpsideDown;
    bool allowedAutorotateToLandscapeRight;
    bool allowedAutorotateToLandscapeLeft;
    bool useOSAutorotation;
    bool use32BitDisplayBuffer;
    bool use24BitDepthBuffer;
    bool defaultIsFullScreen;
    bool runInBackground;
    bool captureSingleScreen;
    bool overrideIPodMusic;
    bool enableHWStatistics;
    bool usePlayerLog;
    bool stripPhysics;
    bool resizableWindow;
    bool unusedFlag;
    bool xboxSkinOnGPU;
    bool xboxEnableAvatar;
    bool xboxEnableKinect;
    bool xboxEnableKinectAutoTracking;
    bool xboxEnableFitness;
    int macFullscreenMode;
    uint32_t xboxSpeechDB;
    bool xboxEnableHeadOrientation;
    int wiiHio2Usage;
    int wiiLoadingScreenRectPlacement;
    ColorRGBAf wiiLoadingScreenBackground;
    int wiiLoadingScreenPeriod;
    std::string wiiLoadingScreenFileName;
    Rectf wiiLoadingScreenRect;
    AspectRatios m_SupportedAspectRatios;
    std::string iPhoneBundleIdentifier;
};

// The manager in ManagerTable slot 0.
PlayerSettings& GetPlayerSettings();
PlayerSettings* PlayerSettingsInstance();
