/*
 * Reads the launch properties, picks and loads the matching launch image, and draws it with an
 * optional activity indicator on top. The controller parses the properties first, then creates the
 * splash and has it load an image through LaunchImageName and LoadLaunchImage. Later calls only
 * draw or answer orientation questions from the parsed flags. The splash and the controller each
 * register themselves in a global that their Instance method returns.
 */
#include "Classes/Shell/SplashScreen.h"

#include <cstdlib>
#include <sstream>

#include "Classes/Platform/KeyValueText.h"
#include "Classes/Shell/ActivityIndicator.h"
#include "Classes/Shell/LowerResBlit.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
// Non-owning pointers to the most recently constructed splash and controller.
SplashScreen* gSplash = nullptr;
SplashScreenController* gController = nullptr;

// Sets the flag of one named orientation and counts it; an unknown name changes nothing and
// returns false.
bool ListOrientation(LaunchProperties& properties, const std::string& name)
{
    bool* flag = name == "UIInterfaceOrientationPortrait" ? &properties.portrait
               : name == "UIInterfaceOrientationPortraitUpsideDown" ? &properties.portraitUpsideDown
               : name == "UIInterfaceOrientationLandscapeRight" ? &properties.landscapeRight
               : name == "UIInterfaceOrientationLandscapeLeft" ? &properties.landscapeLeft : nullptr;
    if (flag == nullptr)
        return false;
    *flag = true;
    ++properties.orientationCount;
    return true;
}

bool ParseIndicatorStyle(const std::string& value, int& style)
{
    char* end = nullptr;
    long parsed = std::strtol(value.c_str(), &end, 10);
    // The end check refuses trailing text such as "1x", and the empty check is needed because
    // strtol parses an empty string as 0 with nothing left over. A number too large for long comes
    // back as the largest long and fails the range check. The style is written only on success, so
    // a bad value keeps the previous one.
    if (value.empty() || *end != '\0' || parsed < -1 || parsed > 2)
        return false;
    style = static_cast<int>(parsed);
    return true;
}

