/*
 * Plays the account service without a real login screen: each login or log-out decides its result
 * under the lock, then posts it from the calling thread through PostResult. Handlers have
 * therefore run by the time the request returns. The settings, the login state and the one-shot
 * failure share the mutex.
 */
#include "Classes/Channel/LocalChannelAccountService.h"

#include "Classes/Channel/ChannelNotificationCenter.h"
#include "Runtime/Utilities/Log.h"

void LocalChannelAccountService::Configure(const ChannelSettings& settings)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    m_Settings = settings;
}

void LocalChannelAccountService::ZqLogin()
{
    std::map<std::string, std::string> result;
    {
        RecursiveMutex::AutoLock lock(m_Mutex);
        // Recorded before the outcome is known, so a login that fails or has no account counts as
        // shown too.
        m_Screens.push_back("login");
        // Checked before the account, so a requested failure is used up and answered even when no
        // test member is configured. The result stays empty, and the missing "mid" is what marks
        // it as failed.
        if (m_Failing)
        {
            m_Failing = false;
            PrintToConsole("Channel account service: login failed\n");
        }
        else if (m_Settings.testMemberId.empty())
        {
            // Nobody to log in: the login screen stays, and no result comes.
            PrintToConsole("Channel account service: no test account in channel.cfg\n");
            // Leaves before PostResult, so observers hear nothing, unlike after a requested
            // failure.
            return;
        }
        else if (m_Settings.proof.empty())
        {
            PrintToConsole("Channel account service: no proof for the member (TARNU_CHANNEL_PROOF_FILE names none)\n");
            return;
        }
        else
        {
            m_LoggedIn = true;
            result["mid"] = m_Settings.testMemberId;
            // The member's proof for the game server, signed by the launcher.
            result["token"] = m_Settings.proof;
            // The member id names the account: it stays out of the log as the token does.
            PrintToConsole("Channel account service: the test member logged in\n");
        }
    }
    // Posted after the lock is released, so a handler that waits for another thread's call into
    // this service can't block it.
    PostResult(kZqPlatformLoginResultNotification, std::move(result));
}

bool LocalChannelAccountService::ZqCheckLoginStatus()
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_LoggedIn;
}

void LocalChannelAccountService::AppearZqMemberCenter()
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    m_Screens.push_back("memberCenter");
}

void LocalChannelAccountService::ZqLogout()
{
    std::map<std::string, std::string> result;
    {
        RecursiveMutex::AutoLock lock(m_Mutex);
        if (m_Failing)
        {
            m_Failing = false;
            // After FailNextRequest(7, "busy") the values are "7" and "busy", and the member stays
            // logged in, since only the other branch clears m_LoggedIn.
            result["error_code"] = std::to_string(m_FailureCode);
            result["error_msg"] = m_FailureMessage;
        }
        else
        {
            m_LoggedIn = false;
            result["error_code"] = "0";
            result["error_msg"] = "";
        }
    }
    PostResult(kZqPlatformLogoutResultNotification, std::move(result));
}

void LocalChannelAccountService::FailNextRequest(int errorCode, const std::string& message)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    // One flag serves both kinds of request: whichever of login and log-out comes next uses it up,
    // while the member centre leaves it alone. A second call before that replaces the code and
    // message.
    m_Failing = true;
    m_FailureCode = errorCode;
    m_FailureMessage = message;
}

std::vector<std::string> LocalChannelAccountService::GetScreensShown() const
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_Screens;
}

void LocalChannelAccountService::PostResult(const char* name, std::map<std::string, std::string> values)
{
    ChannelNotification notification;
    notification.name = name;
    // Observers registered for this service are matched by this address; with another sender they
    // would not be called.
    notification.sender = this;
    notification.values = std::move(values);
    DefaultChannelNotificationCenter().Post(notification);
}
