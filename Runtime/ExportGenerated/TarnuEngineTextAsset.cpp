// Internal calls of TarnuEngine.TextAsset: the content as text (up to the first zero byte) and as
// a fresh copy of every byte.
#include <cstring>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// Both calls read the same stored content through GetScriptText, one as a managed string and one
// as a managed byte array. A failed object conversion has already raised its exception, so the
// null returned then is only a filler.
MonoString* TextAsset_get_text(MonoObject* self)
{
    TextAsset* asset = ScriptingObjectToObjectChecked<TextAsset>(self);
    if (asset == nullptr)
        return nullptr;
    const EngineString& content = asset->GetScriptText();
    // The length comes from strlen and not from content.size(). For the five bytes "ab", zero,
    // "cd" the text has 2 characters, while get_bytes returns all 5.
    return NewManagedStringUTF8WithLength(content.c_str(), std::strlen(content.c_str()));
}

MonoArray* TextAsset_get_bytes(MonoObject* self)
{
    TextAsset* asset = ScriptingObjectToObjectChecked<TextAsset>(self);
    if (asset == nullptr)
        return nullptr;
    const EngineString& content = asset->GetScriptText();
    MonoArray* bytes = mono_array_new(mono_domain_get(), mono_get_byte_class(), content.size());
    // Empty content gives an array of length 0, not null. The copy is skipped then because the
    // array has no element 0 whose address could be taken.
    if (!content.empty())
        std::memcpy(mono_array_addr(bytes, char, 0), content.data(), content.size());
    return bytes;
}
}

void RegisterTarnuEngineTextAssetBindings()
{
    RegisterInternalCall("TarnuEngine.TextAsset::get_text", reinterpret_cast<const void*>(TextAsset_get_text));
    RegisterInternalCall("TarnuEngine.TextAsset::get_bytes", reinterpret_cast<const void*>(TextAsset_get_bytes));
}
