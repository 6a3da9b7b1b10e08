/*
 * Stores, checks and hands out the product-wide settings. One Transfer template describes the
 * serialized layout, and the write, read, remap and type-tree entry points all run through it, so
 * a change there affects all four. CheckConsistency brings two fields into range, and
 * PostLoadAwake publishes the colour space to the registry in PlayerRegistries, where the first
 * decision stands. The cursor takes a separate path: PostInitializeClass resolves it and passes it
 * to a settings hook.
 */
#include "Runtime/Misc/PlayerSettings.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/SettingsHooks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const TransferMetaFlags kCursorHotspotFlag = 0x200000;
}

template<class TransferFunction>
void AspectRatios::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(ratio4x3, "4:3");
    transfer.Transfer(ratio5x4, "5:4");
    transfer.Transfer(ratio16x10, "16:10");
    transfer.Transfer(ratio16x9, "16:9");
    transfer.Transfer(others, "Others");
    transfer.Align();
}

// These values stand until a read replaces them. The scalar members have no initialiser in the
// class, so one added there without an entry here would hold an indeterminate value. The strings
// not listed start empty, and m_SupportedAspectRatios starts with its five switches on.
PlayerSettings::PlayerSettings(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), androidProfiler(false), defaultScreenOrientation(0), targetDevice(2), targetGlesGraphics(1),
      targetResolution(0), accelerometerFrequency(60), defaultScreenWidth(1024), defaultScreenHeight(768), defaultScreenWidthWeb(960),
      defaultScreenHeightWeb(600), m_RenderingPath(1), m_ActiveColorSpace(0), m_MTRendering(true), m_UseDX11(false),
      iosShowActivityIndicatorOnLoading(-1), androidShowActivityIndicatorOnLoading(-1), displayResolutionDialog(1),
      allowedAutorotateToPortrait(true), allowedAutorotateToPortraitUpsideDown(true), allowedAutorotateToLandscapeRight(true),
      allowedAutorotateToLandscapeLeft(true), useOSAutorotation(true), use32BitDisplayBuffer(true), use24BitDepthBuffer(false),
      defaultIsFullScreen(false), runInBackground(false), captureSingleScreen(false), overrideIPodMusic(false), enableHWStatistics(true),
      usePlayerLog(true), stripPhysics(false), resizableWindow(false), unusedFlag(false), xboxSkinOnGPU(true), xboxEnableAvatar(false),
      xboxEnableKinect(false), xboxEnableKinectAutoTracking(false), xboxEnableFitness(false), macFullscreenMode(2), xboxSpeechDB(0),
      xboxEnableHeadOrientation(false), wiiHio2Usage(-1), wiiLoadingScreenRectPlacement(0), wiiLoadingScreenBackground(1, 1, 1, 1),
      wiiLoadingScreenPeriod(1000), iPhoneBundleIdentifier("com.Company.ProductName")
{
}

bool PlayerSettings::IsOrientationAllowed(int orientation) const
{
    switch (orientation)
    {
    case 0: return allowedAutorotateToPortrait;
    case 1: return allowedAutorotateToPortraitUpsideDown;
    case 2: return allowedAutorotateToLandscapeRight;
    case 3: return allowedAutorotateToLandscapeLeft;
    default:
        LogErrorString("orientation out of range");
        return false;
    }
}

// The bits do not follow the numbering of IsOrientationAllowed: landscape right is orientation 2
// but bit 8, and landscape left is 3 but bit 4, so shifting 1 by the orientation would swap them.
// With portrait and landscape right allowed the result is 1 | 8 = 9; with all four it is 15, and
// with none 0.
int PlayerSettings::GetAllowedOrientationMask() const
{
    return (allowedAutorotateToPortrait ? 1 : 0) | (allowedAutorotateToPortraitUpsideDown ? 2 : 0)
        | (allowedAutorotateToLandscapeLeft ? 4 : 0) | (allowedAutorotateToLandscapeRight ? 8 : 0);
}

int PlayerSettings::GetRequestedScreenOrientation() const
{
    static const int kRequested[] = { 1, 2, 4, 3, 5 };
    // The table has five entries, so the range test must come before the lookup; a stored 5 or -1
    // returns 0 here.
    if (defaultScreenOrientation < 0 || defaultScreenOrientation > 4)
        return 0;
    return kRequested[defaultScreenOrientation];
}

