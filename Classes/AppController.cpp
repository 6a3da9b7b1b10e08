/*
 * Takes the player from its command line to a process status. RunApplication stores the arguments
 * and builds an AppController, whose Start brings up the engine and whose Run polls events and
 * repaints until something ends the loop. The controller also serves as the engine's device
 * factory and loop hooks, so the engine calls back into it to open the display, present and keep
 * preferences. Event handlers mostly set flags and sizes, which the next Repaint acts on before it
 * runs the player loop. GL calls reach whatever context and framebuffer are current, so methods
 * that switch them restore the main ones.
 */
#include "Classes/AppController.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Input/MotionSensors.h"
#include "Classes/Input/ReplayFile.h"
#include "Classes/Input/SDLKeyCodes.h"
#include "Classes/Input/SDLTouchInput.h"
#include "Classes/Input/TouchInput.h"
#include "Classes/Platform/SystemInfo.h"
#include "Classes/PlatformServices.h"
#include "Classes/Shell/ApplicationLaunch.h"
#include "Classes/Shell/DisplayBindings.h"
#include "Classes/Shell/DisplayLink.h"
#include "Classes/Shell/DisplayManager.h"
#include "Classes/Shell/FrameCaptureList.h"
#include "Classes/Shell/SDLDisplayDriver.h"
#include "Classes/Shell/ScreenManagerIPhone.h"
#include "Classes/Shell/ShellSettings.h"
#include "Classes/Shell/SplashScreen.h"
#include "Classes/Shell/SurfacelessDisplayDriver.h"
#include "Classes/Web/HardwareStatistics.h"
#include "Classes/Web/URLConnectionPump.h"
#include "Classes/Shell/ViewOrientation.h"
#include "Classes/UI/Keyboard.h"
#include "Runtime/Audio/Kit/OutputDriver.h"
#include "Runtime/Camera/RenderManager.h"
#include "Classes/Preferences/PlayerPrefsValues.h"
#include "Runtime/ExportGenerated/RegistrationLists.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceFactory.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/SDLLibrary.h"
#include "Runtime/Misc/Player/LevelSwitching.h"
#include "Runtime/Misc/Player/PlayerLoop.h"
#include "Runtime/Misc/Player/Screenshot.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/Player/PlayerStartup.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Serialize/UnreadableDataFile.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/CommandLine.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;

// Written by the signal handler and read by Run, hence atomic.
std::atomic<bool> gTerminateSignaled{false};

// A handler may interrupt the program at any instruction, so it stores a flag and leaves printing
// and cleanup to Run.
void OnTerminateSignal(int)
{
    gTerminateSignaled.store(true);
}

void InstallTerminateSignalHandlers()
{
    // The empty initializer leaves sa_flags at 0. Without SA_RESTART, a blocking system call can
    // return early with EINTR when a signal arrives.
    struct sigaction action = {};
    action.sa_handler = OnTerminateSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

std::string AbsolutePath(const std::string& path)
{
    if (IsAbsolutePath(path))
        return path;
    // With a null buffer getcwd allocates the result, which is why it is freed below. If it fails,
    // the path is joined to an empty folder, and free accepts the null pointer.
    char* current = getcwd(nullptr, 0);
    std::string absolute = JoinPath(current != nullptr ? current : "", path);
    std::free(current);
    return absolute;
}

const char kUsage[] =
    "usage: tarnu [-data <folder>] [-batchmode | -offscreen <width>x<height>] [-frames <n>] [-replay <file>]\n"
    "             [-screenshot <n>[,<n>...]] [-automated] [--help]\n"
    "  -data <folder>        the data folder (default: Data beside the program)\n"
    "  -batchmode            no window, no drawing\n"
    "  -offscreen <w>x<h>    draw on an offscreen surface of that size instead of a window\n"
    "  -frames <n>           end after n frames\n"
    "  -replay <file>        play the timed touches, text and keys of a replay file\n"
    "  -screenshot <n>,...   write frames n,... (1 the first) as frame-<n>.png into the documents folder\n"
    "  -automated            an automated run (no questions to a person)\n"
    "Screenshots and other documents go to $XDG_DATA_HOME/tarnu/Documents.\n";

bool WantsHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-help")
            return true;
    return false;
}

