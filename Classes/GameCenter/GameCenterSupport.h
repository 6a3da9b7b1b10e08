#pragma once
// The back end's one instance, made on first use: whether Game Center is available (the service
// has its local player class and the system is at least version 4.1; otherwise a warning is
// printed once), the service, the banner setting and the local player's image (held by a GC handle).

#include <string>

#include "Classes/GameCenter/GameCenterService.h"
#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/Mutex.h"

class GameCenterSupport
{
public:
    static GameCenterSupport& Get();
    // Drops the instance: the next Get makes a new one over the current service.
    static void Reset();

    bool IsAvailable() const { return m_Available; }
    bool IsAuthenticated() { return m_Available && m_Service.IsLocalPlayerAuthenticated(); }
    // The system version is at least the given one, compared number by number ("5.0").
    bool SystemVersionAtLeast(const char* version) const;
    GameCenterService& Service() { return m_Service; }

    // The stored local player image, null when none.
    ScriptingObject* GetPlayerImage();
    void SetPlayerImage(ScriptingObject* image);

    bool ShowsDefaultBanner() const { return m_ShowsDefaultBanner; }
    void SetShowsDefaultBanner(bool shows) { m_ShowsDefaultBanner = shows; }

    ~GameCenterSupport();

private:
    explicit GameCenterSupport(GameCenterService& service);

    GameCenterService& m_Service;
    std::string m_SystemVersion;
    bool m_Available;
    bool m_ShowsDefaultBanner = false;
    RecursiveMutex m_ImageMutex;
    uint32_t m_PlayerImageHandle = 0;
};

// "5.1.1" against "5.0": number by number, missing numbers as 0.
int CompareSystemVersions(const std::string& left, const std::string& right);
