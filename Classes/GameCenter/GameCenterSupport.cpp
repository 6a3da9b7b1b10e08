/*
 * Keeps the installed service and the lazily made support instance bound to it. Availability and
 * system version are read once, when the instance is made, so a change of service has to discard
 * it. Version texts are compared as numbers to decide which features may be used.
 */
#include "Classes/GameCenter/GameCenterSupport.h"

#include <cstdlib>

#include "Classes/GameCenter/AchievementWrapper.h"
#include "Classes/GameCenter/UnavailableGameCenterService.h"
#include "Runtime/Utilities/Log.h"

const char* const kGameCenterErrorDomain = "GKErrorDomain";

namespace
{
// Not owned: replacing the service does not delete the old one, so the installer must keep it
// alive while in use.
GameCenterService* gInstalledService = nullptr;
GameCenterSupport* gSupport = nullptr;
RecursiveMutex gSupportMutex;

GameCenterService& UnavailableService()
{
    // Never deleted, so references to it stay valid until the process ends.
    static UnavailableGameCenterService* service = new UnavailableGameCenterService();
    return *service;
}

// The next number of a dotted version, moving past it.
long NextVersionNumber(const char*& text)
{
    char* end = nullptr;
    // At the end of the text this yields 0 and does not move, which is how a shorter version is
    // padded.
    long number = std::strtol(text, &end, 10);
    text = *end == '.' ? end + 1 : end;
    return number;
}
}

GameCenterService& CurrentGameCenterService()
{
    return gInstalledService != nullptr ? *gInstalledService : UnavailableService();
}

void SetGameCenterService(GameCenterService* service)
{
    // Set before the reset, because the next Get binds to whatever service is current at that
    // moment.
    gInstalledService = service;
    GameCenterSupport::Reset();
    ResetAchievementCache();
}

// "4.10" is above "4.1" since 10 > 1, and "5" equals "5.0". Both texts must consist of numbers and
// dots.
int CompareSystemVersions(const std::string& left, const std::string& right)
{
    const char* a = left.c_str();
    const char* b = right.c_str();
    while (*a != '\0' || *b != '\0')
    {
        long x = NextVersionNumber(a);
        long y = NextVersionNumber(b);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

GameCenterSupport& GameCenterSupport::Get()
{
    RecursiveMutex::AutoLock lock(gSupportMutex);
    if (gSupport == nullptr)
        gSupport = new GameCenterSupport(CurrentGameCenterService());
    return *gSupport;
}

void GameCenterSupport::Reset()
{
    RecursiveMutex::AutoLock lock(gSupportMutex);
    // References obtained from Get end here, so code that runs later has to call Get again.
    delete gSupport;
    gSupport = nullptr;
}

GameCenterSupport::GameCenterSupport(GameCenterService& service)
    : m_Service(service), m_SystemVersion(service.GetSystemVersion())
{
    m_Available = service.HasLocalPlayerClass() && CompareSystemVersions(m_SystemVersion, "4.1") >= 0;
    if (!m_Available)
        PrintToConsole("Warning, GameCenter is not supported on this device\n");
}

GameCenterSupport::~GameCenterSupport()
{
    if (m_PlayerImageHandle != 0)
        mono_gchandle_free(m_PlayerImageHandle);
}

bool GameCenterSupport::SystemVersionAtLeast(const char* version) const
{
    return CompareSystemVersions(m_SystemVersion, version) >= 0;
}

ScriptingObject* GameCenterSupport::GetPlayerImage()
{
    RecursiveMutex::AutoLock lock(m_ImageMutex);
    return m_PlayerImageHandle != 0 ? mono_gchandle_get_target(m_PlayerImageHandle) : nullptr;
}

void GameCenterSupport::SetPlayerImage(ScriptingObject* image)
{
    // The old handle is freed and the new one stored under one lock, so GetPlayerImage cannot read
    // a freed handle. The new handle is strong but not pinned: the image stays alive yet may move.
    RecursiveMutex::AutoLock lock(m_ImageMutex);
    if (m_PlayerImageHandle != 0)
        mono_gchandle_free(m_PlayerImageHandle);
    m_PlayerImageHandle = image != nullptr ? mono_gchandle_new(image, false) : 0;
}