// The window's title: the player settings' product name, once they are loaded.
std::string WindowTitle()
{
    PlayerSettings* settings = PlayerSettingsInstance();
    return settings != nullptr && !settings->productName.empty() ? settings->productName : "tarnu";
}

// The 1 it returns doubles as the process status, so a failing stage can report and return in one
// statement.
int FailStage(const char* message)
{
    PrintToConsole("%s\n", message);
    return 1;
}

// Without an input manager nothing can have asked to quit, so the answer is false.
bool QuitRequested()
{
    InputManager* input = InputManagerInstance();
    return input != nullptr && input->GetQuitRequested();
}

// The first level's line; the levels that scripts load later report themselves.
void ReportLoadedLevel()
{
    PrintToConsole("Level %d (%s) loaded\n", GetLoadedLevelIndex(), GetLoadedLevelName().c_str());
}

void PlayerCleanup()
{
    PlayerShutdown(true, true);
    PlayerReleaseStatics();
}

// The shell's state and the device factory over the main display.
class AppController : public GfxDeviceFactory, public PlayerLoopHooks
{
public:
    AppController(bool batchMode, FrameObserver* observer) : m_BatchMode(batchMode), m_Observer(observer) {}
    // The destructor's body runs before the members are destroyed, so the display manager shuts
    // down while the window and offscreen drivers it was given still exist.
    ~AppController() override { DisplayManager::Shutdown(); }

    int Start();
    int Run();

    GfxDevice* CreateGfxDevice(GfxDeviceRenderer api) override;
    void PresentFrame() override { PresentMainDisplay(); }
    void SetDisplayFrameInterval(int interval) override { m_DisplayLink.SetFrameInterval(interval); }
    void SavePlayerPrefs() override { GetPlayerPrefsValues().Save(); }
    int GetPlayerPrefInt(const char* key, int defaultValue) override { return GetPlayerPrefsValues().GetInt(key, defaultValue); }
    void SetPlayerPrefInt(const char* key, int value) override { GetPlayerPrefsValues().SetInt(key, value); }
    void PostHardwareStatsReport(const char* host) override { SendHardwareStatisticsTo(host); }
    // The leading :: selects the free function; without it this method would call itself without
    // end. The two overrides below rely on the same qualifier.
    void GetDisplaySystemExtent(const void* display, int& width, int& height) override
    {
        ::GetDisplaySystemExtent(display, width, height);
    }
    void SetDisplayRenderingResolution(const void* display, int width, int height) override
    {
        ::SetDisplayRenderingResolution(display, width, height);
    }
    void GetDisplayRenderingBuffers(const void* display, void*& color, void*& depth) override
    {
        ::GetDisplayRenderingBuffers(display, color, depth);
    }
    void HideOnScreenKeyboard() override { HideKeyboard(); }
    void ResetPlatformInput() override { ResetInput(); }

private:
    bool OpenMainDriver(int api);
    bool OpenMainSurface(int& width, int& height);
    void PresentMainDisplay();
    bool NeedsMainSurfaceRecreate() const;
    bool RecreateMainSurface();
    // The driver reported a reset of the main context: a new context, the main surface in it, and
    // every GPU object of the engine made again there. False when no new context could be had.
    bool RecoverLostContext();
    void BindMainFramebuffer();
    // Turns the main view to the screen manager's size; the frame's surface test rebuilds the
    // surface when the size changed.
    void RotateMainView();
    // The window was resized: the screen manager and the render manager take its new drawable
    // size, so that the next surface fills the window and touches map onto it.
    void FollowWindowSize();
    // One frame; false once the player has ended.
    bool Repaint();
    // A frame drawn, then shown to the observer; false when either ends the run.
    bool RepaintObserved();
    // The frame driver (the platform's PlayerRunFrame): a player loop unless paused.
    bool RunFrame();
    void PollEvents();
    void HandleEvent(const SDL_Event& event);
    // Touches closed for the frame about to run, the replay's events of that frame queued first.
    void UpdateSensorsAndInput();
    // A screen connected or disconnected: a window on it joins the displays, or leaves them.
    void ScreenConnected(int displayIndex);
    void ScreenDisconnected(int displayIndex);
    void ResignActive();
    void BecomeActive();
    // The launch image and the loading indicator, presented on the main display until the
    // first level is loaded.
    void ShowSplashScreen(const std::string& bundleFolder);
    void RemoveSplashScreen();

