#pragma once
// How many wrong passwords and new accounts the form route takes from one address: each address has
// an allowance of each that refills evenly over a minute, so a guesser or an account maker is
// slowed to that rate while everyone else goes on. (A connection's own counts are its session's.)

#include <cstdint>
#include <map>
#include <string>

namespace gameserver
{

struct SignInLimitSettings
{
    int32_t wrongPasswordsPerConnection = 5;  // then the connection is refused and closed
    int32_t accountsPerConnection = 3;
    int32_t wrongPasswordsPerAddressMinute = 20;
    int32_t accountsPerAddressMinute = 30;
};

class SignInLimits
{
public:
    explicit SignInLimits(const SignInLimitSettings& settings) : m_Settings(settings) {}

    // Whether the address has a wrong password (a new account) left in its allowance at the time
    // now (seconds).
    bool MayGuess(const std::string& address, double now) { return Left(address, now).guesses >= 1; }
    bool MayCreate(const std::string& address, double now) { return Left(address, now).accounts >= 1; }
    void CountWrongPassword(const std::string& address, double now) { Left(address, now).guesses -= 1; }
    void CountAccount(const std::string& address, double now) { Left(address, now).accounts -= 1; }

private:
    struct Allowance
    {
        double guesses = 0;
        double accounts = 0;
        double at = 0;
    };
    // The address's allowance refilled up to now; the addresses whose allowance is whole again are
    // forgotten now and then.
    Allowance& Left(const std::string& address, double now);

    SignInLimitSettings m_Settings;
    std::map<std::string, Allowance> m_Addresses;
    double m_PrunedAt = 0;
};

// The connection's peer address as text ("127.0.0.1"); empty when it cannot be read.
std::string PeerAddress(int fd);

} // namespace gameserver
