#pragma once
// The account service's accounts in their own SQLite file: each name once, its password kept only
// as a salted PBKDF2 hash, with its count of wrong passwords and the end of its lock. The schema is
// numbered (user_version); a newer file is refused.

#include <cstdint>
#include <string>

#include "Tools/GameServer/Credentials.h"
#include "Tools/GameServer/Database.h"

namespace accountservice
{

class AccountStore
{
public:
    // Creates the file and its schema when missing.
    bool Open(const std::string& path, std::string& error);

    struct Account
    {
        gameserver::PasswordHash password;
        int64_t failures = 0;     // wrong passwords since the last right one or lock
        int64_t lockedUntil = 0;  // seconds; 0 when not locked
    };

    // False when the name has no account (or the read failed, logged).
    bool Find(const std::string& name, Account& account);
    // False when the name is taken or the write failed.
    bool Create(const std::string& name, const gameserver::PasswordHash& password, int64_t now);
    bool SetFailures(const std::string& name, int64_t failures, int64_t lockedUntil);

private:
    gameserver::Database m_Db;
};

} // namespace accountservice
