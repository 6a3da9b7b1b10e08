#pragma once
// The player preferences kept in one SQLite table (key, value): the value keeps SQLite's INTEGER,
// REAL or TEXT type, which is its kind. Every key has each "@" replaced by "_" before use. Reads
// come from a cache of the whole table; Save (and the store's end) writes the changes since the
// last save in one transaction, so no lock is held between saves. A setter refuses (false) when
// the store cannot be written: not open, or a read-only file.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "Classes/Preferences/PlayerPrefsValues.h"

struct sqlite3;
struct sqlite3_stmt;

class SQLitePlayerPrefs : public PlayerPrefsValues
{
public:
    // Opens or creates the file (its folder must exist), read-only when the file has no write
    // permission; IsOpen is false (logged) when that fails.
    explicit SQLitePlayerPrefs(const std::string& path);
    // Saves.
    ~SQLitePlayerPrefs() override;
    SQLitePlayerPrefs(const SQLitePlayerPrefs&) = delete;
    SQLitePlayerPrefs& operator=(const SQLitePlayerPrefs&) = delete;
    bool IsOpen() const { return m_Database != nullptr; }

    bool SetInt(const std::string& key, int value) override;
    bool SetFloat(const std::string& key, float value) override;
    bool SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    // Writes the changes since the last save; a failure is logged and the changes wait for the next.
    void Save() override;

private:
    enum Kind { kInteger, kReal, kText };
    struct Value
    {
        Kind kind;
        int64_t integer;
        double real;
        std::string text;
    };

    bool Store(const std::string& key, const Value& value);
    const Value* Find(const std::string& key, Kind kind) const;
    bool IsWritable();
    // The key's cached value, or its removal, into the file.
    bool WriteKey(const std::string& key);
    bool Execute(const char* sql);
    void LoadCache();

    sqlite3* m_Database = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    std::map<std::string, Value> m_Cache;
    // Keys changed or deleted since the last save.
    std::set<std::string> m_Pending;
};

// The key as stored: every "@" replaced by "_".
std::string PlayerPrefsStoreKey(const std::string& key);
// The "-prefs-path <file>" option, else PlayerPrefs.sqlite in the data folder's Library
// ($XDG_DATA_HOME/tarnu/Library), created when missing.
std::string DefaultPlayerPrefsPath();
