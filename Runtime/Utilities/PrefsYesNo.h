#pragma once
// Yes/no flags kept as the player-preference strings "yes" and "no". The preferences themselves
// live in the platform shell, which installs its store here at start-up.

#include <string>

class PlayerPrefsStore
{
public:
    virtual ~PlayerPrefsStore() {}
    // The stored string, or the default when absent or not a string.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

// Null removes the store; without one every flag reads as its default and writes are dropped.
void SetPlayerPrefsStore(PlayerPrefsStore* store);

// "yes" gives true, "no" false, anything else (or no entry) the default.
bool GetPrefsYesNo(const std::string& key, bool defaultValue);
void SetPrefsYesNo(const std::string& key, bool value);