Texture2D* LoadLaunchImage(const std::string& path)
{
    std::string bytes;
    // A missing image file is an accepted case and returns null without logging; only an
    // unreadable picture logs an error.
    if (!ReadTextFile(path, bytes))
        return nullptr;
    Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
    ERROR_RETURN_IF(texture == nullptr, "The launch image's texture could not be made", nullptr);
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    texture->SetHideFlags(13);
    if (!texture->InitImage(1, 1, kTexFormatARGB32, 0, 1) ||
        !LoadPNGIntoTexture(*texture, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
    {
        // The texture already has an instance ID here, so it is deleted as an object before
        // leaving.
        DeleteObject(texture);
        LogErrorString("The launch image " + path + " is not a readable PNG picture");
        return nullptr;
    }
    texture->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    texture->RebuildMipsAndUpload();
    return texture;
}
}

LaunchProperties ParseLaunchProperties(const std::string& text)
{
    LaunchProperties properties;
    // The callback returns whether it accepted the key and its value, so an unknown key, a bad
    // style or an unknown orientation name yields false.
    ParseKeyValueText(text, "Info.cfg", [&properties](const std::string& key, const std::string& value) {
        if (key == "Tarnu_LoadingActivityIndicatorStyle")
            return ParseIndicatorStyle(value, properties.indicatorStyle);
        if (key != "UISupportedInterfaceOrientations")
            return false;
        properties.listsOrientations = true;
        std::string names = value;
        // Commas become blanks so that the stream splits on both.
        for (char& c : names)
            if (c == ',')
                c = ' ';
        std::istringstream words(names);
        std::string name;
        bool known = true;
        // ListOrientation stands before && on purpose: the names after an unknown one are still
        // recorded, while the result stays false.
        while (words >> name)
            known = ListOrientation(properties, name) && known;
        return known;
    });
    return properties;
}

LaunchProperties ReadLaunchProperties(const std::string& bundleFolder)
{
    std::string text;
    return ReadTextFile(JoinPath(bundleFolder, "Info.cfg"), text) ? ParseLaunchProperties(text) : LaunchProperties();
}

std::string LaunchImageName(const LaunchProperties& properties, bool pad, int o, int screenHeightPoints, float scale)
{
    const char* suffix = "";
    if (pad)
    {
        bool portraitListed = properties.portrait || properties.portraitUpsideDown;
        bool landscapeListed = properties.landscapeLeft || properties.landscapeRight;
        // With both kinds listed, o of 3 or 4 gives landscape and anything else portrait. With
        // only portrait listed, o of 3 still gives portrait. With no portrait listed the result is
        // landscape whatever o is.
        bool portrait = portraitListed && (o == 1 || o == 2 || (o != 3 && o != 4) || !landscapeListed);
        suffix = portrait ? "-Portrait" : "-Landscape";
    }
    else if (screenHeightPoints == 568)
        suffix = "-568h";
    return std::string("Default") + suffix + (scale > 1.0f ? "@2x" : "") + ".png";
}

SplashScreen::SplashScreen(std::string bundleFolder, int width, int height, float scale)
    : m_Bundle(std::move(bundleFolder)), m_Width(width), m_Height(height), m_Scale(scale)
{
    gSplash = this;
}

SplashScreen::~SplashScreen()
{
    UnloadImage();
    // A newer splash may have taken the global over, so only its own registration is cleared.
    if (gSplash == this)
        gSplash = nullptr;
}

SplashScreen* SplashScreen::Instance()
{
    return gSplash;
}

void SplashScreen::UpdateOrientation(const LaunchProperties& properties, bool pad, int orientation)
{
    int heightPoints = static_cast<int>(static_cast<float>(m_Height) / m_Scale);
    std::string name = LaunchImageName(properties, pad, orientation, heightPoints, m_Scale);
    // The old image goes before the new one is read, so a failed load leaves no image and an ID of
    // 0.
    UnloadImage();
    Texture2D* image = LoadLaunchImage(JoinPath(m_Bundle, name));
    m_ImageID = image != nullptr ? image->GetInstanceID() : 0;
    m_ImageOrient = orientation;
}

void SplashScreen::UnloadImage()
{
    // The image is held by instance ID and looked up at each use, so an ID that resolves to
    // nothing is simply skipped.
    if (Texture2D* image = PPtr<Texture2D>(m_ImageID).Resolve())
        DeleteObject(image);
    m_ImageID = 0;
}

void SplashScreen::Draw() const
{
    if (Texture2D* image = PPtr<Texture2D>(m_ImageID).Resolve())
        FillFramebufferWithTexture(*image, static_cast<unsigned>(m_Width), static_cast<unsigned>(m_Height));
}

SplashScreenController::SplashScreenController(const std::string& bundleFolder, int width, int height, float scale, bool pad,
                                               int orientation)
    : m_Properties(ReadLaunchProperties(bundleFolder)), m_Splash(new SplashScreen(bundleFolder, width, height, scale))
{
    gController = this;
    m_Splash->UpdateOrientation(m_Properties, pad, orientation);
    // An indicator that already exists is left alone, and this controller then has none of its own
    // to draw or stop.
    if (m_Properties.indicatorStyle >= 0 && ActivityIndicator::Instance() == nullptr)
    {
        m_Indicator.reset(new ActivityIndicator(m_Properties.indicatorStyle, scale));
        m_Indicator->LayoutSubviews(width, height);
        m_Indicator->StartAnimating();
    }
}

SplashScreenController::~SplashScreenController()
{
    if (m_Indicator != nullptr)
        m_Indicator->StopAnimating();
    if (gController == this)
        gController = nullptr;
}

SplashScreenController* SplashScreenController::Instance()
{
    return gController;
}

int SplashScreenController::SupportedInterfaceOrientations() const
{
    // Each bit is 1 shifted left by the interface orientation: portrait (1) with landscape left
    // (4) gives 2 | 16 = 18.
    return (m_Properties.portrait ? 2 : 0) | (m_Properties.portraitUpsideDown ? 4 : 0) | (m_Properties.landscapeRight ? 8 : 0) |
           (m_Properties.landscapeLeft ? 16 : 0);
}

bool SplashScreenController::ShouldAutorotateToInterfaceOrientation(int interfaceOrientation) const
{
    switch (interfaceOrientation)
    {
        case 1: return m_Properties.portrait;
        case 2: return m_Properties.portraitUpsideDown;
        case 3: return m_Properties.landscapeRight;
        case 4: return m_Properties.landscapeLeft;
        default: return false;
    }
}

void SplashScreenController::Draw() const
{
    // The splash fills the framebuffer, so the indicator has to come after it to stay visible.
    m_Splash->Draw();
    if (m_Indicator != nullptr)
        m_Indicator->Draw();
}
