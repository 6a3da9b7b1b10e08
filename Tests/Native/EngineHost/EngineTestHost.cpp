// tarnu_engine_test_host: starts the engine without graphics, loads a test assembly and runs its
// NUnit-attributed fixtures in-process, one line per result and "N passed, N failed" at the end.
//
//   tarnu_engine_test_host [--list] [--run <name>] [--data <folder>] [--assemblies <a.dll,b.dll>]
//                          [--search <folder>] [--check-internal-calls] [--offscreen <w>x<h>]
//                          <test assembly>
//
// --list prints "TEST <Namespace.Fixture.Method>" lines; --run runs one test, fixture or case.
// --offscreen installs the OpenGL ES 2.0 device on a headless w x h context for tests that draw;
// without it the engine has no graphics device.
// The exit status is 0 only when every selected test passed and, with --check-internal-calls,
// every internal call the loaded assemblies declare is registered.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <png.h>
#include <unistd.h>

#include "Classes/Preferences/SQLitePlayerPrefs.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/Web/URLConnectionPump.h"
#include "Classes/Web/iPhoneWWW.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceFactory.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/IMGUI/GUIDrawRecording.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Runtime/Misc/Player/PlayerLoop.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/StringUtilities.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

namespace
{
struct HostArguments
{
    bool list = false;
    bool checkInternalCalls = false;
    std::string filter;
    std::string testAssembly;
    EngineTestOptions engine;
    int offscreenWidth = 0;
    int offscreenHeight = 0;
};

// The offscreen surface: presenting counts the frame (there is no screen to show it on).
class OffscreenFactory : public HeadlessGfxDeviceFactory
{
public:
    using HeadlessGfxDeviceFactory::HeadlessGfxDeviceFactory;
    void PresentFrame() override { ++presentedFrames; }
    int presentedFrames = 0;
};
OffscreenFactory* gOffscreen = nullptr;

// Real time that moves only when a test moves it, from the machine's clock at its installation.
class SteppedRealtimeClock : public RealtimeClock
{
public:
    double Seconds() override { return seconds; }
    double seconds = 0.0;
};
SteppedRealtimeClock gSteppedClock;
bool gSteppedClockInstalled = false;

// The frame managers, and the stepped clock from the moment a test first asks for frames or time.
void PrepareFrames()
{
    if (gSteppedClockInstalled)
        return;
    gSteppedClock.seconds = GetRealtimeClock().Seconds();
    SetRealtimeClock(&gSteppedClock);
    gSteppedClockInstalled = true;
    InstallFrameManagers();
    GetTimeManager().ResetClocks();
}

bool ParseSize(const std::string& text, int& width, int& height)
{
    char separator = 0;
    char rest = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) == 3 && separator == 'x' &&
           width > 0 && height > 0;
}

bool ParseArguments(int argc, char** argv, HostArguments& arguments)
{
    arguments.engine.dataFolder = TARNU_DEFAULT_DATA_FOLDER;
    arguments.engine.builtinResourcesFile = TARNU_DEFAULT_DATA_FOLDER "/tarnu default resources";
    arguments.engine.assemblies = { "TarnuEngine.dll" };
    for (int i = 1; i < argc; ++i)
    {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--list")
            arguments.list = true;
        else if (option == "--check-internal-calls")
            arguments.checkInternalCalls = true;
        else if (option == "--run" && hasValue)
            arguments.filter = argv[++i];
        else if (option == "--data" && hasValue)
            arguments.engine.dataFolder = argv[++i];
        else if (option == "--assemblies" && hasValue)
            arguments.engine.assemblies = SplitString(argv[++i], ',');
        else if (option == "--search" && hasValue)
            arguments.engine.searchFolders.push_back(argv[++i]);
        else if (option == "--offscreen" && hasValue)
        {
            if (!ParseSize(argv[++i], arguments.offscreenWidth, arguments.offscreenHeight))
                return false;
        }
        else if (option[0] != '-' && arguments.testAssembly.empty())
            arguments.testAssembly = option;
        else
            return false;
    }
    return !arguments.testAssembly.empty();
}

