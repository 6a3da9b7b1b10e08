#include "Classes/Shell/DisplayManager.h"

#include "Runtime/Utilities/Log.h"

namespace
{
std::unique_ptr<DisplayManager> g_Instance;
}

DisplayManager::DisplayManager(DisplayDriver& mainDriver)
{
    m_Displays.emplace_back(new DisplayConnection(mainDriver));
}

bool DisplayManager::Initialize(DisplayDriver& mainDriver)
{
    ERROR_RETURN_IF(g_Instance != nullptr, "[DisplayManager Initialize] called after creating handler", false);
    g_Instance.reset(new DisplayManager(mainDriver));
    return true;
}

DisplayManager* DisplayManager::Instance() { return g_Instance.get(); }
void DisplayManager::Shutdown() { g_Instance.reset(); }

DisplayConnection* DisplayManager::Display(const DisplayDriver& driver)
{
    for (const std::unique_ptr<DisplayConnection>& display : m_Displays)
    {
        if (&display->Driver() == &driver)
            return display.get();
    }
    return nullptr;
}

DisplayConnection* DisplayManager::Connection(const void* address)
{
    for (const std::unique_ptr<DisplayConnection>& display : m_Displays)
    {
        if (display.get() == address)
            return display.get();
    }
    return nullptr;
}

void DisplayManager::PresentAll()
{
    for (const std::unique_ptr<DisplayConnection>& display : m_Displays)
        display->Present();
}

void DisplayManager::PresentAllButMain()
{
    for (size_t i = 1; i < m_Displays.size(); ++i)
        m_Displays[i]->Present();
}

DisplayConnection& DisplayManager::ScreenDidConnect(DisplayDriver& driver)
{
    m_Displays.emplace_back(new DisplayConnection(driver));
    return *m_Displays.back();
}

void DisplayManager::ScreenDidDisconnect(const DisplayDriver& driver)
{
    for (size_t i = 1; i < m_Displays.size(); ++i)
    {
        if (&m_Displays[i]->Driver() == &driver)
        {
            m_Displays.erase(m_Displays.begin() + static_cast<long>(i));
            return;
        }
    }
}
