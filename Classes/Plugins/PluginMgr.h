#pragma once
// The device services the scripts' PluginMgr class imports: vibration (counted: a desktop does not
// vibrate), the device model code, the in-game web page and local notices.

#include <map>
#include <string>

struct WebViewState
{
    bool shown = false;
    bool created = false;
    float x = 0, y = 0, width = 0, height = 0; // the frame, centred on (x, y)
    std::string url;
    int shows = 0;
};

struct PushNotice
{
    int mID = 0;
    std::string message;
    double targetTime = 0;
    double refrenceTime = 0;
};

// The model code of a hardware model text; 0 for a text not in the table.
int MachineCodeForModel(const std::string& model);
// The model text of this machine: "-device-model <text>", else uname's machine field.
std::string CurrentMachineModel();
int GetVibrationCount();
const WebViewState& GetWebViewState();
// The notice store: notices by id, which only grows.
const std::map<int, PushNotice>& GetPushNotices();
// Turns the stored notices into notifications. The desktop has no notification service: logs once
// that notices are not shown.
void ScheduleStoredNotices();

extern "C" {
void IosHitHard();
int machineName();
void ShowWebView(float x, float y, float width, float height, const char* url);
void HideWebView();
void PushMsg(int id, double targetTime, const char* message);
void CancelMsg(int id);
}