    bool m_BatchMode;
    FrameObserver* m_Observer;
    // m_Window stays null in a batch or offscreen run, and m_Offscreen is filled when an offscreen
    // size was asked for or the window did not open.
    std::unique_ptr<SDLDisplayDriver> m_Window;
    std::unique_ptr<SurfacelessDisplayDriver> m_Offscreen;
    std::vector<std::unique_ptr<SDLDisplayDriver>> m_ScreenWindows;
    // 1 for OpenGL ES 1.1 and 2 for 2.0, as the main driver was opened; windows on screens
    // connected later are opened with the same value.
    int m_API = 2;
    // Points at the display manager's main display and is not owned. It stays null in a batch run,
    // and several methods below test it to skip their GL work.
    DisplayConnection* m_MainDisplay = nullptr;
    ScreenManagerIPhone* m_ScreenManager = nullptr;
    std::unique_ptr<ViewOrientation> m_Orientation;
    std::unique_ptr<SplashScreenController> m_Splash;
    DisplayLink m_DisplayLink;
    SDLTouchInput m_Touches;
    std::unique_ptr<ReplayFile> m_Replay;
    FrameCaptureList m_Captures;
    bool m_EventsRunning = false;
    bool m_MultisampleSupported = false;
    bool m_MainSurfaceCreated = false;
    // False until the first level is loaded. Until then a surface rebuild draws no extra frame and
    // a rotation does not ask the device to finish its work.
    bool m_RunLoopPrepared = false;
    // True while RecreateMainSurface runs its extra frame, so that PresentMainDisplay holds that
    // frame back.
    bool m_Rerunning = false;
    // Forces a surface rebuild in the next Repaint even when all sizes and formats still agree.
    bool m_BoundsChanged = false;
    bool m_Paused = false;
    bool m_Terminate = false;
    bool m_Running = false;
    // A negative value means no limit.
    int m_FrameLimit = -1;
    // Counts player loops, including the unpresented one after a surface rebuild. It goes up after
    // the loop, so during a frame it is that frame's index from 0.
    int m_Frames = 0;
};

// Returns 0 when the player is up and 1 when a stage failed. A quit during the two frames drawn
// here is not a failure: m_Running becomes false, and Run skips its loop but still cleans up.
int AppController::Start()
{
    FinishLaunching();
    // A batch run has no listener: its audio mixes into the no-sound output, and no sound device
    // is asked for (nor its sound system's libraries loaded).
    if (m_BatchMode)
        AudioKit::SetDriverEnumerator([] { return AudioKit::DriverList(); });
    std::string dataFolder = AbsolutePath(GetDataPath());
    std::string bundleFolder = ParentPath(dataFolder);
    std::string managedFolder = JoinPath(dataFolder, "Managed");
    if (!InitializeScriptingRuntime({ managedFolder }, managedFolder))
        return FailStage("   mono intialization failed");
    if (!PlayerInitEngineNoGraphics(dataFolder, bundleFolder))
        return FailStage("   engine intialization failed");
    const char* frames = GetCommandLineOption("frames");
    m_FrameLimit = frames != nullptr ? std::atoi(frames) : -1;
    const char* screenshots = GetCommandLineOption("screenshot");
    if (screenshots != nullptr && !m_Captures.Parse(screenshots))
        return FailStage("   -screenshot wants frame numbers separated by commas");
    InstallTerminateSignalHandlers();
    ResetTouches();
    StartMotionSensors();
    if (const char* replay = GetCommandLineOption("replay"))
    {
        m_Replay.reset(new ReplayFile());
        if (!m_Replay->Load(replay))
            return FailStage("   replay file could not be read");
    }
    if (!m_BatchMode)
    {
        SDLTouchInput::DisableEventSynthesis();
        const SDLLibrary* sdl = GetSDLLibrary();
        // A missing SDL library or a failed initialization does not stop the start. The flag stays
        // false, and PollEvents then returns at once.
        m_EventsRunning = sdl != nullptr && sdl->InitSubSystem(SDL_INIT_EVENTS) == 0;
        // The screen manager and the orientation have to exist before InstallGfxDevice, because
        // CreateGfxDevice uses both without a null test.
        m_ScreenManager = new ScreenManagerIPhone();
        SetScreenManager(m_ScreenManager);
        m_Orientation.reset(new ViewOrientation(*m_ScreenManager, [this](int) { RotateMainView(); }));
        if (PlayerSettings* settings = PlayerSettingsInstance())
        {
            // Walks the four orientation bits 1, 2, 4 and 8 and sets each one explicitly. A mask
            // of 10, for example, allows 2 and 8 and refuses 1 and 4.
            for (int bit = 1; bit <= 8; bit <<= 1)
                m_ScreenManager->SetAutorotationAllowed(bit, (settings->GetAllowedOrientationMask() & bit) != 0);
            m_ScreenManager->SetRequestedOrientation(settings->GetRequestedScreenOrientation());
        }
        SetPlayerLoopHooks(this);
        if (!InstallGfxDevice(*this))
            return FailStage("   gfx device intialization failed");
    }
    if (!PlayerInitEngineGraphics())
        return FailStage("   gfx intialization failed");
    if (!m_BatchMode)
        ShowSplashScreen(bundleFolder);
    // A batch run opens no driver and so initializes no display manager, hence the test.
    if (DisplayManager* displays = DisplayManager::Instance())
        displays->UpdateDisplayListInTarnu();
    if (!PlayerLoadInitialData())
    {
        RemoveSplashScreen();
        PlayerCleanup();
        return FailStage("   first level could not be loaded");
    }
    ReportLoadedLevel();
    GetPlayerLoopHooks().BeginStatisticsTiming();
    MarkPlayerLoaded();
    // The batch test comes first so that GL is not queried where there is no context.
    m_MultisampleSupported = !m_BatchMode && DetectGLExtensions().multisample;
    m_RunLoopPrepared = true;
    RemoveSplashScreen();
    m_DisplayLink.SetFrameInterval(DisplayFrameIntervalForTarget(GetTargetFrameRate()));
    // The first two frames at once, before the display timer's first tick.
    m_Running = RepaintObserved() && RepaintObserved();
    return 0;
}

