#pragma once
// The displays of the process: the main one and any further ones connected later, presented
// together each frame. One instance, main thread only. A C++ class in this shell's casing where the
// mobile shell has an NSObject with selectors (displayCount, displayConnection, presentAll,
// presentAllButMain, updateDisplayListInTarnu); the connections are a list, not a dictionary.

#include <memory>
#include <vector>

#include "Classes/Shell/DisplayConnection.h"

class DisplayManager
{
public:
    // Creates the instance over the main display's driver; false, reported
    // ("[DisplayManager Initialize] called after creating handler"), when it exists already.
    static bool Initialize(DisplayDriver& mainDriver);
    // Null before Initialize and after Shutdown.
    static DisplayManager* Instance();
    static void Shutdown();

    int DisplayCount() const { return static_cast<int>(m_Displays.size()); }
    DisplayConnection& MainDisplay() { return *m_Displays.front(); }
    // The connection of a driver, or null.
    DisplayConnection* Display(const DisplayDriver& driver);
    // IsDisplayAvailable.
    bool DisplayAvailable(const DisplayDriver& driver) { return Display(driver) != nullptr; }
    // The connection at an address the scripts were given, or null when it is gone.
    DisplayConnection* Connection(const void* address);

    void PresentAll();
    void PresentAllButMain();

    // A screen connected or disconnected (the main one stays); the scripts' display list follows.
    // SDL's display events stand for UIScreenDidConnectNotification and UIScreenDidDisconnectNotification.
    // Before a display goes, the cameras that draw into its buffers go back to the screen.
    DisplayConnection& ScreenDidConnect(DisplayDriver& driver);
    void ScreenDidDisconnect(const DisplayDriver& driver);
    // Hands the scripts the connections' addresses, main first ("TarnuEngine.Display"'s
    // ReplaceDisplayList); nothing without that method, an error on a thread not attached.
    void UpdateDisplayListInTarnu();

private:
    explicit DisplayManager(DisplayDriver& mainDriver);

    std::vector<std::unique_ptr<DisplayConnection>> m_Displays;
};
