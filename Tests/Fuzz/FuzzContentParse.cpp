// Sources of the authoring format from outside (a designer's files): parsing and compiling must
// end with descriptions or with errors that name the file, line and column, and every reference
// of a compiled file must name one of its objects.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Tools/Content/ContentCompiler.h"

namespace
{
// A few engine classes and scripts, without the engine.
class FuzzClasses : public ContentClasses
{
public:
    int FindEngineClass(const std::string& name) const override
    {
        // TimeManager's 5 is the id that FindGlobalManagerSlot answers with slot 7, so the two
        // must change together. An unlisted name gives 0.
        return name == "MeshFilter" ? 33 : name == "TimeManager" ? 5 : 0;
    }
    bool FindScriptClass(const std::string& name, ScriptClassName& script, std::string& error) const override
    {
        if (name != "Button" && name != "Label")
        {
            // This text has no file prefix. If it reached the compile errors as it stands, the
            // prefix check in LLVMFuzzerTestOneInput would abort.
            error = "no script class is named '" + name + "'";
            return false;
        }
        script = { "Kit", name, "Kit.dll" };
        return true;
    }
    int FindGlobalManagerSlot(int classID) const override { return classID == 5 ? 7 : -1; }
    bool ScriptHasMethod(const ScriptClassName& script, const std::string& method) const override
    {
        return script.className == "Button" && method == "OnClick";
    }
};

// Walks the value tree depth first through both elements and named fields, so a reference nested
// at any depth is checked against the ids of its own file.
void CheckReferences(const FieldValue& value, const std::set<int32_t>& localIDs)
{
    // Only a reference with empty text is looked up by its id. With ids {1, 2}, such a reference
    // to 3 aborts, while one that still carries text is passed over.
    if (value.kind == FieldValue::kReference && value.text.empty() && localIDs.count(value.localID) == 0)
        std::abort();
    for (const FieldValue& element : value.elements)
        CheckReferences(element, localIDs);
    for (const auto& field : value.fields)
        CheckReferences(field.second, localIDs);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ContentFile> files(1);
    std::string error;
    if (!ParseContent(text, "fuzz.content", files[0], error))
    {
        // 13 is the length of "fuzz.content:". A shorter or empty message compares unequal and
        // aborts too.
        if (error.compare(0, 13, "fuzz.content:") != 0)
            std::abort();
        return 0;
    }
    std::vector<CompiledContent> compiled;
    std::vector<std::string> errors;
    if (!CompileContent(files, FuzzClasses(), compiled, errors))
    {
        for (const std::string& message : errors)
            if (message.compare(0, 13, "fuzz.content:") != 0)
                std::abort();
        return 0;
    }
    for (const CompiledContent& file : compiled)
    {
        std::set<int32_t> localIDs;
        for (const ObjectDescription& object : file.description.objects)
            if (!localIDs.insert(object.localID).second || object.line <= 0 || object.line >= int(file.positions.size()))
                std::abort();
        // A second pass, since an object may refer to one listed after it and the set must be full
        // first.
        for (const ObjectDescription& object : file.description.objects)
            CheckReferences(object.fields, localIDs);
    }
    return 0;
}
