#pragma once
// How the references of a build's sources find their objects: a path within a file (from the
// object holding the field, then from each of its parents, then from the top of the file), a path
// from the top of another file of the build, and the unique name of a top-level object.

#include <map>
#include <string>
#include <vector>

#include "Tools/Content/ContentTree.h"

namespace ContentTree
{
class ContentNames
{
public:
    ContentNames(const std::vector<ContentFile>& files, std::vector<FileState>& states, ContentFaults& faults);

    // Takes the names of the files' top-level objects, once every file is expanded.
    void CollectNames();
    // The object a reference value (a path or an asset's name) names, from the holder of the field
    // (null for an asset's field); false with a fault when it names none, or more than one.
    bool FindTarget(size_t file, Node* holder, const ContentValue& value, const std::string& path, Target& target);
    // The local id of the object a reference names, and its class (an engine class or a script's
    // full name), which the writer checks against the slot's.
    bool SelectComponent(const Target& target, const std::string& selector, const SourcePosition& at, const std::string& path,
                         int32_t& localID, std::string& className);

private:
    static std::string SplitIndex(const std::string& segment, int& skip);
    static Node* FindChild(Node& node, const std::string& segment);
    static std::vector<std::string> Split(const std::string& path);
    static Node* Walk(Node* from, const std::vector<std::string>& segments, size_t first);
    bool FindFromTop(size_t file, const std::string& path, const std::string& selector, Target& target);
    std::string ClassMismatch(size_t file, const ContentValue& value, const std::string& otherwise);
    bool FindInFile(size_t file, Node* holder, const std::string& path, const std::string& selector, Target& target);

    const std::vector<ContentFile>& m_Files;
    std::vector<FileState>& m_States;
    ContentFaults& m_Faults;
    std::map<std::string, std::vector<Target>> m_TopLevel;
};
} // namespace ContentTree
