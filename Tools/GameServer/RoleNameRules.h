#pragma once
// The rules of a new role's name, as the client checks them before it asks: Latin letters, digits
// and CJK ideographs only; a name with an ideograph holds 1 to 6 characters, one without 2 to 12.

#include <cstdint>
#include <string>

namespace gameserver
{

// 0 for an acceptable name, otherwise the result code of the refusal.
int32_t RoleNameRefusal(const std::string& utf8);

} // namespace gameserver
