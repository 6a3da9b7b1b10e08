#pragma once
// The checks of the values a build's sources give against the rest of the build, once its names
// resolve: a message sent by name reaches a method of its receivers, a resource path names a
// resource, a text id a row of the text table, a sprite name a sprite of its atlas, and a
// material's property a name of its shader's source.

#include <functional>
#include <string>
#include <vector>

#include "Tools/Content/ContentNames.h"

namespace ContentTree
{
class ContentFieldChecks
{
public:
    ContentFieldChecks(std::vector<FileState>& states, ContentNames& names, const ContentClasses& classes, const ContentChecks& checks,
                       ContentFaults& faults);

    // Every check, each fault told to the faults.
    void CheckAll();

private:
    void CheckMessageTargets(size_t file, Node& node);
    void CheckResourcePaths();
    void CheckTextIds();
    void CheckSpriteNames();
    void CheckSpriteNames(size_t file, Node& node);
    void CheckMaterialProperties();
    static bool NamesWord(const std::string& text, const std::string& word);
    static const ContentValue* LastField(const std::vector<ContentField>& fields, const std::string& name);
    void ForEachScriptField(const std::function<void(const ContentField&, const std::string&)>& visit) const;
    bool ReceivesMessage(const Node& node, const std::string& method, bool includeChildren) const;

    std::vector<FileState>& m_States;
    ContentNames& m_Names;
    const ContentClasses& m_Classes;
    const ContentChecks& m_Checks;
    ContentFaults& m_Faults;
};
} // namespace ContentTree
