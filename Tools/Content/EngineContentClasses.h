#pragma once
// The content compiler's classes from the running engine: the class registry's names, and the
// script classes (behaviours and script data classes) of the loaded assemblies, by their names and
// by namespace and name. Made once the managed runtime has loaded the assemblies; without it no script is found.

#include <map>
#include <string>
#include <vector>

#include "Tools/Content/ContentCompiler.h"

class EngineContentClasses : public ContentClasses
{
public:
    EngineContentClasses();

    int FindEngineClass(const std::string& name) const override;
    bool FindScriptClass(const std::string& name, ScriptClassName& script, std::string& error) const override;
    int FindGlobalManagerSlot(int classID) const override;
    bool ScriptHasMethod(const ScriptClassName& script, const std::string& method) const override;

private:
    std::map<std::string, std::vector<ScriptClassName>> m_Scripts; // by short and by full name
    std::vector<std::string> m_Assemblies;
};
