#include "Classes/Preferences/PlayerPrefsValues.h"

#include <map>

namespace
{
// The values of this process, by kind.
class ProcessPlayerPrefsValues : public PlayerPrefsValues
{
public:
    bool SetInt(const std::string& key, int value) override { return Store(key, Value{ kInt, value, 0.0f, std::string() }); }
    bool SetFloat(const std::string& key, float value) override { return Store(key, Value{ kFloat, 0, value, std::string() }); }
    bool SetString(const std::string& key, const std::string& value) override { return Store(key, Value{ kString, 0, 0.0f, value }); }

    int GetInt(const std::string& key, int defaultValue) override
    {
        const Value* value = Find(key, kInt);
        return value != nullptr ? value->integer : defaultValue;
    }
    float GetFloat(const std::string& key, float defaultValue) override
    {
        const Value* value = Find(key, kFloat);
        return value != nullptr ? value->number : defaultValue;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override
    {
        const Value* value = Find(key, kString);
        return value != nullptr ? value->text : defaultValue;
    }
    bool HasKey(const std::string& key) override { return m_Values.count(key) != 0; }
    void DeleteKey(const std::string& key) override { m_Values.erase(key); }
    void Save() override {}

private:
    enum Kind { kInt, kFloat, kString };
    struct Value
    {
        Kind kind;
        int integer;
        float number;
        std::string text;
    };

    bool Store(const std::string& key, const Value& value)
    {
        m_Values[key] = value;
        return true;
    }
    const Value* Find(const std::string& key, Kind kind) const
    {
        auto found = m_Values.find(key);
        return found != m_Values.end() && found->second.kind == kind ? &found->second : nullptr;
    }

    std::map<std::string, Value> m_Values;
};

PlayerPrefsValues* gInstalled = nullptr;
}

PlayerPrefsValues& GetPlayerPrefsValues()
{
    static ProcessPlayerPrefsValues processValues;
    return gInstalled != nullptr ? *gInstalled : processValues;
}

void SetPlayerPrefsValues(PlayerPrefsValues* values)
{
    gInstalled = values;
}
