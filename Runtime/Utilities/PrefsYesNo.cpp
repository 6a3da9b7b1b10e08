/*
 * Translates between bool and stored text through one shared pointer, which is read without a lock
 * and never deleted here.
 */
#include "Runtime/Utilities/PrefsYesNo.h"

namespace
{
PlayerPrefsStore* s_Store = nullptr;
}

void SetPlayerPrefsStore(PlayerPrefsStore* store)
{
    s_Store = store;
}

bool GetPrefsYesNo(const std::string& key, bool defaultValue)
{
    if (s_Store == nullptr)
        return defaultValue;
    std::string value = s_Store->GetString(key, std::string());
    // The match is exact, so "Yes" or "1" gives the default.
    if (value == "yes")
        return true;
    if (value == "no")
        return false;
    return defaultValue;
}

void SetPrefsYesNo(const std::string& key, bool value)
{
    if (s_Store != nullptr)
        s_Store->SetString(key, value ? "yes" : "no");
}