// The observer is asked after Repaint has succeeded. While the window is minimised Repaint
// succeeds without drawing, so the observer then sees the same frame count again.
bool AppController::RepaintObserved()
{
    return Repaint() && (m_Observer == nullptr || m_Observer->AfterFrame(m_Frames));
}

// The override is set or cleared before any driver opens because Mesa reads it while making a
// context. Clearing it matters when an OpenGL ES 1.1 attempt follows a 2.0 one in the same
// process. On success the display manager has been initialized with exactly one driver, the
// window's or the offscreen one.
bool AppController::OpenMainDriver(int api)
{
    // The device parses an OpenGL ES 2.0 version text; an OpenGL ES 1.1 context keeps Mesa's own.
    if (api == 2)
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    else
        unsetenv("MESA_GLES_VERSION_OVERRIDE");
    std::string error;
    unsigned width = kWindowWidth, height = kWindowHeight;
    const char* offscreen = GetCommandLineOption("offscreen");
    // A malformed size fails the attempt instead of falling back to 1024x768, which would draw at
    // a size nobody asked for.
    ERROR_RETURN_IF(offscreen != nullptr && !ParseOffscreenSize(offscreen, width, height),
                    std::string("-offscreen wants <width>x<height>, not ") + offscreen, false);
    if (offscreen == nullptr)
    {
        m_Window.reset(new SDLDisplayDriver());
        if (m_Window->Open(WindowTitle().c_str(), kWindowWidth, kWindowHeight, api, error))
            return DisplayManager::Initialize(*m_Window);
        LogString("No window (" + error + "): drawing offscreen");
        // The failed window is dropped so that later tests of m_Window see a run without one;
        // control then falls through to the offscreen driver.
        m_Window.reset();
    }
    m_Offscreen.reset(new SurfacelessDisplayDriver(width, height));
    if (!m_Offscreen->CreateContext(api, error))
    {
        LogErrorString("The OpenGL ES context was refused: " + error);
        m_Offscreen.reset();
        return false;
    }
    return DisplayManager::Initialize(*m_Offscreen);
}

