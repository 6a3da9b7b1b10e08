#include "Classes/Preferences/SQLitePlayerPrefs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>

#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/CommandLine.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
// A file without any write permission is opened read-only, whoever runs the player.
bool IsWriteProtected(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && (status.st_mode & 0222) == 0;
}

void LogStoreError(const char* what, sqlite3* database)
{
    LogErrorString(std::string("PlayerPrefs: ") + what + ": " + (database != nullptr ? sqlite3_errmsg(database) : "out of memory"));
}
}

std::string PlayerPrefsStoreKey(const std::string& key)
{
    std::string stored = key;
    std::replace(stored.begin(), stored.end(), '@', '_');
    return stored;
}

std::string DefaultPlayerPrefsPath()
{
    if (const char* option = GetCommandLineOption("prefs-path"))
        return option;
    CreateDirectoryRecursive(LibraryFolderPath());
    return JoinPath(LibraryFolderPath(), "PlayerPrefs.sqlite");
}

SQLitePlayerPrefs::SQLitePlayerPrefs(const std::string& path)
{
    sqlite3* database = nullptr;
    int mode = IsWriteProtected(path) ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &database, mode, nullptr) != SQLITE_OK)
    {
        LogStoreError(("cannot open " + path).c_str(), database);
        sqlite3_close(database);
        return;
    }
    m_Database = database;
    // Another player process may be saving at the same moment.
    sqlite3_busy_timeout(m_Database, 2000);
    // No declared type: each value keeps the type it was stored with.
    bool readOnly = mode == SQLITE_OPEN_READONLY;
    if ((!readOnly && !Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) ||
        sqlite3_prepare_v2(m_Database, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &m_Upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(m_Database, "DELETE FROM prefs WHERE key = ?1", -1, &m_Delete, nullptr) != SQLITE_OK)
    {
        LogStoreError(("cannot prepare " + path).c_str(), m_Database);
        sqlite3_finalize(m_Upsert);
        sqlite3_finalize(m_Delete);
        m_Upsert = m_Delete = nullptr;
        sqlite3_close(m_Database);
        m_Database = nullptr;
        return;
    }
    LoadCache();
}

SQLitePlayerPrefs::~SQLitePlayerPrefs()
{
    if (m_Database == nullptr)
        return;
    Save();
    sqlite3_finalize(m_Upsert);
    sqlite3_finalize(m_Delete);
    sqlite3_close(m_Database);
}

void SQLitePlayerPrefs::LoadCache()
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(m_Database, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return LogStoreError("cannot read", m_Database);
    while (sqlite3_step(select) == SQLITE_ROW)
    {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(select, 0)), sqlite3_column_bytes(select, 0));
        Value value{ kText, 0, 0.0, std::string() };
        switch (sqlite3_column_type(select, 1))
        {
        case SQLITE_INTEGER:
            value.kind = kInteger;
            value.integer = sqlite3_column_int64(select, 1);
            break;
        case SQLITE_FLOAT:
            value.kind = kReal;
            value.real = sqlite3_column_double(select, 1);
            break;
        case SQLITE_TEXT:
            value.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)), sqlite3_column_bytes(select, 1));
            break;
        default:
            continue;
        }
        m_Cache[key] = value;
    }
    sqlite3_finalize(select);
}

bool SQLitePlayerPrefs::Execute(const char* sql)
{
    return sqlite3_exec(m_Database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SQLitePlayerPrefs::IsWritable()
{
    ERROR_RETURN_IF(m_Database == nullptr, "PlayerPrefs: the preference store is not open", false);
    ERROR_RETURN_IF(sqlite3_db_readonly(m_Database, "main") == 1, "PlayerPrefs: cannot write: the preference file is read-only", false);
    return true;
}

bool SQLitePlayerPrefs::Store(const std::string& key, const Value& value)
{
    if (!IsWritable())
        return false;
    std::string stored = PlayerPrefsStoreKey(key);
    m_Cache[stored] = value;
    m_Pending.insert(stored);
    return true;
}

bool SQLitePlayerPrefs::SetInt(const std::string& key, int value) { return Store(key, Value{ kInteger, value, 0.0, std::string() }); }
bool SQLitePlayerPrefs::SetFloat(const std::string& key, float value) { return Store(key, Value{ kReal, 0, value, std::string() }); }
bool SQLitePlayerPrefs::SetString(const std::string& key, const std::string& value) { return Store(key, Value{ kText, 0, 0.0, value }); }

const SQLitePlayerPrefs::Value* SQLitePlayerPrefs::Find(const std::string& key, Kind kind) const
{
    auto found = m_Cache.find(PlayerPrefsStoreKey(key));
    return found != m_Cache.end() && found->second.kind == kind ? &found->second : nullptr;
}

int SQLitePlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    const Value* value = Find(key, kInteger);
    return value != nullptr ? static_cast<int>(value->integer) : defaultValue;
}

float SQLitePlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    const Value* value = Find(key, kReal);
    return value != nullptr ? static_cast<float>(value->real) : defaultValue;
}

std::string SQLitePlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    const Value* value = Find(key, kText);
    return value != nullptr ? value->text : defaultValue;
}

bool SQLitePlayerPrefs::HasKey(const std::string& key) { return m_Cache.count(PlayerPrefsStoreKey(key)) != 0; }

void SQLitePlayerPrefs::DeleteKey(const std::string& key)
{
    std::string stored = PlayerPrefsStoreKey(key);
    if (m_Cache.count(stored) == 0 || !IsWritable())
        return;
    m_Cache.erase(stored);
    m_Pending.insert(stored);
}

bool SQLitePlayerPrefs::WriteKey(const std::string& key)
{
    auto found = m_Cache.find(key);
    sqlite3_stmt* statement = found != m_Cache.end() ? m_Upsert : m_Delete;
    sqlite3_reset(statement);
    // Keys and texts go in as given, bytes that are not UTF-8 included.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (found != m_Cache.end())
    {
        const Value& value = found->second;
        if (value.kind == kInteger)
            sqlite3_bind_int64(statement, 2, value.integer);
        else if (value.kind == kReal)
            sqlite3_bind_double(statement, 2, value.real);
        else
            sqlite3_bind_text(statement, 2, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
    }
    bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
}

void SQLitePlayerPrefs::Save()
{
    if (m_Pending.empty() || m_Database == nullptr)
        return;
    if (!Execute("BEGIN IMMEDIATE"))
        return LogStoreError("cannot save", m_Database);
    for (const std::string& key : m_Pending)
    {
        if (!WriteKey(key))
        {
            LogStoreError("cannot save", m_Database);
            Execute("ROLLBACK");
            return;
        }
    }
    if (!Execute("COMMIT"))
    {
        LogStoreError("cannot save", m_Database);
        Execute("ROLLBACK");
        return;
    }
    m_Pending.clear();
}
