#pragma once
// One record per managed class, built on first use and kept while the runtime lives (a class's
// metadata does not change: assemblies are never unloaded). The records are shared by all
// threads under a lock; each thread also keeps its own map of the ones it has asked for, so a
// repeated lookup (the script-field walk asks several per object) takes no lock.

#include <memory>
#include <mutex>
#include <unordered_map>

#include "Runtime/Scripting/ScriptingTypes.h"

template<class Record>
class KeptClassRecords
{
public:
    // The class's record, made by build() (which may call the runtime) when there is none yet;
    // a racing build of the same class is dropped. Safe from any attached thread. The thread's
    // own map belongs to the call site (the build's type): keep one cache per call site.
    template<class Build>
    const Record& Get(ScriptingClass* klass, Build&& build)
    {
        thread_local std::unordered_map<ScriptingClass*, const Record*> seen;
        auto mine = seen.find(klass);
        if (mine != seen.end())
            return *mine->second;
        const Record& record = Shared(klass, build);
        seen.emplace(klass, &record);
        return record;
    }

private:
    template<class Build>
    const Record& Shared(ScriptingClass* klass, Build& build)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            auto found = m_Records.find(klass);
            if (found != m_Records.end())
                return *found->second;
        }
        auto built = std::make_unique<Record>(build());
        std::lock_guard<std::mutex> lock(m_Mutex);
        return *m_Records.emplace(klass, std::move(built)).first->second;
    }

    std::mutex m_Mutex;
    std::unordered_map<ScriptingClass*, std::unique_ptr<Record>> m_Records;
};
