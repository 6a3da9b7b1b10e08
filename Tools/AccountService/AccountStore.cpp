/*
 * Keeps the accounts in one SQLite table and finds them by name. Open comes first, as it makes the
 * table; each later call runs one prepared statement with bound values and reports failure as
 * false. The class takes no lock itself, and AccountDesk guards it with its own.
 */
#include "Tools/AccountService/AccountStore.h"

namespace accountservice
{

namespace
{

constexpr int64_t kSchemaVersion = 1;

constexpr char kSchema[] = R"(CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  salt BLOB NOT NULL,
  hash BLOB NOT NULL,
  iterations INTEGER NOT NULL,
  created INTEGER NOT NULL,
  failures INTEGER NOT NULL DEFAULT 0,
  locked_until INTEGER NOT NULL DEFAULT 0
))";

} // namespace

bool AccountStore::Open(const std::string& path, std::string& error)
{
    if (!m_Db.Open(path, error))
        return false;
    gameserver::Statement* version = m_Db.Prepare("PRAGMA user_version");
    // A new SQLite file has version 0 and goes on to the schema below; -1 stands for a version
    // that could not be read.
    int64_t found = version && version->Step() ? version->Int(0) : -1;
    m_Db.EndReads();
    if (found < 0 || found > kSchemaVersion)
    {
        error = "the accounts file " + path + " has schema " + std::to_string(found) + ", newer than this service's " +
                std::to_string(kSchemaVersion);
        return false;
    }
    if (found == kSchemaVersion)
        return true;
    // The table and its number are committed together, so that a file is not marked as version 1
    // without its table.
    gameserver::Transaction transaction(m_Db);
    if (!m_Db.Execute(kSchema) || !m_Db.Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion)) ||
        !transaction.Commit())
    {
        error = "the accounts file " + path + " cannot take its schema";
        return false;
    }
    return true;
}

bool AccountStore::Find(const std::string& name, Account& account)
{
    gameserver::Statement* s = m_Db.Prepare("SELECT salt, hash, iterations, failures, locked_until FROM accounts WHERE name = ?1");
    bool found = s && s->Bind(1, name).Step();
    if (found)
    {
        account.password.salt = s->Text(0);
        account.password.hash = s->Text(1);
        account.password.iterations = static_cast<uint32_t>(s->Int(2));
        account.failures = s->Int(3);
        account.lockedUntil = s->Int(4);
    }
    m_Db.EndReads();
    return found;
}

bool AccountStore::Create(const std::string& name, const gameserver::PasswordHash& password, int64_t now)
{
    gameserver::Statement* s = m_Db.Prepare(
        "INSERT INTO accounts (name, salt, hash, iterations, created) VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (name) DO NOTHING");
    if (!s)
        return false;
    s->Bind(1, name).BindBlob(2, password.salt).BindBlob(3, password.hash);
    s->Bind(4, static_cast<int64_t>(password.iterations)).Bind(5, now);
    // A taken name is no error to the statement: it inserts nothing, and a count of 0 changed rows
    // instead of 1 tells it from a new account.
    return s->Run() && m_Db.Changes() == 1;
}

bool AccountStore::SetFailures(const std::string& name, int64_t failures, int64_t lockedUntil)
{
    // Sets the count rather than adding to it, so a caller that reads it with Find must hold one
    // lock over both calls, or a wrong password could go uncounted.
    gameserver::Statement* s = m_Db.Prepare("UPDATE accounts SET failures = ?2, locked_until = ?3 WHERE name = ?1");
    return s && s->Bind(1, name).Bind(2, failures).Bind(3, lockedUntil).Run();
}

} // namespace accountservice