// Every internal call declared by the engine's assemblies and the test assembly has a native half.
bool InternalCallsRegistered(MonoImage* testImage)
{
    std::vector<MonoImage*> images = { testImage };
    MonoManager* manager = GetTestMonoManager();
    for (size_t i = 0; i < manager->GetAssemblyNames().size(); ++i)
    {
        if (MonoImage* image = manager->GetAssemblyImage(static_cast<int>(i)))
            images.push_back(image);
    }
    bool complete = true;
    for (MonoImage* image : images)
    {
        for (const std::string& name : FindUnregisteredInternalCalls(image))
        {
            std::printf("FAIL internal call %s of %s is not registered\n", name.c_str(), mono_image_get_name(image));
            complete = false;
        }
    }
    return complete;
}

int RunTests(const HostArguments& arguments)
{
    MonoAssembly* runner = mono_domain_assembly_open(mono_domain_get(), TARNU_TEST_RUNNER_ASSEMBLY);
    MonoAssembly* tests = mono_domain_assembly_open(mono_domain_get(), arguments.testAssembly.c_str());
    if (runner == nullptr || tests == nullptr)
    {
        std::printf("Cannot load %s\n", runner == nullptr ? TARNU_TEST_RUNNER_ASSEMBLY : arguments.testAssembly.c_str());
        return 1;
    }
    MonoClass* klass = mono_class_from_name(mono_assembly_get_image(runner), "TarnuEngineTests", "EngineTestRunner");
    MonoMethod* run = klass != nullptr ? mono_class_get_method_from_name(klass, "Run", 3) : nullptr;
    if (run == nullptr)
    {
        std::printf("The test runner has no EngineTestRunner.Run\n");
        return 1;
    }
    bool complete = arguments.list || !arguments.checkInternalCalls || InternalCallsRegistered(mono_assembly_get_image(tests));

    MonoBoolean listOnly = arguments.list ? 1 : 0;
    void* parameters[] = { NewManagedStringUTF8(arguments.testAssembly.c_str()), NewManagedStringUTF8(arguments.filter.c_str()), &listOnly };
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(run, nullptr, parameters, &exception);
    if (exception != nullptr)
    {
        ReportManagedException(exception, 0, "The test runner failed: ");
        return 1;
    }
    int failures = *static_cast<int*>(mono_object_unbox(result));
    return failures == 0 && complete ? 0 : 1;
}
}

// For managed tests, through "__Internal": whether the engine has a graphics device, and one frame
// drawn offscreen: cleared to the colour, its centre pixel read back into pixel (4 bytes) and
// presented. Returns the frames presented so far, -1 without a device.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_HasGfxDevice()
{
    return HasCurrentGfxDevice() ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) int TarnuTestHost_PresentClearedFrame(float r, float g, float b,
                                                                                        uint8_t* pixel)
{
    if (!HasCurrentGfxDevice() || gOffscreen == nullptr)
        return -1;
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    GfxDevice& device = CurrentGfxDevice();
    hooks.MarkFrameBegun();
    device.ClearTargets(kGfxClearAll, ColorRGBAf(r, g, b, 1.0f), 1.0f, 0);
    if (!hooks.ReadPixelsRGBA8(gOffscreen->Width() / 2, gOffscreen->Height() / 2, 1, 1, pixel))
        return -1;
    hooks.MarkFrameEnded();
    if (hooks.PresentsAtFrameEnd())
        hooks.PresentToScreen();
    return gOffscreen->presentedFrames;
}

