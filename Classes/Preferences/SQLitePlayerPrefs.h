#pragma once
// The player preferences kept in one SQLite table (key, value): the value keeps SQLite's INTEGER,
// REAL or TEXT type, which is its kind. Every key has each "@" replaced by "_" before use. Reads
// come from a cache of the whole table; writes go to the file at once inside a transaction that
// Save commits (and the store's end), so a setter learns of a failing store.

#include <cstdint>
#include <map>
#include <string>

#include "Runtime/ExportGenerated/PlayerPrefsValues.h"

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
    // Commits the writes since the last save; a failure is logged.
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
    bool BeginWrites();
    bool Execute(const char* sql);
    void LoadCache();

    sqlite3* m_Database = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    bool m_InTransaction = false;
    std::map<std::string, Value> m_Cache;
};

// The key as stored: every "@" replaced by "_".
std::string PlayerPrefsStoreKey(const std::string& key);
// The "-prefs-path <file>" option, else PlayerPrefs.sqlite in the data folder's Library
// ($XDG_DATA_HOME/tarnu/Library), created when missing.
std::string DefaultPlayerPrefsPath();
