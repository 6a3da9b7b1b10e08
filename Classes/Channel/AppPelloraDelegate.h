#pragma once
// The native side of the channel sign-in: starts the account service's login when the scripts ask,
// opens its member centre, logs out, and turns the service's results into script messages for the
// game object "Global": a login with a member id becomes "PelloraLoginSuccessCallback" with
// "<member id>:<token>" (the member id alone without a token), a log-out result becomes
// "PelloraLogOutCallback" with "<error code>|<error message>". Only notifications the installed
// service posts are accepted, and the delegate observes once however often the scripts initialise.

class AppPelloraDelegate
{
public:
    // The one delegate, made on first use.
    static AppPelloraDelegate& Shared();

    // Landscape, no idle sleep, observers (once per service), then the service's login.
    void SDKInit();
    // The member centre when a member is logged in, else the login.
    static void SDKShowGameCenter();
    static void SDKLogOut();

private:
    void receiveZqPlatformSDKNotification();

    const void* m_ObservedService = nullptr;
};

// The scripts' "Bonjour" functions (imported from "__Internal").
extern "C" {
__attribute__((visibility("default"))) void PelloraSDKInit();
__attribute__((visibility("default"))) void PelloraGameCenter();
__attribute__((visibility("default"))) void PelloraLogOut();
}