// The audio manager's frame update (scheduled sources start, the 3D update), then blocks more
// blocks mixed on this thread whatever the output asks. Returns the DSP clock after it, -1 while
// the audio kit is stopped.
extern "C" __attribute__((visibility("default"))) int64_t TarnuTestHost_MixAudio(int blocks)
{
    AudioManager* manager = AudioManagerInstance();
    if (manager == nullptr || manager->GetSystem() == nullptr)
        return -1;
    manager->Update();
    manager->GetSystem()->mixBlocks(blocks);
    return static_cast<int64_t>(manager->GetDSPClock());
}

// The pixel at (x, y) of the offscreen surface into pixel (4 bytes); 0 without a device.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_ReadPixel(int x, int y, uint8_t* pixel)
{
    if (!HasCurrentGfxDevice() || gOffscreen == nullptr)
        return 0;
    return GetPlayerLoopHooks().ReadPixelsRGBA8(x, y, 1, 1, pixel) ? 1 : 0;
}

// The offscreen surface against a reference picture (a PNG of the surface's size, top row first):
// the number of pixels with a channel further than tolerance from the reference's, or -1 when
// there is no surface or the reference cannot be read or has another size. A non-empty actual
// path receives the surface as a PNG (a new reference, or the picture of a failure).
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_ComparePicture(const char* reference, int tolerance, const char* actual)
{
    if (!HasCurrentGfxDevice() || gOffscreen == nullptr)
        return -1;
    const int width = gOffscreen->Width(), height = gOffscreen->Height();
    std::vector<uint8_t> surface(size_t(width) * height * 4);
    if (!GetPlayerLoopHooks().ReadPixelsRGBA8(0, 0, width, height, surface.data()))
        return -1;
    // The surface reads bottom row first; pictures keep the top row first.
    std::vector<uint8_t> shown(surface.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&shown[size_t(y) * width * 4], &surface[size_t(height - 1 - y) * width * 4], size_t(width) * 4);
    if (actual != nullptr && actual[0] != '\0')
    {
        png_image out {};
        out.version = PNG_IMAGE_VERSION;
        out.width = png_uint_32(width);
        out.height = png_uint_32(height);
        out.format = PNG_FORMAT_RGBA;
        if (png_image_write_to_file(&out, actual, 0, shown.data(), 0, nullptr) == 0)
            std::fprintf(stderr, "%s: the picture could not be written (%s)\n", actual, out.message);
    }
    png_image in {};
    in.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&in, reference) == 0)
        return -1;
    if (int(in.width) != width || int(in.height) != height)
    {
        png_image_free(&in);
        return -1;
    }
    in.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> expected(shown.size());
    if (png_image_finish_read(&in, nullptr, expected.data(), 0, nullptr) == 0)
        return -1;
    int differing = 0;
    for (size_t p = 0; p < shown.size(); p += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(shown[p + c]) - int(expected[p + c])) > tolerance)
            {
                ++differing;
                break;
            }
    return differing;
}

// The screen manager's size as a resolution change leaves it; 0 without one.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_SetScreenSize(int width, int height)
{
    ScreenManager* screen = ScreenManagerPointer();
    if (screen == nullptr)
        return 0;
    screen->SetSize(width, height);
    return 1;
}

// A pixel projection over (0, 0, width, height) with identity view and world, for screen-space
// drawing outside a camera; 0 without a device.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_LoadPixelMatrix(int width, int height)
{
    if (!HasCurrentGfxDevice())
        return 0;
    GfxDevice& device = CurrentGfxDevice();
    device.LoadWorldMatrix(Matrix4x4f::identity);
    LoadPixelMatrix(Rectf(0, 0, float(width), float(height)), device, true, false);
    return 1;
}

// The material slots of the renderer of that instance id: their instance ids (up to capacity) and
// their count; -1 for no renderer.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_RendererMaterialIDs(int rendererID, int32_t* ids, int capacity)
{
    Renderer* renderer = dynamic_cast<Renderer*>(PPtr<Object>(rendererID).Resolve());
    if (renderer == nullptr)
        return -1;
    for (int i = 0; i < renderer->GetMaterialCount() && i < capacity; ++i)
        ids[i] = renderer->GetMaterialReference(i).GetInstanceID();
    return renderer->GetMaterialCount();
}

