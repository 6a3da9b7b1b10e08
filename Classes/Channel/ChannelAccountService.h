#pragma once
// The distribution channel's account service as the platform layer sees it: a login screen, the
// member centre and log-out, each answering through notifications on the default channel
// notification centre, posted with the service as the sender. The installed service is the local
// stand-in (LocalChannelAccountService) unless a test installs its own.

#include "Classes/Channel/ChannelSettings.h"

// The notifications the service posts.
extern const char* const kZqPlatformLoginResultNotification;    // "mid", "token"
extern const char* const kZqPlatformRigisterNotification;       // "mid", "userName", "nickName", "token", ...
extern const char* const kZqPlatformLogoutResultNotification;   // "error_code" (0 is success), "error_msg"
extern const char* const kZqPlatformOpenNotification;
extern const char* const kZqPlatformCloseNotification;

class ChannelAccountService
{
public:
    virtual ~ChannelAccountService() = default;

    // The launch settings (application id and key, merchant and server ids, URL scheme).
    virtual void Configure(const ChannelSettings& settings) = 0;
    // Presents the login; the result comes as kZqPlatformLoginResultNotification.
    virtual void ZqLogin() = 0;
    virtual bool ZqCheckLoginStatus() = 0;
    virtual void AppearZqMemberCenter() = 0;
    // The result comes as kZqPlatformLogoutResultNotification.
    virtual void ZqLogout() = 0;
};

// The installed service; the first call makes the stand-in, configured from ChannelSettingsPath().
ChannelAccountService& DefaultZqPlatform();
// Installs a service (not owned); null goes back to the stand-in.
void SetZqPlatform(ChannelAccountService* service);
