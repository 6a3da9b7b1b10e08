#pragma once
// Time in the server's clock: seconds and milliseconds since 1970, and the server's day (days since
// 1970, UTC), which daily claims and limits count.

#include <cstdint>

namespace gameserver
{

int64_t NowSeconds();
int64_t NowMs();
int64_t Today();

} // namespace gameserver
