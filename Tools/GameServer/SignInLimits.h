#pragma once
// How many wrong passwords and new accounts the form route takes from one address: each address has
// an allowance of each that refills evenly over a minute, so a guesser or an account maker is
// slowed to that rate while everyone else goes on. A check takes its wrong password from the allowance
// before it starts and gives it back when the password was right, so a burst of checks sent at once
// is held to the allowance as a slow trickle is. (A connection's own counts are its session's.)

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

    // Takes a wrong password (a new account) from the address's allowance at the time now
    // (seconds); false, taking nothing, when none is left.
    bool ReserveGuess(const std::string& address, double now) { return Reserve(Left(address, now).guesses); }
    bool ReserveAccount(const std::string& address, double now) { return Reserve(Left(address, now).accounts); }
    // Gives back what was reserved for a check whose password was right (an account not made).
    void ReturnGuess(const std::string& address, double now) { Return(Left(address, now).guesses, m_Settings.wrongPasswordsPerAddressMinute); }
    void ReturnAccount(const std::string& address, double now) { Return(Left(address, now).accounts, m_Settings.accountsPerAddressMinute); }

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
    static bool Reserve(double& left);
    static void Return(double& left, double whole);

    SignInLimitSettings m_Settings;
    std::map<std::string, Allowance> m_Addresses;
    double m_PrunedAt = 0;
};

// The connection's peer address as text ("127.0.0.1"); empty when it cannot be read.
std::string PeerAddress(int fd);

} // namespace gameserver