// Builds the surface twice: first without a rendering size, to learn the system's extent, then at
// the size ChooseRenderSize derives from that extent. The chosen size goes back through the two
// references.
bool AppController::OpenMainSurface(int& width, int& height)
{
    PlayerSettings* settings = PlayerSettingsInstance();
    // Missing player settings count as 32-bit colour and 24-bit depth, the same defaults that
    // RecreateMainSurface uses.
    bool color32 = settings == nullptr || settings->use32BitDisplayBuffer;
    bool depth24 = settings == nullptr || settings->use24BitDepthBuffer;
    int target = settings != nullptr ? settings->targetResolution : 0;
    if (!m_MainDisplay->RecreateSurface(color32, depth24))
        return false;
    unsigned screenW = 0, screenH = 0;
    m_MainDisplay->GetSystemExtent(screenW, screenH);
    ChooseRenderSize(target, GetDeviceGeneration(), static_cast<int>(screenW), static_cast<int>(screenH), width, height);
    if (!m_MainDisplay->RecreateSurface(color32, depth24, GetDesiredMSAASamples(0), width, height))
        return false;
    m_MainDisplay->SetEngineSurface(true);
    BindMainFramebuffer();
    gGLES2.Viewport(0, 0, width, height);
    // RecreateMainSurface refuses to work before this is set.
    m_MainSurfaceCreated = true;
    return true;
}

// The OpenGL ES 1.1 renderer maps to 1 and any other to 2. A null result means that this renderer
// is not allowed or that its driver or surface could not be had. The steps run from driver to
// surface to sizes, since the screen manager, the orientation and the render manager all take the
// size that OpenMainSurface chose. A 1024x768 surface starts in landscape, and a square one counts
// as portrait.
GfxDevice* AppController::CreateGfxDevice(GfxDeviceRenderer renderer)
{
    int api = renderer == kGfxRendererOpenGLES ? 1 : 2;
    if (!IsGLESAPIAllowed(api) || !OpenMainDriver(api))
        return nullptr;
    m_API = api;
    m_MainDisplay = &DisplayManager::Instance()->MainDisplay();
    int width = 0, height = 0;
    if (!OpenMainSurface(width, height))
        return nullptr;
    m_ScreenManager->SetNativeSize(width, height);
    // The view starts in the shape of its surface, as the window system reports it.
    m_Orientation->TakeOrientationFromController(width > height ? kLandscapeLeft : kPortrait);
    if (m_Window != nullptr)
        m_ScreenManager->SetDisplayDPI(m_Window->GetDisplayDPI());
    GetRenderManager().SetWindowRect(Rectf(0, 0, static_cast<float>(width), static_cast<float>(height)));
    return api == 1 ? CreateGfxDeviceGLES() : CreateGfxDeviceGLES20();
}

// Looks the framebuffer up at each call instead of keeping its id, so it stays right after the
// surface has been rebuilt. Without a main display it does nothing, which lets Repaint call it in
// a batch run too.
void AppController::BindMainFramebuffer()
{
    if (m_MainDisplay != nullptr)
        gGLES2.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(m_MainDisplay->Surface()));
}

void AppController::RotateMainView()
{
    if (m_MainDisplay == nullptr)
        return;
    // The device is asked to finish before the driver resizes beneath it, but not during start,
    // when the device may not be installed yet.
    if (m_RunLoopPrepared)
        CurrentGfxDevice().FinishAllWork();
    m_MainDisplay->Driver().Resize(static_cast<unsigned>(m_ScreenManager->GetWidth()), static_cast<unsigned>(m_ScreenManager->GetHeight()));
}