// Runs the platform's downloads for up to the milliseconds while none has anything to do, as the
// player does between frames. Returns the transfers still running.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_PumpDownloads(int waitMilliseconds)
{
    PumpURLConnections(waitMilliseconds);
    return GetRunningURLConnectionCount();
}

// Scripts' preferences from now on in the SQLite store of that file (replacing the last one), or in
// the process's own values for a null or empty path. 1 when the store opened.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_OpenPreferences(const char* path)
{
    static std::unique_ptr<SQLitePlayerPrefs> store;
    SetPlayerPrefsValues(nullptr);
    store.reset();
    if (path == nullptr || path[0] == '\0')
        return 1;
    store.reset(new SQLitePlayerPrefs(path));
    if (!store->IsOpen())
        return 0;
    SetPlayerPrefsValues(store.get());
    return 1;
}

// For managed tests that step time: the engine's real-time clock from now on moves only by these
// calls (negative steps are refused). Returns the real time since start-up after the step.
extern "C" __attribute__((visibility("default"))) double TarnuTestHost_AdvanceRealtime(double seconds)
{
    PrepareFrames();
    if (seconds > 0.0)
        gSteppedClock.seconds += seconds;
    return GetTimeManager().GetRealtimeSinceStartup();
}

// One frame of the player loop in batch mode (time, script updates and coroutines, late updates,
// delayed destruction), without rendering. Returns the frame count after it.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_RunFrame()
{
    PrepareFrames();
    PlayerLoop(true, false);
    return GetTimeManager().GetFrameCount();
}

