/*
 * Looks up the GUI's built-in and default fonts, remembering them by instance id. The id is
 * resolved on each request, so a destroyed font gives null or a new lookup, not a stale pointer.
 */
#include "Runtime/IMGUI/GUIFonts.h"

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char* const kBuiltinGUIFontName = "Arial.ttf";

int gBuiltinFont = 0;
int gDefaultFont = 0;
// The missing built-in font is reported once, not on every request of every frame.
bool gReportedMissingFont = false;

Font* FindBuiltinFontResource()
{
    DefaultResources* resources = GetDefaultResources();
    return resources != nullptr ? static_cast<Font*>(resources->Find(ClassID_Font, kBuiltinGUIFontName)) : nullptr;
}
} // namespace

Font* ResolveGUIFont(int instanceID)
{
    Object* object = ResolveInstanceID(instanceID);
    // An id that now names an object of another class gives null, which makes the cast valid.
    return object != nullptr && object->QueryClassID() == ClassID_Font ? static_cast<Font*>(object) : nullptr;
}

Font* GetBuiltinGUIFont()
{
    if (Font* cached = ResolveGUIFont(gBuiltinFont))
        return cached;
    Font* font = FindBuiltinFontResource();
    gBuiltinFont = font != nullptr ? font->GetInstanceID() : 0;
    // Finding the font re-arms the message, so a later loss is reported again.
    if (font != nullptr)
        gReportedMissingFont = false;
    else if (!gReportedMissingFont)
    {
        gReportedMissingFont = true;
        LogString("Couldn't load default font or font material!");
    }
    return font;
}

// Null until a default has been set; the built-in font is not substituted here.
Font* GetDefaultGUIFont() { return ResolveGUIFont(gDefaultFont); }

void SetDefaultGUIFont(Font* font)
{
    // Null selects the built-in font.
    if (font == nullptr)
        font = FindBuiltinFontResource();
    gDefaultFont = font != nullptr ? font->GetInstanceID() : 0;
}
