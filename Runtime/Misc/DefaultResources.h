#pragma once
// The built-in resources: the fixed table that maps (name, class) pairs to the objects of the
// built-in resource file ("Library/tarnu default resources": default shaders, GUI shaders, the
// default font, primitive meshes, default materials and textures, the default GUI skin). Each
// entry's instance id is reserved with the persistent manager when the table is filled (0 without
// a manager); the objects are loaded on first use. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

class Object;

class DefaultResources
{
public:
    struct Entry
    {
        const char* name;  // a constant string of the table
        int32_t classID;
        int32_t localID;
        int32_t instanceID;
    };

    // Fills the table once: the path, one entry per row, sorted by (name, class id).
    void Fill();
    // Appends one entry; returns its instance id.
    int Add(int localID, const char* name, const char* className);
    // The object of the entry with exactly this class id and name, loaded on first use; null
    // (silently) for a pair not in the table, null with an error when the object cannot be loaded
    // or is of another class.
    Object* Find(int classID, const std::string& name);

    const std::string& GetPath() const { return m_Path; }
    const std::vector<Entry>& GetEntries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
    std::string m_Path;
};

// The process-wide instance, created at runtime start (label "Resource") and destroyed at
// runtime clean-up; null outside.
DefaultResources* GetDefaultResources();
// Fills the process-wide instance (the graphics part of engine start-up).
void InitializeDefaultResources();
void CreateDefaultResources();
void DestroyDefaultResources();
