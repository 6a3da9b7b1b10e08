/*
 * Passes the managed fields of a behaviour's script instance through whichever transfer is
 * running, by handing the instance and its class to TransferManagedObject. With no instance or no
 * class nothing is transferred, and a read logs a warning if stored bytes remain. A read with an
 * instance first compares layout hashes, which can log a warning but does not stop the fields from
 * being read. Both warnings pass through one process-wide set of keys, so each appears once per
 * script class label.
 */
#include "Runtime/Mono/MonoBehaviourScriptFields.h"

#include <mutex>
#include <set>
#include <string>

#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// True the first time a (kind, class) pair is seen; reads may run on the loading thread.
bool FirstReport(const std::string& key)
{
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(mutex);
    // insert yields true only when the key was absent. The "unread:" and "layout:" prefixes keep
    // the two warnings of one class from silencing each other.
    return reported.insert(key).second;
}

std::string ScriptClassLabel(const MonoBehaviour& behaviour)
{
    const EngineString name = behaviour.GetScriptFullClassName();
    return name.empty() ? std::string("(missing script)") : std::string(name.c_str());
}

void ReportUnreadScriptData(const MonoBehaviour& behaviour, size_t unreadBytes)
{
    const std::string label = ScriptClassLabel(behaviour);
    if (!FirstReport("unread:" + label))
        return;
    WriteLogEntry(FormatString("The stored script data of a behaviour of '%s' (%u bytes) is not read: the behaviour has no script instance",
                               label.c_str(), static_cast<unsigned>(unreadBytes)).c_str(),
                  0, "", 0, kLogModeScriptWarning, behaviour.GetInstanceID(), 0);
}

// Data whose stored layout hash differs from the class's current one is still read: the note is
// informative only (once per class), since another writer's hash need not be this one.
void NoteStoredLayout(const MonoBehaviour& behaviour, ScriptingClass* klass)
{
    MonoScript* script = behaviour.GetScript();
    // A behaviour without a script gets hash 0 here, the same as a script whose stored hash is 0;
    // neither is compared.
    const uint32_t stored = script != nullptr ? script->GetPropertiesHash() : 0;
    if (stored == 0 || stored == ComputeScriptFieldLayoutHash(klass))
        return;
    const std::string label = ScriptClassLabel(behaviour);
    if (FirstReport("layout:" + label))
        WriteLogEntry(FormatString("The stored script fields of '%s' were written for another layout of the class", label.c_str()).c_str(),
                      0, "", 0, kLogModeScriptWarning, behaviour.GetInstanceID(), 0);
}
}

template<class TransferFunction>
void TransferScriptFields(MonoBehaviour& behaviour, TransferFunction& transfer)
{
    ScriptingObject* instance = behaviour.GetInstance();
    ScriptingClass* klass = behaviour.GetClass();
    if (instance == nullptr || klass == nullptr)
    {
        if constexpr (TransferFunction::IsReading())
        {
            // The bytes are only counted for the warning; nothing here reads them.
            const size_t unread = transfer.GetCursor().RemainingInRange();
            if (unread > 0)
                ReportUnreadScriptData(behaviour, unread);
        }
        return;
    }
    if constexpr (TransferFunction::IsReading())
        NoteStoredLayout(behaviour, klass);
    TransferManagedObject(transfer, instance, klass);
}

// The template body lives in this file, so a transfer type used elsewhere needs its instantiation
// here or the link fails.
template void TransferScriptFields(MonoBehaviour&, WriteStreamTransfer&);
template void TransferScriptFields(MonoBehaviour&, ReadStreamTransfer&);
template void TransferScriptFields(MonoBehaviour&, ReferenceRemapTransfer&);
template void TransferScriptFields(MonoBehaviour&, TypeTreeBuildTransfer&);
