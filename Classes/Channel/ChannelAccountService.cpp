#include "Classes/Channel/ChannelAccountService.h"

#include "Classes/Channel/LocalChannelAccountService.h"

const char* const kZqPlatformLoginResultNotification = "kZqPlatformLoginResultNotification";
const char* const kZqPlatformRigisterNotification = "kZqPlatformRigisterNotification";
const char* const kZqPlatformLogoutResultNotification = "kZqPlatformLogoutResultNotification";
const char* const kZqPlatformOpenNotification = "kZqPlatformOpenNotification";
const char* const kZqPlatformCloseNotification = "kZqPlatformCloseNotification";

namespace
{
ChannelAccountService* gInstalled = nullptr;

ChannelAccountService& StandIn()
{
    // The initialiser runs once, and the service is configured before any caller can get hold of
    // it.
    static LocalChannelAccountService* standIn = [] {
        LocalChannelAccountService* service = new LocalChannelAccountService();
        ChannelSettings settings = ReadChannelSettings(ChannelSettingsPath());
        // The proof has no key in channel.cfg, so it must be added here, before Configure copies
        // the settings.
        settings.proof = ReadChannelProof();
        service->Configure(settings);
        return service;
    }();
    return *standIn;
}
}

ChannelAccountService& DefaultZqPlatform()
{
    return gInstalled != nullptr ? *gInstalled : StandIn();
}

void SetZqPlatform(ChannelAccountService* service)
{
    gInstalled = service;
}
