#pragma once
// The launch image shown from the start until the first level is loaded, with the loading
// indicator over it. The application's properties ("Info.cfg" in the bundle folder, "key = value"
// lines) give the orientations the splash supports ("UISupportedInterfaceOrientations", names
// separated by commas or blanks) and the indicator's style ("Tarnu_LoadingActivityIndicatorStyle",
// -1 or absent: no indicator). The image is "Default<suffix><scale suffix>.png" in the bundle
// folder; without that file nothing is drawn. Main thread only.

#include <memory>
#include <string>

class ActivityIndicator;

struct LaunchProperties
{
    bool listsOrientations = false;
    int orientationCount = 0;
    bool portrait = false, portraitUpsideDown = false, landscapeRight = false, landscapeLeft = false;
    int indicatorStyle = -1;
};

LaunchProperties ParseLaunchProperties(const std::string& text);
// The bundle's "Info.cfg"; the defaults when it is missing.
LaunchProperties ReadLaunchProperties(const std::string& bundleFolder);

// The launch image's file name for an orientation: on a pad "-Portrait" when a portrait
// orientation is listed and o is portrait, is not landscape, or no landscape is listed, else
// "-Landscape"; elsewhere "-568h" for a 568-point-high screen; "@2x" above scale 1.
std::string LaunchImageName(const LaunchProperties& properties, bool pad, int orientation, int screenHeightPoints, float scale);

// The device's splash view (a UIImageView there), drawn with GL here; its unloadImage and
// splashImageOrient are UnloadImage and m_ImageOrient.
class SplashScreen
{
public:
    // A screen of width x height pixels at a content scale.
    SplashScreen(std::string bundleFolder, int width, int height, float scale);
    ~SplashScreen();
    static SplashScreen* Instance();

    // Chooses and loads the launch image for the orientation; the old one is unloaded.
    void UpdateOrientation(const LaunchProperties& properties, bool pad, int orientation);
    void UnloadImage();
    bool HasImage() const { return m_ImageID != 0; }
    int ImageOrientation() const { return m_ImageOrient; }
    // Fills the bound framebuffer with the image (nothing without one); needs the graphics device.
    void Draw() const;

private:
    std::string m_Bundle;
    int m_Width, m_Height;
    float m_Scale;
    int m_ImageID = 0;
    int m_ImageOrient = 0;
};

class SplashScreenController
{
public:
    // Reads the bundle's properties, makes the splash for the screen and loads its image for the
    // orientation, and the indicator when a style of 0 or more is set.
    SplashScreenController(const std::string& bundleFolder, int width, int height, float scale, bool pad, int orientation);
    ~SplashScreenController();
    static SplashScreenController* Instance();

    bool ShouldAutorotate() const { return m_Properties.orientationCount > 1; }
    // The interface mask bits of the listed orientations (2, 4, 8 landscape right, 16 landscape left).
    int SupportedInterfaceOrientations() const;
    // The listed flag of an interface orientation (1 portrait, 2 upside down, 3 landscape right,
    // 4 landscape left); any other false.
    bool ShouldAutorotateToInterfaceOrientation(int interfaceOrientation) const;

    SplashScreen& Splash() { return *m_Splash; }
    // Draws the splash and the indicator into the bound framebuffer.
    void Draw() const;

private:
    LaunchProperties m_Properties;
    std::unique_ptr<SplashScreen> m_Splash;
    std::unique_ptr<ActivityIndicator> m_Indicator;
};
