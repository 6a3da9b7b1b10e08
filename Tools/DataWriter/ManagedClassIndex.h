#pragma once
// The classes of the assemblies the managed runtime has loaded, by their simple names and their
// full names ("Namespace.Class"), for the writer's checks of script fields and the content
// compiler's script lookups. Nested types are left out. Empty without the runtime.

#include <map>
#include <string>
#include <vector>

typedef struct _MonoClass MonoClass;
typedef struct _MonoImage MonoImage;

class ManagedClassIndex
{
public:
    struct Entry
    {
        MonoClass* klass;
        std::string nameSpace;
        std::string name;
        std::string assembly; // "GameScripts.dll"
    };

    // The index of the assemblies loaded now, built anew when they have been reloaded since.
    static const ManagedClassIndex& Loaded();

    // Every class of that simple or full name; empty when none.
    const std::vector<Entry>& Find(const std::string& name) const;
    const std::vector<std::string>& Assemblies() const { return m_Assemblies; }
    // Every indexed class once, in the assemblies' order.
    const std::vector<Entry>& All() const { return m_All; }

private:
    void Build();

    std::vector<MonoImage*> m_Images;
    std::vector<std::string> m_Assemblies;
    std::vector<Entry> m_All;
    std::map<std::string, std::vector<Entry>> m_ByName;
};

enum class ManagedSlotFit
{
    kFits,
    kDoesNotFit,
    kUnknown // a name finds no single class, or the runtime is not there: nothing to say
};

// Whether a script field whose type has that simple name can hold an object of objectClass: an
// engine class's name ("Material", "GameObject") or a script's (short or full).
ManagedSlotFit ManagedObjectFitsSlot(const std::string& objectClass, const std::string& slotClass);
