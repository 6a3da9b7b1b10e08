#pragma once
// The channel account service's local stand-in: its "login screen" logs in the configured test
// account at once (or nobody, without one), the member centre and log-out act on that member, and
// each answers with the service's notification. Requests can be made to fail, for tests. The
// screens it shows are recorded; the token never reaches a log.

#include <map>
#include <string>
#include <vector>

#include "Classes/Channel/ChannelAccountService.h"
#include "Runtime/Utilities/Mutex.h"

class LocalChannelAccountService : public ChannelAccountService
{
public:
    void Configure(const ChannelSettings& settings) override;
    void ZqLogin() override;
    bool ZqCheckLoginStatus() override;
    void AppearZqMemberCenter() override;
    void ZqLogout() override;

    // The next request fails: a login answers without a member, a log-out with this error.
    void FailNextRequest(int errorCode, const std::string& message);
    // "login" and "memberCenter", in the order shown.
    std::vector<std::string> GetScreensShown() const;

private:
    void PostResult(const char* name, std::map<std::string, std::string> values);

    mutable RecursiveMutex m_Mutex;
    ChannelSettings m_Settings;
    bool m_LoggedIn = false;
    bool m_Failing = false;
    int m_FailureCode = 0;
    std::string m_FailureMessage;
    std::vector<std::string> m_Screens;
};
