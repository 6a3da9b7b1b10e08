#pragma once
// The world database's schema: numbered migrations, each applied once in its own transaction; the
// file's user_version is the number of the last one applied.

#include <string>

namespace gameserver
{

class Database;

constexpr int kWorldSchemaVersion = 21;

// Brings the file up to kWorldSchemaVersion; a file newer than this server is refused.
bool MigrateWorld(Database& db, std::string& error);

} // namespace gameserver
