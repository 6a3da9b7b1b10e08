#include "Classes/PlatformServices.h"

#include "Classes/Preferences/SQLitePlayerPrefs.h"
#include "Classes/Web/iPhoneWWW.h"
#include "Runtime/Utilities/PrefsYesNo.h"

namespace
{
// The yes/no flags of the engine foundation, kept as preference strings.
class PreferenceFlags : public PlayerPrefsStore
{
public:
    std::string GetString(const std::string& key, const std::string& defaultValue) override
    {
        return GetPlayerPrefsValues().GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { GetPlayerPrefsValues().SetString(key, value); }
};
}

void InstallPlatformServices()
{
    SetWWWFactory(CreateIPhoneWWW);
    // Without a usable file the process keeps its values in memory (the store logged why).
    static SQLitePlayerPrefs preferences(DefaultPlayerPrefsPath());
    if (preferences.IsOpen())
        SetPlayerPrefsValues(&preferences);
    static PreferenceFlags flags;
    SetPlayerPrefsStore(&flags);
}
