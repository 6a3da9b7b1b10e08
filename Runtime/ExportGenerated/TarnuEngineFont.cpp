// Internal calls of TarnuEngine.Font: names, the character table, requests of characters into a
// dynamic font's texture and the metrics of one character; and the engine's call of the managed
// rebuild notification after a font texture was rebuilt.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/RichText.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// TarnuEngine.CharacterInfo as the runtime lays it out.
struct ManagedCharacterInfo
{
    // Field order and widths here are a contract with the managed struct: the runtime hands over
    // raw element memory and the two accessors below read and write it in place.
    int32_t index;
    Rectf uv;
    Rectf vert;
    float width;
    int32_t size;
    int32_t style;
    // One byte, not a 32-bit flag; the compiler pads it with three more bytes so that the next
    // array element starts on a 4-byte boundary.
    MonoBoolean flipped;
};
// 4 + 16 + 16 + 4 + 4 + 4 makes 48 bytes, the flag byte makes 49, and alignment to 4 rounds that
// up to 52. A changed field stops the build here instead of shifting the elements of managed
// arrays.
static_assert(sizeof(ManagedCharacterInfo) == 52, "CharacterInfo is 52 bytes in managed memory");

MonoBoolean Font_HasCharacter(MonoObject* self, uint16_t character)
{
    // The checked conversion raises the managed exception for a null or destroyed object but still
    // comes back with null, so the callers here test the pointer before using it.
    Font* font = ScriptingObjectToObjectChecked<Font>(self);
    return font != nullptr && font->HasCharacter(character, 0, 0);
}

MonoObject* Font_get_material(MonoObject* self)
{
    Font* font = ScriptingObjectToObjectChecked<Font>(self);
    // The font holds its material as a PPtr, so it has to be resolved to an object before a
    // managed wrapper can be fetched for it.
    return font != nullptr ? GetOrCreateManagedObject(font->m_DefaultMaterial.Resolve()) : nullptr;
}

// A null, destroyed or non-material object clears the material.
void Font_set_material(MonoObject* self, MonoObject* material)
{
    // The font goes through the checked conversion and the material through the unchecked one,
    // because having no material is a valid value and must not raise.
    if (Font* font = ScriptingObjectToObjectChecked<Font>(self))
        font->m_DefaultMaterial = PPtr<Object>(ScriptingObjectToObject<Tarnu::Material>(material));
}

MonoArray* Font_get_fontNames(MonoObject* self)
{
    Font* font = ScriptingObjectToObjectChecked<Font>(self);
    if (font == nullptr)
        return nullptr;
    // A fresh array is built on each call, so changing its elements in managed code does not alter
    // the font until set_fontNames is called. A font without names gives an array of length 0, not
    // null.
    MonoArray* names = mono_array_new(mono_domain_get(), mono_get_string_class(), font->m_FontNames.size());
    // The strings are references held by a managed array, so they are stored with
    // mono_array_setref, which tells the garbage collector about the write; a plain store could
    // hide them from it.
    for (size_t i = 0; i < font->m_FontNames.size(); ++i)
        mono_array_setref(names, i, NewManagedStringFromEngineString(font->m_FontNames[i]));
    return names;
}

void Font_set_fontNames(MonoObject* self, MonoArray* names)
{
    Font* font = ScriptingObjectToObjectChecked<Font>(self);
    if (font == nullptr)
        return;
    std::vector<EngineString> list;
    // The null test stands in the loop condition ahead of mono_array_length, so a null array skips
    // the loop and SetFontNames receives an empty list.
    for (uintptr_t i = 0; names != nullptr && i < mono_array_length(names); ++i)
        list.push_back(ScriptingStringToEngineString(mono_array_get(names, MonoString*, i)));
    font->SetFontNames(list);
}

MonoArray* Font_get_characterInfo(MonoObject* self)
{
    Font* font = ScriptingObjectToObjectChecked<Font>(self);
    if (font == nullptr)
        return nullptr;
    const std::vector<CharacterInfo>& table = font->m_CharacterRects;
    // Elements are stored inline in this array, not as references, so the loop can fill them in
    // place without boxing and without a write barrier.
    MonoArray* infos =
        mono_array_new(mono_domain_get(), GetScriptingManager().GetCommonClasses().characterInfo, table.size());
    for (size_t i = 0; i < table.size(); ++i)
    {
        // The stride is the native struct size: element 2 starts 2 * 52 = 104 bytes into the array
        // data. That matches the runtime's own stride as long as the size assertion above holds.
        ManagedCharacterInfo& info = *reinterpret_cast<ManagedCharacterInfo*>(mono_array_addr_with_size(infos, sizeof(ManagedCharacterInfo), i));
        info.index = int32_t(table[i].index);
        info.uv = table[i].uv;
        info.vert = table[i].vert;
        info.width = table[i].width;
        info.size = table[i].size;
        info.style = int32_t(table[i].style);
        info.flipped = table[i].flipped ? 1 : 0;
    }
    return infos;
}

