#pragma once
// Answers a script's request for permission to use devices (mode bits such as the camera and the
// microphone) with an asynchronous operation. Bits 1 and 2 are granted from the start; a request
// for other bits stays pending, shown as a dialog game object with the script component
// "UserAuthorizationDialog", until the dialog replies. Main thread only.

#include <cstdint>

#include "Runtime/Misc/AsyncOperation.h"

namespace Tarnu { class Component; }

class UserAuthorizationManager
{
public:
    // Done once the manager has no requested bits.
    class UserAuthorizationManagerOperation : public AsyncOperation
    {
    public:
        explicit UserAuthorizationManagerOperation(UserAuthorizationManager& manager) : m_Manager(manager) {}
        bool IsDone() override { return m_Manager.GetRequestedMode() == 0; }
        float GetProgress() override { return 0.0f; }

    private:
        UserAuthorizationManager& m_Manager;
    };

    // Always done.
    class UserAuthorizationManagerErrorOperation : public AsyncOperation
    {
    public:
        bool IsDone() override { return true; }
        float GetProgress() override { return 0.0f; }
    };

    UserAuthorizationManager();

    // A new operation owned by the caller (reference count 1); already done when the bits are
    // granted or another request is pending (logged).
    AsyncOperation* Request(int mode);
    // Completes the pending request; granted adds its bits.
    void Reply(bool granted);
    bool HasUserAuthorization(int mode) const { return (static_cast<uint32_t>(mode) & ~m_GrantedModes) == 0; }
    int GetRequestedMode() const { return static_cast<int>(m_RequestedModes); }
    // Creates or destroys the dialog as the pending state asks; its script component, or null.
    Tarnu::Component* GetDialogBehaviour();

private:
    uint32_t m_GrantedModes;
    uint32_t m_RequestedModes;
    UserAuthorizationManagerOperation* m_Pending;
    int m_DialogInstanceID;
};

UserAuthorizationManager& GetUserAuthorizationManager();
