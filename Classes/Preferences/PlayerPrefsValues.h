#pragma once
// The player preferences that scripts read and write: typed values by key. The platform shell
// installs its persistent store with SetPlayerPrefsValues; until then the process keeps the
// values itself, and Save keeps nothing beyond the process.

#include <string>

class PlayerPrefsValues
{
public:
    virtual ~PlayerPrefsValues() {}
    // False when the store refuses the value.
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual bool SetFloat(const std::string& key, float value) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    // The default when the key is missing or holds another kind of value.
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void Save() = 0;
};

// The installed store, else the process's own.
PlayerPrefsValues& GetPlayerPrefsValues();
// Null goes back to the process's own values.
void SetPlayerPrefsValues(PlayerPrefsValues* values);