void Font_set_characterInfo(MonoObject* self, MonoArray* infos)
{
    Font* font = ScriptingObjectToObjectChecked<Font>(self);
    if (font == nullptr)
        return;
    // A null array yields an empty table, which clears the characters of the font. The length is
    // taken once, so the loop below stays within both arrays.
    std::vector<CharacterInfo> table(infos != nullptr ? mono_array_length(infos) : 0);
    for (size_t i = 0; i < table.size(); ++i)
    {
        const ManagedCharacterInfo& info = *reinterpret_cast<const ManagedCharacterInfo*>(mono_array_addr_with_size(infos, sizeof(ManagedCharacterInfo), i));
        table[i].index = uint32_t(info.index);
        table[i].uv = info.uv;
        table[i].vert = info.vert;
        table[i].width = info.width;
        table[i].size = info.size;
        table[i].style = uint32_t(info.style);
        // Just the lowest bit counts: 1 and 3 read as flipped, 0 and 2 as not flipped.
        table[i].flipped = (info.flipped & 1) != 0;
    }
    // The whole table is replaced, not merged, and this has to come before the rebuild, which
    // would otherwise work from the old rectangles.
    font->m_CharacterRects = table;
    font->RebuildCharacterTables();
}

void Font_RequestCharactersInTexture(MonoObject* self, MonoString* characters, int size, int style)
{
    Font* font = ScriptingObjectToObjectChecked<Font>(self);
    // A null string is ignored without an exception, unlike a null font, for which the conversion
    // above has already raised one.
    if (font == nullptr || characters == nullptr)
        return;
    // This points at the UTF-16 data inside the managed string, without a copy, so it is valid
    // only as long as that string is alive.
    const uint16_t* units = reinterpret_cast<const uint16_t*>(mono_string_chars(characters));
    // The length counts UTF-16 units, so a character outside the basic plane counts as two. The
    // empty list means no format changes: the one size and style given are the formatting for the
    // whole string.
    font->RequestCharactersInTexture(units, mono_string_length(characters), size, unsigned(style),
                                     std::vector<FormatChange>());
}

MonoBoolean Font_GetCharacterInfo(MonoObject* self, uint16_t character, ManagedCharacterInfo* info, int size, int style)
{
    Font* font = ScriptingObjectToObjectChecked<Font>(self);
    // The lookup is for this exact size and style. On false the caller's record is left untouched,
    // so its contents mean nothing unless the call returned true.
    if (font == nullptr || !font->HasCharacterInTexture(character, size, unsigned(style)))
        return false;
    info->index = character;
    info->size = size;
    info->style = style;
    // GetCharacterRects fills a C++ bool, while the managed field is a MonoBoolean, so the value
    // passes through a local and is stored as 0 or 1.
    bool flipped = false;
    // The vertex rectangle comes before the uv rectangle here, the reverse of their order in the
    // struct. Both are Rectf, so a swap would compile unnoticed.
    font->GetCharacterRects(character, size, unsigned(style), info->vert, info->uv, flipped);
    info->flipped = flipped ? 1 : 0;
    info->width = font->GetCharacterAdvance(character, size, unsigned(style));
    return true;
}

void InvokeFontTextureRebuildCallback(Font& font)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptingObject* managed = font.GetScriptingObject();
    // Both pointers are tested before the common classes are read, since the engine can rebuild
    // the texture of a font that has no managed object.
    if (manager == nullptr || managed == nullptr)
        return; // no managed font: no callback can be set
    // The managed method comes from the cached common classes; target and log context must be set
    // before Run, which performs the call with this font's object as the instance.
    ScriptingInvocationNoArgs invocation(manager->GetCommonClasses().invokeFontTextureRebuildCallback);
    invocation.target = managed;
    invocation.logContext = &font;
    invocation.Run();
}
}

void RegisterTarnuEngineFontBindings()
{
    // The key is the full managed type name, two colons and the method name. The cast to void
    // pointer drops the signature, so the compiler cannot notice a function whose parameters
    // differ from the managed declaration.
    RegisterInternalCall("TarnuEngine.Font::HasCharacter", reinterpret_cast<const void*>(Font_HasCharacter));
    RegisterInternalCall("TarnuEngine.Font::get_material", reinterpret_cast<const void*>(Font_get_material));
    RegisterInternalCall("TarnuEngine.Font::set_material", reinterpret_cast<const void*>(Font_set_material));
    RegisterInternalCall("TarnuEngine.Font::get_fontNames", reinterpret_cast<const void*>(Font_get_fontNames));
    RegisterInternalCall("TarnuEngine.Font::set_fontNames", reinterpret_cast<const void*>(Font_set_fontNames));
    RegisterInternalCall("TarnuEngine.Font::get_characterInfo", reinterpret_cast<const void*>(Font_get_characterInfo));
    RegisterInternalCall("TarnuEngine.Font::set_characterInfo", reinterpret_cast<const void*>(Font_set_characterInfo));
    RegisterInternalCall("TarnuEngine.Font::RequestCharactersInTexture",
                         reinterpret_cast<const void*>(Font_RequestCharactersInTexture));
    RegisterInternalCall("TarnuEngine.Font::GetCharacterInfo", reinterpret_cast<const void*>(Font_GetCharacterInfo));
    // This one goes the other way, from engine to managed code: it installs the function that is
    // called when a font texture has been rebuilt.
    SetFontTextureRebuiltCallback(InvokeFontTextureRebuildCallback);
}
