/*
 * Keeps a refilling allowance per address and reads a connection's address as text. Reserving and
 * returning both go through Left, which brings the entry up to date before it is changed.
 */
#include "Tools/GameServer/SignInLimits.h"

#include <algorithm>
#include <arpa/inet.h>
#include <sys/socket.h>

namespace gameserver
{

namespace
{
constexpr double kRefillSeconds = 60;
}

SignInLimits::Allowance& SignInLimits::Left(const std::string& address, double now)
{
    const double guesses = m_Settings.wrongPasswordsPerAddressMinute;
    const double accounts = m_Settings.accountsPerAddressMinute;
    // An entry untouched for a full refill period would be whole again, so erasing it loses
    // nothing.
    if (now - m_PrunedAt > kRefillSeconds)
    {
        m_PrunedAt = now;
        for (auto it = m_Addresses.begin(); it != m_Addresses.end();)
            it = now - it->second.at >= kRefillSeconds ? m_Addresses.erase(it) : std::next(it);
    }
    auto found = m_Addresses.find(address);
    if (found == m_Addresses.end())
        found = m_Addresses.emplace(address, Allowance{guesses, accounts, now}).first;
    Allowance& left = found->second;
    // Refill follows the time passed: at 20 a minute, 15 seconds add 5. A time earlier than the
    // last adds nothing.
    double share = std::max(0.0, now - left.at) / kRefillSeconds;
    left.guesses = std::min(guesses, left.guesses + guesses * share);
    left.accounts = std::min(accounts, left.accounts + accounts * share);
    left.at = now;
    return left;
}

bool SignInLimits::Reserve(double& left)
{
    // Fractions build up between calls, but only a whole unit can be taken.
    if (left < 1)
        return false;
    left -= 1;
    return true;
}

// The cap matters when the refill has already made the allowance whole.
void SignInLimits::Return(double& left, double whole) { left = std::min(whole, left + 1); }

std::string PeerAddress(int fd)
{
    sockaddr_storage peer{};
    socklen_t size = sizeof(peer);
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return std::string();
    char text[INET6_ADDRSTRLEN] = {};
    // Families other than IPv6 are read as IPv4; inet_ntop rejects the unsupported ones, which
    // yields an empty string.
    const void* bytes = peer.ss_family == AF_INET6 ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                                                   : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
    return inet_ntop(peer.ss_family, bytes, text, sizeof(text)) ? std::string(text) : std::string();
}

} // namespace gameserver