int main(int argc, char** argv)
{
    HostArguments arguments;
    if (!ParseArguments(argc, argv, arguments))
    {
        std::fprintf(stderr, "usage: %s [--list] [--run <name>] [--data <folder>] [--assemblies <a.dll,...>] [--search <folder>] "
                             "[--check-internal-calls] [--offscreen <w>x<h>] <test assembly>\n", argv[0]);
        return 2;
    }
    if (!StartEngineForManagedTests(arguments.engine))
        return 1;
    // Message dispatch as the player has it: without the tables no class's handler runs (a mesh
    // filter would never hand its mesh to a renderer added after it).
    BuildMessageHandlerTables();
    SetWWWFactory(CreateIPhoneWWW);
    OffscreenFactory offscreen(arguments.offscreenWidth, arguments.offscreenHeight);
    if (arguments.offscreenWidth > 0)
    {
        if (!InstallGfxDevice(offscreen))
        {
            std::printf("No OpenGL ES 2.0 device on a %dx%d offscreen context\n", arguments.offscreenWidth,
                        arguments.offscreenHeight);
            return 1;
        }
        gOffscreen = &offscreen;
        // The engine started before there was a device, so the render settings made no built-in
        // textures: a material's unset texture ("white" and the like) would sample texture 0.
        CreateBuiltinTextures();
        // The screen as the player has one, sized to the surface (the render window follows).
        if (ScreenManagerPointer() == nullptr)
            CreateScreenManager();
        GetScreenManager().SetSize(arguments.offscreenWidth, arguments.offscreenHeight);
    }
    int status = RunTests(arguments);
    std::fflush(stdout);
    if (gOffscreen != nullptr)
    {
        DestroyScreenManager();
        DestroyGfxDevice();
        gOffscreen = nullptr;
    }
    StopEngineForManagedTests();
    // The runtime is left to the process's end, and its pool threads (a socket still connecting,
    // a timer of a test's connection) may still run into the engine: the static destructors that
    // a return from main runs would pull the engine's state away under them. The results are out,
    // so the host ends without them.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

// An input event for the GUI queue, as the platform's input glue queues it: type, mouse position
// and button. Dispatched by the frame loop's GUI step (TarnuTestHost_RunGUIFrame).
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_QueueGUIEvent(int type, float x, float y, int button)
{
    Event event;
    event.type = type;
    event.mousePosition = Vector2f(x, y);
    event.button = button;
    GetGUIEventDispatcher().QueueEvent(event);
}

// A scroll-wheel event at the mouse position with its delta, for the GUI queue.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_QueueGUIWheelEvent(float x, float y, float dx, float dy)
{
    Event event;
    event.type = kEventScrollWheel;
    event.mousePosition = Vector2f(x, y);
    event.delta = Vector2f(dx, dy);
    GetGUIEventDispatcher().QueueEvent(event);
}

// The GUI's draw recording: on starts a new one, off stops it and keeps what it holds.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_RecordGUIDraws(int on)
{
    if (on != 0)
        StartGUIDrawRecording();
    else
        StopGUIDrawRecording();
}

extern "C" __attribute__((visibility("default"))) int TarnuTestHost_GUIDrawCount() { return int(GetGUIDrawRecords().size()); }

// One recorded draw as the managed tests lay it out; its two texts come separately.
struct TestHostGUIDraw
{
    int32_t kind;
    const void* style;
    Rectf rect, screenRect, sourceRect;
    int32_t imageID, materialID;
    ColorRGBA32 color;
    int32_t hover, active, on, keyboardFocus;
};

// 0 for an index outside the recording.
extern "C" __attribute__((visibility("default"))) int TarnuTestHost_GUIDrawAt(int index, TestHostGUIDraw* out)
{
    const std::vector<GUIDrawRecord>& records = GetGUIDrawRecords();
    if (index < 0 || index >= int(records.size()))
        return 0;
    const GUIDrawRecord& record = records[index];
    *out = TestHostGUIDraw{record.kind, record.style, record.rect, record.screenRect, record.sourceRect, record.imageID, record.materialID,
                           record.color, record.hover, record.active, record.on, record.keyboardFocus};
    return 1;
}

// The style name (what 0) or the content's text (what 1) of a recorded draw, UTF-8; null outside it.
extern "C" __attribute__((visibility("default"))) const char* TarnuTestHost_GUIDrawText(int index, int what)
{
    const std::vector<GUIDrawRecord>& records = GetGUIDrawRecords();
    if (index < 0 || index >= int(records.size()))
        return nullptr;
    return what == 0 ? records[index].styleName.c_str() : records[index].text.c_str();
}

// The frame loop's GUI steps: the queued events, then the repaint, drawn over black into the
// offscreen surface when there is one (read it back with TarnuTestHost_ReadPixel).
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_RunGUIFrame()
{
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.DispatchQueuedGUIEvents();
    hooks.MarkFrameBegun();
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(0.0f, 0.0f, 0.0f, 1.0f), 1.0f, 0);
    hooks.RepaintGUI();
    hooks.MarkFrameEnded();
}

// Typing on the on-screen keyboard as the window system delivers it: text input, then Return when
// finish is set. Ignored while no keyboard is shown.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_TypeOnKeyboard(const char* text, int finish)
{
    KeyboardDelegate* keyboard = KeyboardDelegate::InstancePointer();
    if (keyboard == nullptr)
        return;
    SDL_Event event {};
    if (text != nullptr && text[0] != '\0')
    {
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        keyboard->HandleEvent(event);
    }
    if (finish != 0)
    {
        event = SDL_Event {};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_RETURN;
        keyboard->HandleEvent(event);
    }
}

// An input-method composition in progress on the on-screen keyboard, as the window system reports it.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_ComposeOnKeyboard(const char* text)
{
    KeyboardDelegate* keyboard = KeyboardDelegate::InstancePointer();
    if (keyboard == nullptr)
        return;
    SDL_Event event {};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, text != nullptr ? text : "", sizeof(event.edit.text) - 1);
    keyboard->HandleEvent(event);
}
