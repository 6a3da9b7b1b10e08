#include "Classes/Plugins/PluginMgr.h"

#include <sys/utsname.h>

#include <mutex>

#include "Classes/Platform/OpenURL.h"
#include "Runtime/Utilities/CommandLine.h"
#include "Runtime/Utilities/Log.h"

namespace
{
int gVibrations = 0;
WebViewState gWebView;
std::mutex gNoticeLock;
std::map<int, PushNotice> gNotices;

struct ModelCode
{
    const char* model;
    int code;
};

// Compared exactly and in this order.
const ModelCode kModelCodes[] = {
    {"iPod1,1", 1},    {"iPod2,1", 2},    {"iPod3,1", 3},    {"iPod4,1", 4},    {"iPhone1,1", 5},  {"iPhone1,2", 6},
    {"iPhone2,1", 7},  {"iPad1,1", 8},    {"iPad2,1", 9},    {"iPad3,1", 10},   {"iPhone3,1", 11}, {"iPhone4,1", 12},
    {"iPhone5,1", 13}, {"iPhone5,2", 13}, {"iPad3,4", 16},   {"iPad2,5", 17},   {"iPhone5,3", 13}, {"iPhone5,4", 13},
    {"iPhone6,1", 14}, {"iPhone6,2", 14}, {"iPad4,1", 18},   {"iPad4,2", 18},   {"iPad4,4", 19},   {"iPad4,5", 19},
};
} // namespace

int MachineCodeForModel(const std::string& model)
{
    for (const ModelCode& entry : kModelCodes)
        if (model == entry.model)
            return entry.code;
    return 0;
}

std::string CurrentMachineModel()
{
    if (const char* model = GetCommandLineOption("device-model"))
        return model;
    struct utsname name;
    return uname(&name) == 0 ? name.machine : "";
}

int GetVibrationCount()
{
    return gVibrations;
}

const WebViewState& GetWebViewState()
{
    return gWebView;
}

const std::map<int, PushNotice>& GetPushNotices()
{
    return gNotices;
}

void ScheduleStoredNotices()
{
    static std::once_flag logged;
    std::call_once(logged, [] { LogString("Local notices are not shown: the desktop has no notification service"); });
}

extern "C" {
void IosHitHard()
{
    ++gVibrations;
}

int machineName()
{
    return MachineCodeForModel(CurrentMachineModel());
}

// The page is recorded; it opens in the browser only when the player was started with
// -allow-web-view, and then only for http and https.
void ShowWebView(float x, float y, float width, float height, const char* url)
{
    gWebView.created = true;
    gWebView.shown = true;
    gWebView.x = x;
    gWebView.y = y;
    gWebView.width = width;
    gWebView.height = height;
    gWebView.url = url != nullptr ? url : "";
    ++gWebView.shows;
    if (HasCommandLineFlag("allow-web-view"))
        OpenURLWithSystem(gWebView.url.c_str());
}

void HideWebView()
{
    gWebView.shown = false;
}

void PushMsg(int id, double targetTime, const char* message)
{
    std::lock_guard<std::mutex> lock(gNoticeLock);
    PushNotice& notice = gNotices[id];
    notice.mID = id;
    notice.targetTime = targetTime;
    notice.message = message != nullptr ? message : "";
    ScheduleStoredNotices();
}

// No notification is ever scheduled on the desktop, so none carries the id; the store keeps it.
void CancelMsg(int id)
{
    (void)id;
}
}