void AppController::FollowWindowSize()
{
    // Set before the early returns, so the surface is rebuilt even when no new size can be taken.
    m_BoundsChanged = true;
    if (m_Window == nullptr || m_ScreenManager == nullptr)
        return;
    unsigned width = 0, height = 0;
    m_Window->GetDrawableSize(width, height);
    // A size with a zero side is ignored and the previous one kept, since no surface could be
    // built from it.
    if (width == 0 || height == 0)
        return;
    m_ScreenManager->SetNativeSize(static_cast<int>(width), static_cast<int>(height));
    GetRenderManager().SetWindowRect(Rectf(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

// Reached through PresentFrame when the engine presents. Frames of a rebuild and of a paused
// player are dropped here, so the engine needs no knowledge of either state.
void AppController::PresentMainDisplay()
{
    if (!m_Rerunning && !m_Paused && m_MainDisplay != nullptr)
        m_MainDisplay->Present();
}

// Compares what the surface was built with against what the settings and the screen manager ask
// for now. After a rotation, for example, a 1024x768 surface meets a request for 768x1024 and has
// to be rebuilt.
bool AppController::NeedsMainSurfaceRecreate() const
{
    if (m_MainDisplay == nullptr)
        return false;
    PlayerSettings* settings = PlayerSettingsInstance();
    const RenderingSurface& surface = m_MainDisplay->Surface();
    ScreenManager* screen = ScreenManagerPointer();
    int requestedW = screen != nullptr ? screen->GetWidth() : 0;
    int requestedH = screen != nullptr ? screen->GetHeight() : 0;
    // The sample count is compared where multisampling is supported; elsewhere the wish might
    // never be met, and the mismatch would rebuild the surface at each frame.
    if ((settings != nullptr && (surface.use32bitColor != settings->use32BitDisplayBuffer ||
                                 surface.use24bitDepth != settings->use24BitDepthBuffer)) ||
        static_cast<int>(surface.targetW) != requestedW || static_cast<int>(surface.targetH) != requestedH ||
        (m_MultisampleSupported && surface.msaaSamples != GetDesiredMSAASamples(0)))
        return true;
    return m_BoundsChanged;
}

// The extra frame goes through RunFrame like any other, so it advances m_Frames and takes that
// frame's replay events. A Repaint that rebuilds the surface therefore moves the count by two.
bool AppController::RecreateMainSurface()
{
    if (!m_MainSurfaceCreated)
        return false;
    PlayerSettings* settings = PlayerSettingsInstance();
    ScreenManager& screen = GetScreenManager();
    bool built = m_MainDisplay->RecreateSurface(settings == nullptr || settings->use32BitDisplayBuffer,
                                                settings == nullptr || settings->use24BitDepthBuffer,
                                                GetDesiredMSAASamples(0), screen.GetWidth(), screen.GetHeight());
    if (m_RunLoopPrepared)
    {
        // The rebuilt surface gets a whole frame before it is shown; that frame is not presented.
        m_Rerunning = true;
        BindMainFramebuffer();
        RunFrame();
        CurrentGfxDevice().FinishAllWork();
        m_Rerunning = false;
    }
    return built;
}

bool AppController::RecoverLostContext()
{
    LogString("The OpenGL ES context was lost: its GPU objects are made again");
    // The shaders' programs go while the lost context is still current, not through the new one.
    ReleaseAllShaderGpuResources();
    if (!m_MainDisplay->RecoverLostContext())
        return false;
    // Framebuffer objects are not shared between contexts, so the binding has to be made again in
    // the new one.
    BindMainFramebuffer();
    CurrentGfxDevice().ReleaseContextResources();
    return true;
}

// Draws straight into the system framebuffer and swaps through the driver, since the engine
// presents nothing yet. The main framebuffer is bound again afterwards because the engine draws
// into that one.
void AppController::ShowSplashScreen(const std::string& bundleFolder)
{
    const RenderingSurface& surface = m_MainDisplay->Surface();
    const char* model = GetMachineName();
    // Tests the first four characters alone: "iPad3,1" counts as a pad and "iPhone5,1" does not. A
    // shorter name simply compares unequal.
    bool pad = model != nullptr && std::string(model).compare(0, 4, "iPad") == 0;
    m_Splash.reset(new SplashScreenController(bundleFolder, static_cast<int>(surface.systemW), static_cast<int>(surface.systemH),
                                              1.0f, pad, m_Orientation->GetCurrentOrientation()));
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, surface.systemFramebuffer);
    m_Splash->Draw();
    m_MainDisplay->Driver().SwapBuffers();
    BindMainFramebuffer();
}

void AppController::RemoveSplashScreen()
{
    m_Splash.reset();
}

// Preferences are saved on the way into the pause, so they do not wait for a return that may not
// come. With m_Paused set, Repaint draws nothing, while Run keeps polling events and can still see
// the window restored.
void AppController::ResignActive()
{
    PrintToConsole("-> applicationWillResignActive()\n");
    ChangePlayerPauseState(kPlayerPausedInBackground);
    GetPlayerLoopHooks().SavePlayerPrefs();
    m_Paused = true;
}

void AppController::BecomeActive()
{
    PrintToConsole("-> applicationDidBecomeActive()\n");
    // SDL also reports a window as restored when it leaves the maximised state. No pause came
    // before that, so the pause state and the preferences are left alone.
    if (m_Paused)
    {
        ChangePlayerPauseState(kPlayerRunning);
        GetPlayerLoopHooks().SavePlayerPrefs();
    }
    m_Paused = false;
}

// Run has already polled before this frame, so the queue is drained a second time here. Otherwise
// the replay's events would reach the game one frame late.
void AppController::UpdateSensorsAndInput()
{
    if (m_Replay != nullptr && m_EventsRunning)
    {
        m_Replay->PushEventsOfFrame(m_Frames);
        PollEvents();
    }
    UpdateTouchesEndOfFrame();
}

void AppController::PollEvents()
{
    if (!m_EventsRunning)
        return;
    // The view size is refreshed before the queue is read, so touches are mapped with the
    // display's current extent.
    if (m_MainDisplay != nullptr)
    {
        unsigned width = 0, height = 0;
        m_MainDisplay->GetSystemExtent(width, height);
        m_Touches.SetViewSize(Vector2f(static_cast<float>(width), static_cast<float>(height)));
    }
    // A batch run never loads SDL: it has no events.
    const SDLLibrary* sdl = GetLoadedSDLLibrary();
    SDL_Event event;
    while (sdl != nullptr && sdl->PollEvent(&event))
        HandleEvent(event);
}

// The on-screen keyboard sees an event first, then the touch input, and whichever handles it ends
// the search. Only what both leave reaches the chain below.
void AppController::HandleEvent(const SDL_Event& event)
{
    KeyboardDelegate* keyboard = KeyboardDelegate::InstancePointer();
    if ((keyboard != nullptr && keyboard->HandleEvent(event)) || m_Touches.HandleEvent(event))
        return;
    // Key presses are withheld from the game while the keyboard is active, but releases pass. A
    // key pressed before the keyboard opened is thus still released and does not stay down.
    if (event.type == SDL_QUIT)
        m_Terminate = true;
    else if (event.type == SDL_KEYUP || (event.type == SDL_KEYDOWN && (keyboard == nullptr || !keyboard->IsActive())))
        ApplyKeyEvent(event);
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        ResignActive();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED)
        BecomeActive();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        FollowWindowSize();
    else if (event.type == SDL_DISPLAYEVENT && event.display.event == SDL_DISPLAYEVENT_CONNECTED)
        ScreenConnected(static_cast<int>(event.display.display));
    else if (event.type == SDL_DISPLAYEVENT && event.display.event == SDL_DISPLAYEVENT_DISCONNECTED)
        ScreenDisconnected(static_cast<int>(event.display.display));
}

// The main context is made current again on both ways out, because the next frame's GL calls
// expect it and opening another window can change it.
void AppController::ScreenConnected(int displayIndex)
{
    m_Window->MakeCurrent();
    std::unique_ptr<SDLDisplayDriver> window(new SDLDisplayDriver());
    std::string error;
    if (!window->OpenOnDisplay(WindowTitle().c_str(), displayIndex, m_API, error))
    {
        LogErrorString("The connected screen gets no window: " + error);
        m_Window->MakeCurrent();
        return;
    }
    // The display manager gets a reference to the driver. Moving the unique_ptr into the vector
    // afterwards does not move the driver itself, so that reference stays valid.
    DisplayManager::Instance()->ScreenDidConnect(*window);
    m_ScreenWindows.push_back(std::move(window));
    m_Window->MakeCurrent();
}

void AppController::ScreenDisconnected(int displayIndex)
{
    for (size_t i = 0; i < m_ScreenWindows.size(); ++i)
    {
        if (m_ScreenWindows[i]->DisplayIndex() != displayIndex)
            continue;
        // The leaving window's context is current while the display manager lets go of it, and the
        // driver is destroyed after that. The return is needed because erase shifts the later
        // elements and the loop's index no longer fits them.
        m_ScreenWindows[i]->MakeCurrent();
        DisplayManager::Instance()->ScreenDidDisconnect(*m_ScreenWindows[i]);
        m_ScreenWindows.erase(m_ScreenWindows.begin() + static_cast<long>(i));
        m_Window->MakeCurrent();
        return;
    }
}

// A paused player returns true: it has nothing to run, but the run goes on. False means that the
// game asked to quit.
bool AppController::RunFrame()
{
    if (PlayerPauseState() != kPlayerRunning)
        return true;
    UpdateSensorsAndInput();
    // m_Frames still holds the number of finished frames, so the coming one is m_Frames + 1. With
    // "-screenshot 3" the request is queued when m_Frames is 2, ahead of the loop that draws frame
    // 3.
    if (m_Captures.Contains(m_Frames + 1))
        QueueScreenshot("frame-" + std::to_string(m_Frames + 1) + ".png", 0);
    PlayerLoop(m_BatchMode, true);
    ++m_Frames;
    // Downloads deliver their events between frames.
    PumpURLConnections();
    return !QuitRequested();
}

// Keeps a fixed order: recover the context before any GL call, run the orientation step, then test
// the surface. A rotation made by that step thus gets its new surface within the same frame. False
// ends the run, either because no new context could be made or because the game quit.
bool AppController::Repaint()
{
    if (m_Paused)
        return true;
    if (m_MainDisplay != nullptr && m_MainDisplay->WasContextLost() && !RecoverLostContext())
        return false;
    BindMainFramebuffer();
    if (m_Orientation != nullptr)
        m_Orientation->RunOrientationStep();
    if (NeedsMainSurfaceRecreate())
    {
        RecreateMainSurface();
        m_BoundsChanged = false;
    }
    if (!RunFrame())
        return false;
    // The main display has already been presented from inside the player loop, through the hook,
    // so the other displays are left to do here.
    if (DisplayManager* displays = DisplayManager::Instance())
        displays->PresentAllButMain();
    // Presenting the other displays may leave another framebuffer bound, so the main one is bound
    // again for what follows.
    BindMainFramebuffer();
    return true;
}

// The frames drawn by Start count towards the limit: with "-frames 5" and no surface rebuild, two
// come from there and three from this loop.
int AppController::Run()
{
    // Data that cannot be read stops the run after the frame that met it: the game cannot go on.
    while (m_Running && GetUnreadableDataFile().empty() && (m_FrameLimit < 0 || m_Frames < m_FrameLimit))
    {
        if (m_Observer == nullptr)
            m_DisplayLink.WaitForNextFrame(gTerminateSignaled);
        else if (!m_Observer->BeforeFrame(m_Frames))
            break;
        PollEvents();
        // Tested right after polling, so that closing the window ends the run without another
        // frame.
        if (m_Terminate || gTerminateSignaled.load())
        {
            PrintToConsole("-> applicationWillTerminate()\n");
            break;
        }
        m_Running = RepaintObserved();
    }
    PrintToConsole("Ran %d frames\n", m_Frames);
    if (m_Replay != nullptr)
        PrintToConsole("Replayed %zu of %zu events\n", m_Replay->GetPushedCount(), m_Replay->Events().size());
    // The player shuts down while the hooks are still installed, so anything it calls through them
    // still reaches this controller. They must be cleared afterwards, because the controller is a
    // local of RunApplication and the pointer would outlive it.
    PlayerCleanup();
    if (!m_BatchMode)
        SetPlayerLoopHooks(nullptr);
    StopMotionSensors();
    if (m_EventsRunning)
        GetSDLLibrary()->QuitSubSystem(SDL_INIT_EVENTS);
    // An unreadable data file outranks the observer's status, so a test run that met one cannot
    // report success.
    const std::string unreadable = GetUnreadableDataFile();
    if (!unreadable.empty())
        return FailStage(("   the data file '" + unreadable + "' " + GetUnreadableDataFileFault()).c_str());
    return m_Observer != nullptr ? m_Observer->ExitStatus() : 0;
}
}

// Help is answered before the runtime starts, so it needs no data folder and no display. The
// command line has to be stored before IsBatchMode and the option lookups in Start, which depend
// on it. A failed Start returns its status at once and Run is not entered.
int RunApplication(int argc, char** argv, FrameObserver* observer)
{
    if (WantsHelp(argc, argv))
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    PlayerStartRuntime();
    StoreCommandLine(argc, argv);
    RegisterAotModulesAndNatives();
    InstallPlatformServices();
    PrintToConsole("-> registered mono modules %p\n", static_cast<const void*>(&AotModuleNames()));
    AppController controller(IsBatchMode(), observer);
    if (int status = controller.Start())
        return status;
    return controller.Run();
}