int PlayerSettings::ChooseColorSpace() const
{
    bool (*supportsLinear)() = GetSettingsHooks().supportsLinearRendering;
    // The null test comes first, so a missing hook counts as no linear support. With
    // m_ActiveColorSpace at 1, a hook that returns false still yields 0, gamma; the stored field
    // is left as it was.
    return supportsLinear != nullptr && supportsLinear() ? m_ActiveColorSpace : kGammaColorSpace;
}

void PlayerSettings::CheckConsistency()
{
    m_RenderingPath = m_RenderingPath < 0 ? 0 : (m_RenderingPath > 2 ? 2 : m_RenderingPath);
    // The lower bound matters to PostLoadAwake: a colour space left at -1 equals
    // kUninitializedColorSpace, and publishing it would leave the registry undecided.
    m_ActiveColorSpace = m_ActiveColorSpace < 0 ? 0 : (m_ActiveColorSpace > 1 ? 1 : m_ActiveColorSpace);
}

void PlayerSettings::PostLoadAwake(int)
{
    // Once the registry holds 0 or 1, a later load leaves it alone, even if its own
    // m_ActiveColorSpace differs.
    if (ActiveColorSpace() == kUninitializedColorSpace)
        SetActiveColorSpace(ChooseColorSpace());
}

// The calls below fix the order of the stored data, base part first, so moving, inserting or
// dropping one changes the format for existing files.
template<class TransferFunction>
void PlayerSettings::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(androidProfiler, "AndroidProfiler");
    transfer.Align();
    transfer.Transfer(defaultScreenOrientation, "defaultScreenOrientation");
    transfer.Transfer(targetDevice, "targetDevice");
    transfer.Transfer(targetGlesGraphics, "targetGlesGraphics");
    transfer.Transfer(targetResolution, "targetResolution");
    // Done only while reading, once the stored value has arrived. The results 0 and 6 match
    // neither test, so a value that was converted, written and read again stays the same.
    if (transfer.IsReading())
    {
        // Older resolution choices renumbered.
        if (targetResolution == 2)
            targetResolution = 0;
        else if (targetResolution == 1)
            targetResolution = 6;
    }
    transfer.Transfer(accelerometerFrequency, "accelerometerFrequency");
    transfer.Align();
    transfer.Transfer(companyName, "companyName", kAlignBytesFlag);
    transfer.Transfer(productName, "productName", kAlignBytesFlag);
    // The member is a PPtr<Object>, so the narrower type name has to be given by hand; the
    // object's class is checked later, in PostInitializeClass.
    transfer.TransferWithTypeString(defaultCursor, "defaultCursor", "PPtr<Texture2D>");
    transfer.Transfer(cursorHotspot, "cursorHotspot", kCursorHotspotFlag);
    transfer.Transfer(defaultScreenWidth, "defaultScreenWidth");
    transfer.Transfer(defaultScreenHeight, "defaultScreenHeight");
    transfer.Transfer(defaultScreenWidthWeb, "defaultScreenWidthWeb");
    transfer.Transfer(defaultScreenHeightWeb, "defaultScreenHeightWeb");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_ActiveColorSpace, "m_ActiveColorSpace");
    transfer.Transfer(m_MTRendering, "m_MTRendering");
    transfer.Transfer(m_UseDX11, "m_UseDX11");
    transfer.Align();
    transfer.Transfer(iosShowActivityIndicatorOnLoading, "iosShowActivityIndicatorOnLoading");
    transfer.Transfer(androidShowActivityIndicatorOnLoading, "androidShowActivityIndicatorOnLoading");
    transfer.Transfer(displayResolutionDialog, "displayResolutionDialog");
    transfer.Transfer(allowedAutorotateToPortrait, "allowedAutorotateToPortrait");
    transfer.Transfer(allowedAutorotateToPortraitUpsideDown, "allowedAutorotateToPortraitUpsideDown");
    transfer.Transfer(allowedAutorotateToLandscapeRight, "allowedAutorotateToLandscapeRight");
    transfer.Transfer(allowedAutorotateToLandscapeLeft, "allowedAutorotateToLandscapeLeft");
    transfer.Transfer(useOSAutorotation, "useOSAutorotation");
    transfer.Transfer(use32BitDisplayBuffer, "use32BitDisplayBuffer");
    transfer.Transfer(use24BitDepthBuffer, "use24BitDepthBuffer");
    transfer.Align();
    transfer.Transfer(defaultIsFullScreen, "defaultIsFullScreen");
    transfer.Transfer(runInBackground, "runInBackground");
    transfer.Transfer(captureSingleScreen, "captureSingleScreen");
    // The stored name has spaces and differs from the member's name, so renaming the member must
    // not touch this string.
    transfer.Transfer(overrideIPodMusic, "Override IPod Music");
    transfer.Transfer(enableHWStatistics, "enableHWStatistics");
    transfer.Transfer(usePlayerLog, "usePlayerLog");
    transfer.Transfer(stripPhysics, "stripPhysics");
    transfer.Transfer(resizableWindow, "resizableWindow");
    transfer.Transfer(unusedFlag, "unusedFlag");
    transfer.Transfer(xboxSkinOnGPU, "xboxSkinOnGPU");
    transfer.Transfer(xboxEnableAvatar, "xboxEnableAvatar");
    transfer.Transfer(xboxEnableKinect, "xboxEnableKinect");
    transfer.Transfer(xboxEnableKinectAutoTracking, "xboxEnableKinectAutoTracking");
    transfer.Transfer(xboxEnableFitness, "xboxEnableFitness");
    transfer.Align();
    transfer.Transfer(macFullscreenMode, "macFullscreenMode");
    transfer.TransferWithTypeString(xboxSpeechDB, "xboxSpeechDB", "UInt32");
    transfer.Transfer(xboxEnableHeadOrientation, "xboxEnableHeadOrientation");
    transfer.Align();
    transfer.Transfer(wiiHio2Usage, "wiiHio2Usage");
    transfer.Transfer(wiiLoadingScreenRectPlacement, "wiiLoadingScreenRectPlacement");
    transfer.Transfer(wiiLoadingScreenBackground, "wiiLoadingScreenBackground");
    transfer.Transfer(wiiLoadingScreenPeriod, "wiiLoadingScreenPeriod");
    transfer.Transfer(wiiLoadingScreenFileName, "wiiLoadingScreenFileName", kAlignBytesFlag);
    transfer.Transfer(wiiLoadingScreenRect, "wiiLoadingScreenRect");
    transfer.Transfer(m_SupportedAspectRatios, "m_SupportedAspectRatios");
    transfer.Transfer(iPhoneBundleIdentifier, "iPhoneBundleIdentifier", kAlignBytesFlag);
}

