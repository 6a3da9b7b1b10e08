#pragma once
// The world's SQLite file: opened in WAL mode, by one server at a time (a lock on the file), checked
// before use, statements prepared once and reused with bound values only, and transactions that
// roll back unless committed; the write-ahead log is kept small by checkpoints as it grows.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

typedef struct sqlite3 sqlite3;
typedef struct sqlite3_stmt sqlite3_stmt;

namespace gameserver
{

class Statement
{
public:
    Statement(sqlite3* db, sqlite3_stmt* statement, double* seconds) : m_Db(db), m_Statement(statement), m_Seconds(seconds) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Values by position, from 1.
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, const std::string& value);
    Statement& BindBlob(int index, const std::string& bytes);

    // The next row: true while there is one; false when done or failed (Failed() tells which).
    bool Step();
    // Runs to the end; false on a failure (logged).
    bool Run();
    bool Failed() const { return m_Failed; }

    int64_t Int(int column) const;
    std::string Text(int column) const;

    // Back to before the first step, bindings cleared.
    void Reset();

private:
    sqlite3* m_Db;
    sqlite3_stmt* m_Statement;
    double* m_Seconds;  // the database's total time in SQLite
    bool m_Failed = false;
};

class Database
{
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Creates the file when missing; refuses an empty file that exists and one that fails its
    // check. As the server, it holds the file for as long as it is open, and refuses a file another
    // server holds (other users, such as an editing tool, may still open it). WAL journal, foreign
    // keys on.
    bool Open(const std::string& path, std::string& error, bool asTheServer = false);
    // A statement without values (schema and pragmas); false and logged on a failure.
    bool Execute(const std::string& sql);
    // The prepared statement of this text, reset and ready for values; null (logged) when it does not compile.
    Statement* Prepare(const char* sql);
    // The first row, when there is one, of the statement of this text with the key as its one value,
    // handed to read; false when the text does not compile or the step fails (logged).
    template <class Read>
    bool ReadFirstRow(const char* sql, int64_t key, Read read)
    {
        Statement* s = Prepare(sql);
        if (!s)
            return false;
        if (s->Bind(1, key).Step())
            read(*s);
        return !s->Failed();
    }
    // Each row of the statement of this text with the key as its one value, handed to read; no row
    // when the text does not compile (logged).
    template <class Read>
    void EachRow(const char* sql, int64_t key, Read read)
    {
        Statement* s = Prepare(sql);
        if (!s)
            return;
        s->Bind(1, key);
        while (s->Step())
            read(*s);
    }

    // Ends every statement still between rows (single-row reads), so no read stays open between requests.
    void EndReads();

    int64_t LastInsertId() const;
    int Changes() const;
    // Time spent inside SQLite calls made through this object, for the benchmark's share.
    double Seconds() const { return m_Seconds; }

private:
    bool Check(const std::string& path, std::string& error);

    sqlite3* m_Db = nullptr;
    int m_LockFd = -1;  // the file itself, held under an exclusive lock while a server has it open
    std::map<std::string, std::unique_ptr<Statement>> m_Statements;
    double m_Seconds = 0;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless Commit succeeded.
class Transaction
{
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    bool Began() const { return m_Began; }
    bool Commit();

private:
    Database& m_Db;
    bool m_Began = false;
    bool m_Done = false;
};

} // namespace gameserver
