#pragma once
// The account service's accounts in their own SQLite file: each name once, its password kept only
// as a salted PBKDF2 hash. The schema is numbered (user_version); a newer file is refused.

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

    // False when the name has no account (or the read failed, logged).
    bool FindPassword(const std::string& name, gameserver::PasswordHash& password);
    // False when the name is taken or the write failed.
    bool Create(const std::string& name, const gameserver::PasswordHash& password, int64_t now);

private:
    gameserver::Database m_Db;
};

} // namespace accountservice