void PlayerSettings::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void PlayerSettings::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void PlayerSettings::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void PlayerSettings::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "PlayerSettings"); }

void PlayerSettings::InitializeClass()
{
    // "defaultWebScreenWidth" and "defaultWebScreenHeight" are read as the "...Web" fields.
    RegisterClassFieldRenameRules("PlayerSettings");
}

void PlayerSettings::PostInitializeClass()
{
    PlayerSettings* settings = PlayerSettingsInstance();
    void (*setCursor)(Object*, const Vector2f&) = GetSettingsHooks().setDefaultCursor;
    if (settings == nullptr || setCursor == nullptr)
        return;
    Object* texture = settings->defaultCursor.Resolve();
    // As far as its C++ type goes, defaultCursor can point to any Object, so the class is checked
    // here. Anything but a Texture2D is turned into null, and the hook is still called, with the
    // hotspot.
    if (texture != nullptr && texture->GetClassID() != ClassID_Texture2D)
        texture = nullptr;
    setCursor(texture, settings->cursorHotspot);
}

PlayerSettings* PlayerSettingsInstance()
{
    return static_cast<PlayerSettings*>(GetGameManager(ManagerContext_PlayerSettings));
}

PlayerSettings& GetPlayerSettings()
{
    // Needs a registered manager, since the pointer is dereferenced without a test; code that may
    // run earlier can test PlayerSettingsInstance for null, as PostInitializeClass does.
    return *PlayerSettingsInstance();
}
