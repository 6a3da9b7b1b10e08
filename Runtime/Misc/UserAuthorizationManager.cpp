/*
 * Holds at most one outstanding request, as a pair: the bits asked for and the operation that
 * reports on them. Request sets both, and Reply clears both and notifies the operation. Each call
 * of GetDialogBehaviour brings the dialog object in line with whether an operation is outstanding,
 * finding it again by instance ID.
 */
#include "Runtime/Misc/UserAuthorizationManager.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr uint32_t kInitiallyGrantedModes = 3;
constexpr int kDialogHideFlags = 1;
// The refusal names this line of the original source.
constexpr int kPendingRefusalLine = 69;
}

UserAuthorizationManager::UserAuthorizationManager()
    : m_GrantedModes(kInitiallyGrantedModes), m_RequestedModes(0), m_Pending(nullptr), m_DialogInstanceID(0)
{
}

AsyncOperation* UserAuthorizationManager::Request(int mode)
{
    if (m_Pending != nullptr)
    {
        LogErrorString("A RequestUserAuthorization is already pending.", kPendingRefusalLine);
        return new UserAuthorizationManagerErrorOperation();
    }
    // At first modes 1, 2 and 3 end here, since the starting grant is 3, while mode 4 goes on to
    // become pending.
    if (HasUserAuthorization(mode))
        return new UserAuthorizationManagerErrorOperation();
    m_RequestedModes = static_cast<uint32_t>(mode);
    m_Pending = new UserAuthorizationManagerOperation(*this);
    // This second reference is the manager's own and keeps the operation alive until Reply, even
    // if the caller releases its one.
    m_Pending->Retain();
    return m_Pending;
}

void UserAuthorizationManager::Reply(bool granted)
{
    if (granted)
        m_GrantedModes |= m_RequestedModes;
    // Must precede the callback, because the operation reports done only when these bits are zero.
    m_RequestedModes = 0;
    if (m_Pending == nullptr)
        return;
    UserAuthorizationManagerOperation* pending = m_Pending;
    // Cleared first so that a Request made inside the callback is not refused as already pending.
    m_Pending = nullptr;
    pending->InvokeCompletionCallback();
    pending->Release();
}

Tarnu::Component* UserAuthorizationManager::GetDialogBehaviour()
{
    if (m_Pending == nullptr)
    {
        if (Object* dialog = PPtr<Object>(m_DialogInstanceID).Resolve())
            DestroyObjectWithChecks(dialog, false);
        m_DialogInstanceID = 0;
        return nullptr;
    }
    Tarnu::GameObject* dialog = PPtr<Tarnu::GameObject>(m_DialogInstanceID).Resolve();
    if (dialog == nullptr)
    {
        dialog = CreateGameObject("", "Transform", "UserAuthorizationDialog", nullptr);
        if (dialog == nullptr)
            return nullptr;
        m_DialogInstanceID = dialog->GetInstanceID();
        dialog->SetHideFlags(kDialogHideFlags);
    }
    return dialog->FindComponentExact(ClassID_MonoBehaviour);
}

UserAuthorizationManager& GetUserAuthorizationManager()
{
    static UserAuthorizationManager manager;
    return manager;
}
