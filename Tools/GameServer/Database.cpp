#include "Tools/GameServer/Database.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Runtime/Utilities/Log.h"

namespace gameserver
{

namespace
{

// The write-ahead log is checkpointed at the commit that takes it past this many pages, and cut back
// to this many bytes when it starts over after the checkpoint.
constexpr int kCheckpointPages = 1000;
// 4,194,304 bytes, a little more than 1000 pages of 4096 bytes (4,096,000) take up.
constexpr int64_t kLogKeptBytes = 4 << 20;

// The size of the file, -1 when it does not exist.
int64_t FileSize(const std::string& path)
{
    struct stat info;
    // Any failure of stat gives -1, so 0 means a file that is there and empty.
    return stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

// Adds the time of one SQLite call to the database's total.
class TimedCall
{
public:
    explicit TimedCall(double& total) : m_Total(total), m_Start(std::chrono::steady_clock::now()) {}
    // Being a destructor, this counts the time on early returns too; the steady clock keeps
    // changes of the system time out of the total.
    ~TimedCall() { m_Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count(); }

private:
    double& m_Total;
    std::chrono::steady_clock::time_point m_Start;
};

} // namespace

// Has to run before the connection closes; see ~Database.
Statement::~Statement() { sqlite3_finalize(m_Statement); }

Statement& Statement::Bind(int index, int64_t value)
{
    sqlite3_bind_int64(m_Statement, index, value);
    return *this;
}

Statement& Statement::Bind(int index, const std::string& value)
{
    // SQLITE_TRANSIENT has SQLite copy the bytes during the call, so a temporary string may be
    // bound. The length is passed along, so zero bytes inside the text are kept.
    sqlite3_bind_text(m_Statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindBlob(int index, const std::string& bytes)
{
    sqlite3_bind_blob(m_Statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
}

bool Statement::Step()
{
    TimedCall timed(*m_Seconds);
    int result = sqlite3_step(m_Statement);
    if (result == SQLITE_ROW)
        return true;
    // Anything but a row or the end counts as a failure, a lock still held after the busy timeout
    // included. Callers should stop at the first false: SQLite starts a finished statement over
    // when it is stepped again.
    if (result != SQLITE_DONE)
    {
        m_Failed = true;
        LogErrorString(std::string("game server: database statement failed: ") + sqlite3_errmsg(m_Db) + " (" +
                       sqlite3_sql(m_Statement) + ")");
    }
    return false;
}

bool Statement::Run()
{
    // Rows the statement returns are passed over.
    while (Step())
    {
    }
    return !m_Failed;
}

// Columns count from 0, while Bind counts from 1. A NULL reads as 0.
int64_t Statement::Int(int column) const { return sqlite3_column_int64(m_Statement, column); }

std::string Statement::Text(int column) const
{
    // The blob is fetched before its size, since fetching may convert the value and change its
    // length. SQLite gives a null pointer for NULL and for an empty blob, and both become an empty
    // string.
    const void* bytes = sqlite3_column_blob(m_Statement, column);
    int size = sqlite3_column_bytes(m_Statement, column);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
}

void Statement::Reset()
{
    sqlite3_reset(m_Statement);
    // sqlite3_reset keeps the old values, so without this a value left unbound would carry over
    // from the last use.
    sqlite3_clear_bindings(m_Statement);
    m_Failed = false;
}

Database::~Database()
{
    // The order matters: sqlite3_close refuses to close while statements are left, and closing the
    // descriptor gives up the lock, so another server can get in only after SQLite is done.
    // Closing any descriptor of a file also drops the process's POSIX locks on it, which SQLite
    // relies on.
    m_Statements.clear();
    if (m_Db)
        sqlite3_close(m_Db);
    if (m_LockFd >= 0)
        close(m_LockFd);
}

bool Database::Open(const std::string& path, std::string& error, bool asTheServer)
{
    // An empty file that exists is a world lost, not a new one (unless its log holds the world).
    if (FileSize(path) == 0 && FileSize(path + "-wal") <= 0)
    {
        // A missing file has the size -1, so it passes this test and is created below.
        error = "the database " + path + " is an empty file; remove it to start a new world";
        return false;
    }
    // A failed open usually still leaves a handle, which carries the message and is closed by the
    // destructor. SQLITE_OPEN_NOMUTEX means two threads must not use the connection at the same
    // time. This call also creates the file that the lock below opens without O_CREAT.
    if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
    {
        error = "cannot open the database " + path + ": " + (m_Db ? sqlite3_errmsg(m_Db) : "out of memory");
        return false;
    }
    // SQLite's own locks are per transaction; this one holds for the whole run. It is a lock on a
    // descriptor of its own, which stays open until SQLite has closed the file.
    if (asTheServer && ((m_LockFd = open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 || flock(m_LockFd, LOCK_EX | LOCK_NB) != 0))
    {
        error = errno == EWOULDBLOCK ? "the database " + path + " is in use by another server"
                                     : "cannot lock the database " + path + ": " + strerror(errno);
        return false;
    }
    sqlite3_busy_timeout(m_Db, 5000);
    // With a write-ahead log, NORMAL may lose the last commits on a power cut but keeps the file
    // consistent. Foreign keys are set per connection, so each Open has to ask for them.
    if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL") || !Execute("PRAGMA foreign_keys=ON") ||
        !Execute("PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages)) ||
        !Execute("PRAGMA journal_size_limit=" + std::to_string(kLogKeptBytes)))
    {
        error = "cannot set up the database " + path + ": " + sqlite3_errmsg(m_Db);
        return false;
    }
    return Check(path, error);
}

bool Database::Check(const std::string& path, std::string& error)
{
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(m_Db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
    {
        error = "the database " + path + " cannot be checked: " + sqlite3_errmsg(m_Db);
        return false;
    }
    std::string verdict;
    int result = sqlite3_step(check);
    // The first row is "ok" or the first problem found; the text belongs to the statement and is
    // copied before the finalize.
    if (result == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    else
        verdict = sqlite3_errmsg(m_Db);
    sqlite3_finalize(check);
    if (verdict == "ok")
        return true;
    error = "the database " + path + " is damaged (" + verdict + "); not starting on it";
    return false;
}

bool Database::Execute(const std::string& sql)
{
    TimedCall timed(m_Seconds);
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    LogErrorString("game server: database: " + std::string(message ? message : "failure") + " (" + sql + ")");
    // SQLite allocated the message, so it is freed here, after the log line has used it.
    sqlite3_free(message);
    return false;
}

// The result belongs to the map and lives as long as the database. Asking for a text again resets
// its statement, so a read callback of EachRow must not prepare the text it is being called from:
// the outer loop would lose its place and its key.
Statement* Database::Prepare(const char* sql)
{
    auto found = m_Statements.find(sql);
    if (found != m_Statements.end())
    {
        found->second->Reset();
        return found->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    {
        LogErrorString(std::string("game server: database statement does not compile: ") + sqlite3_errmsg(m_Db) + " (" +
                       sql + ")");
        sqlite3_finalize(statement);
        return nullptr;
    }
    // Stored after compiling, so a text that failed is tried again at the next call.
    auto& kept = m_Statements[sql];
    kept = std::make_unique<Statement>(m_Db, statement, &m_Seconds);
    return kept.get();
}

// Goes through all statements of the connection. A loop still stepping one of them would begin
// again at its first row, so none may be under way across this call.
void Database::EndReads()
{
    for (sqlite3_stmt* s = sqlite3_next_stmt(m_Db, nullptr); s; s = sqlite3_next_stmt(m_Db, s))
        if (sqlite3_stmt_busy(s))
            sqlite3_reset(s);
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(m_Db); }

int Database::Changes() const { return sqlite3_changes(m_Db); }

// IMMEDIATE takes the write lock now, so a busy database shows here and not at a later write.
// Inside an open transaction BEGIN fails, m_Began stays false, and the destructor leaves the outer
// transaction alone.
Transaction::Transaction(Database& db) : m_Db(db) { m_Began = m_Db.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction()
{
    if (m_Began && !m_Done)
        m_Db.Execute("ROLLBACK");
}

bool Transaction::Commit()
{
    if (!m_Began || m_Done)
        return false;
    // A read left on its row keeps a snapshot of the log open, and the checkpoint could not start it over.
    m_Db.EndReads();
    // After a failed COMMIT m_Done stays false, so the destructor rolls back.
    m_Done = m_Db.Execute("COMMIT");
    return m_Done;
}

} // namespace gameserver
