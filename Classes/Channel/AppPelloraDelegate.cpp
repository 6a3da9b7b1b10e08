/*
 * Connects the three exported script calls to the service that DefaultZqPlatform returns, and
 * carries its answers back as queued script messages. Requests go straight to the service, while
 * results arrive separately, through observers on the notification centre whose handlers are free
 * functions without state. The observers must be in place before a login starts, and SDKInit is
 * the call that puts them there.
 */
#include "Classes/Channel/AppPelloraDelegate.h"

#include <string>

#include "Classes/Channel/ChannelAccountService.h"
#include "Classes/Channel/ChannelNotificationCenter.h"
#include "Classes/Platform/SystemInfo.h"
#include "Classes/ScriptMessages/ScriptMessageQueue.h"
#include "Runtime/GfxDevice/ScreenManager.h"

namespace
{
void dealZqPlatformLoginResultNotify(const ChannelNotification& notification)
{
    // A result without a member is a failed login: the service shows its own screen for it.
    const std::string* mid = notification.Find("mid");
    if (mid == nullptr || mid->empty())
        return;
    // A missing token and an empty one differ: member "42" without a token gives "42", with an
    // empty token "42:", and with token "ab" "42:ab".
    const std::string* token = notification.Find("token");
    std::string text = token != nullptr ? *mid + ":" + *token : *mid;
    QueueScriptMessage("Global", "PelloraLoginSuccessCallback", text.c_str());
}

void dealZqPlatformLogoutResultNotify(const ChannelNotification& notification)
{
    const std::string* code = notification.Find("error_code");
    const std::string* message = notification.Find("error_msg");
    // Missing values still give the script both fields: code "5" with "busy" becomes "5|busy", and
    // a notification with neither becomes "0|", which reads as success.
    std::string text = (code != nullptr ? *code : std::string("0")) + "|" + (message != nullptr ? *message : std::string());
    QueueScriptMessage("Global", "PelloraLogOutCallback", text.c_str());
}

void IgnoreNotification(const ChannelNotification&) {}
}

AppPelloraDelegate& AppPelloraDelegate::Shared()
{
    // Never deleted, so the address that serves as the observer key stays valid until the process
    // ends.
    static AppPelloraDelegate* delegate = new AppPelloraDelegate();
    return *delegate;
}

void AppPelloraDelegate::SDKInit()
{
    if (ScreenManager* screen = ScreenManagerPointer())
        screen->SetScreenOrientation(kLandscapeLeft);
    SetIdleTimerEnabled(false);
    // Observing before the login starts, so that no result can come before anyone listens.
    receiveZqPlatformSDKNotification();
    DefaultZqPlatform().ZqLogin();
}

void AppPelloraDelegate::SDKShowGameCenter()
{
    ChannelAccountService& service = DefaultZqPlatform();
    if (service.ZqCheckLoginStatus())
        service.AppearZqMemberCenter();
    else
        service.ZqLogin();
}

void AppPelloraDelegate::SDKLogOut()
{
    DefaultZqPlatform().ZqLogout();
}

void AppPelloraDelegate::receiveZqPlatformSDKNotification()
{
    const void* service = &DefaultZqPlatform();
    // The centre keeps duplicate entries, so registering again for the same service would send
    // every script message twice.
    if (m_ObservedService == service)
        return;
    ChannelNotificationCenter& center = DefaultChannelNotificationCenter();
    // After a change of service the old entries still name the old sender; this drops them all at
    // once, since they share this observer key.
    center.RemoveObserver(this);
    center.AddObserver(this, kZqPlatformLoginResultNotification, service, dealZqPlatformLoginResultNotify);
    center.AddObserver(this, kZqPlatformRigisterNotification, service, IgnoreNotification);
    center.AddObserver(this, kZqPlatformLogoutResultNotification, service, dealZqPlatformLogoutResultNotify);
    center.AddObserver(this, kZqPlatformOpenNotification, service, IgnoreNotification);
    center.AddObserver(this, kZqPlatformCloseNotification, service, IgnoreNotification);
    m_ObservedService = service;
}

void PelloraSDKInit() { AppPelloraDelegate::Shared().SDKInit(); }
void PelloraGameCenter() { AppPelloraDelegate::SDKShowGameCenter(); }
void PelloraLogOut() { AppPelloraDelegate::SDKLogOut(); }
