// Internal calls of TarnuEngine.GUIStyle and TarnuEngine.GUIStyleState: their native records, the
// style's fields, and the drawing, measuring and text-cursor calls of the GUI. A wrapper without
// record raises NullReferenceException; the calls that take the style pointer itself do not check
// it (the managed side holds it). Records of finalized wrappers are released on the main thread.
#include <cstdint>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/TempGUIContentFromManaged.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Runtime/IMGUI/GUIFonts.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// The draw-arguments records as the managed side lays them out.
struct DrawArguments
{
    // With 64-bit pointers the style takes bytes 0 to 7, the position 8 to 23 and the four flags
    // 24 to 39. Adding or moving a field means changing the managed struct in the same way.
    GUIStyle* style;
    Rectf position;
    // The flags are 32-bit integers here, not MonoBoolean bytes, and the draw call turns them into
    // bool by comparing with zero.
    int32_t isHover, isActive, on, hasKeyboardFocus;
};

struct SelectionDrawArguments
{
    // The style and position sit at the same offsets as in DrawArguments, but the fields after
    // them differ, so one record cannot stand in for the other.
    GUIStyle* style;
    Rectf position;
    // These two come before the colours and flags. With 64-bit pointers they are at offsets 24 and
    // 28, which puts the cursor colour at 32, the selection colour at 48 and the first flag at 64.
    int32_t firstPosition, lastPosition;
    ColorRGBAf cursorColor, selectionColor;
    int32_t isHover, isActive, on, hasKeyboardFocus, drawSelectionAsComposition;
};

template<class T> T* Record(MonoObject* self)
{
    // The wrapper stores an untyped pointer, so nothing checks this cast: T must be the type that
    // the Init call of the same managed class allocated.
    T* record = static_cast<T*>(ScriptingObjectNativeRecord(self));
    // The raising call can come back here, and null is then returned. Callers therefore test the
    // result, and their fallback values merely accompany the pending exception.
    if (record == nullptr)
        RaiseNullReferenceExceptionNoMessage();
    return record;
}

// The release queue takes a plain function and a void pointer. Casting back to T before the delete
// is what makes the right destructor run.
template<class T> void ReleaseRecord(void* record) { delete static_cast<T*>(record); }

// Runs on mono's finalizer thread: the record is taken out first and freed on the main thread.
template<class T> void CleanupRecord(MonoObject* self)
{
    // The exchange leaves null in the wrapper, so a second Cleanup finds no record and queues
    // nothing; without it the same record could be freed twice.
    if (void* record = ExchangeScriptingObjectNativeRecord(self, nullptr))
        GetMainThreadReleaseQueue().Release(ReleaseRecord<T>, record);
}

// The content of one call; a null content raises NullReferenceException.
bool Content(MonoObject* managed, GUIContent& content)
{
    // The caller owns the content object, usually a local, and may use it only when this returns
    // true.
    if (TempGUIContentFromManaged(managed, content))
        return true;
    // After the exception is raised, false tells the caller to skip its work, so out parameters
    // stay as they were.
    RaiseNullReferenceExceptionNoMessage();
    return false;
}

// ---- GUIStyleState ----
void GUIStyleState_Init(MonoObject* self) { ExchangeScriptingObjectNativeRecord(self, new GUIStyleState()); }
// The type argument must be the one created in GUIStyleState_Init, since it selects the delete
// that runs later.
void GUIStyleState_Cleanup(MonoObject* self) { CleanupRecord<GUIStyleState>(self); }

void GUIStyleState_INTERNAL_set_textColor(MonoObject* self, const ColorRGBAf* color)
{
    // The colour is copied into the record, so the caller's pointer is needed only during the
    // call.
    if (GUIStyleState* state = Record<GUIStyleState>(self))
        state->m_TextColor = *color;
}

// ---- GUIStyle: record and fields ----
void GUIStyle_Init(MonoObject* self) { ExchangeScriptingObjectNativeRecord(self, new GUIStyle()); }
void GUIStyle_Cleanup(MonoObject* self) { CleanupRecord<GUIStyle>(self); }

MonoString* GUIStyle_get_name(MonoObject* self)
{
    GUIStyle* style = Record<GUIStyle>(self);
    // Null is returned here only when the record is missing and the exception has been raised.
    return style != nullptr ? NewManagedStringFromEngineString(style->m_Name) : nullptr;
}

void GUIStyle_set_name(MonoObject* self, MonoString* name)
{
    // The name is converted to an engine string held by the record, so the managed string may be
    // collected afterwards.
    if (GUIStyle* style = Record<GUIStyle>(self))
        style->m_Name = ScriptingStringToEngineString(name);
}

// Out-of-range indexes give null: a view of memory outside the record would corrupt it.
void* GUIStyle_GetStyleStatePtr(MonoObject* self, int index)
{
    GUIStyle* style = Record<GUIStyle>(self);
    // The result points into the style's own array and is no allocation of its own: it must not be
    // freed and is valid only as long as the style record lives. Indexes 0 to kStateCount - 1 are
    // accepted; kStateCount itself already gives null, without an exception.
    return style != nullptr && index >= 0 && index < GUIStyle::kStateCount ? &style->m_States[index] : nullptr;
}

void* GUIStyle_GetRectOffsetPtr(MonoObject* self, int index)
{
    GUIStyle* style = Record<GUIStyle>(self);
    // The same rules hold as for the state pointer: the address lies inside the record, and its
    // lifetime is that of the style. The bound is kOffsetCount, not kStateCount, because the
    // arrays are separate.
    return style != nullptr && index >= 0 && index < GUIStyle::kOffsetCount ? &style->m_Offsets[index] : nullptr;
}

int GUIStyle_get_imagePosition(MonoObject* self)
{
    GUIStyle* style = Record<GUIStyle>(self);
    // The field goes out as a plain integer; the 0 for a missing record comes with the exception
    // and is not a default setting.
    return style != nullptr ? style->m_ImagePosition : 0;
}

void GUIStyle_set_alignment(MonoObject* self, int alignment)
{
    // The number is stored without a range check, so the drawing code sees whatever the managed
    // side passed.
    if (GUIStyle* style = Record<GUIStyle>(self))
        style->m_Alignment = alignment;
}

MonoBoolean GUIStyle_get_wordWrap(MonoObject* self)
{
    GUIStyle* style = Record<GUIStyle>(self);
    // Only the lowest bit of the field decides: 1 reads as true, 2 as false.
    return style != nullptr && (style->m_WordWrap & 1) != 0;
}

void GUIStyle_INTERNAL_get_contentOffset(MonoObject* self, Vector2f* value)
{
    // Without a record the caller's vector is not written, so it keeps its earlier contents while
    // the exception is pending.
    if (GUIStyle* style = Record<GUIStyle>(self))
        *value = style->m_ContentOffset;
}

void GUIStyle_INTERNAL_set_contentOffset(MonoObject* self, const Vector2f* value)
{
    if (GUIStyle* style = Record<GUIStyle>(self))
        style->m_ContentOffset = *value;
}

void GUIStyle_INTERNAL_set_Internal_clipOffset(MonoObject* self, const Vector2f* value)
{
    // The clip offset is a field of its own, so setting it leaves the content offset alone.
    if (GUIStyle* style = Record<GUIStyle>(self))
        style->m_ClipOffset = *value;
}

float GUIStyle_get_fixedWidth(MonoObject* self)
{
    GUIStyle* style = Record<GUIStyle>(self);
    // The stored value is returned as it is; whether a width of 0 means something special is left
    // to the layout code.
    return style != nullptr ? style->m_FixedWidth : 0.0f;
}

float GUIStyle_get_fixedHeight(MonoObject* self)
{
    GUIStyle* style = Record<GUIStyle>(self);
    return style != nullptr ? style->m_FixedHeight : 0.0f;
}

// Expands to a getter and a setter for one flag field. The setter stores exactly 1 or 0 because
// the getter tests just the lowest bit: a managed value of 2 is stored as 1 and reads back as
// true, while a raw 2 would read back as false.
#define GUI_STYLE_FLAG(name, field)                                        \
    MonoBoolean GUIStyle_get_##name(MonoObject* self)                      \
    {                                                                      \
        GUIStyle* style = Record<GUIStyle>(self);                          \
        return style != nullptr && (style->field & 1) != 0;                \
    }                                                                      \
    void GUIStyle_set_##name(MonoObject* self, MonoBoolean value)          \
    {                                                                      \
        if (GUIStyle* style = Record<GUIStyle>(self))                      \
            style->field = value != 0 ? 1 : 0;                             \
    }

// The first argument forms the function names, here GUIStyle_get_stretchWidth and
// GUIStyle_set_stretchWidth. The registration below refers to them, although a text search finds
// no such definitions.
GUI_STYLE_FLAG(stretchWidth, m_StretchWidth)
GUI_STYLE_FLAG(stretchHeight, m_StretchHeight)

#undef GUI_STYLE_FLAG

// ---- GUIStyle: drawing and measuring ----
float GUIStyle_Internal_GetLineHeight(GUIStyle* style) { return style->GetLineHeight(); }

// The realtime of the last mouse press, release or key press: the text cursor blinks from there.
float GUIStyle_Internal_GetCursorFlashOffset()
{
    const GUIEventDispatcher* dispatcher = GetGUIEventDispatcherPtr();
    // Despite the name, the value is a point in time and not a distance from now. Without a
    // dispatcher it is 0, so blinking is then counted from time zero.
    return dispatcher != nullptr ? dispatcher->GetLastInputTime() : 0.0f;
}

void GUIStyle_Internal_Draw(MonoObject* managedContent, const DrawArguments* arguments)
{
    GUIContent content;
    // The content is converted into a local that lives for this one call. The style is not touched
    // until that has succeeded, so a null content draws nothing.
    if (Content(managedContent, content))
        arguments->style->Draw(arguments->position, content, arguments->isHover != 0, arguments->isActive != 0,
                               arguments->on != 0, arguments->hasKeyboardFocus != 0);
}

void GUIStyle_INTERNAL_CALL_Internal_Draw2(GUIStyle* style, const Rectf* position, MonoObject* managedContent,
                                           int controlID, MonoBoolean on)
{
    GUIContent content;
    // Unlike Internal_Draw, this passes a control ID and the on flag alone; hover, active and
    // focus are not given, so DrawControl has to find them from the ID.
    if (Content(managedContent, content))
        style->DrawControl(*position, content, controlID, on != 0);
}

// DrawGUICursor: the style's DrawCursor.
void GUIStyle_INTERNAL_CALL_Internal_DrawCursor(GUIStyle* style, const Rectf* position, MonoObject* managedContent,
                                                int index, const ColorRGBAf* cursorColor)
{
    GUIContent content;
    // The index is passed on without a range check against the length of the text.
    if (Content(managedContent, content))
        style->DrawCursor(*position, content, index, *cursorColor);
}

void GUIStyle_Internal_DrawWithTextSelection(MonoObject* managedContent, const SelectionDrawArguments* a)
{
    GUIContent content;
    // The arguments are not in the order of the record: the flags go first, then the two
    // positions, then the colours. Neighbouring arguments share a type, so a swapped pair would
    // compile without a warning.
    if (Content(managedContent, content))
        a->style->DrawWithTextSelection(a->position, content, a->isHover != 0, a->isActive != 0, a->on != 0,
                                        a->hasKeyboardFocus != 0, a->drawSelectionAsComposition != 0,
                                        a->firstPosition, a->lastPosition, a->cursorColor, a->selectionColor);
}

void GUIStyle_SetDefaultFont(MonoObject* font)
{
    // The lookup returns a general object, and the class ID given to it is what justifies the
    // downcast to Font. It is the unchecked lookup, so no exception is raised from here for a
    // missing font.
    SetDefaultGUIFont(static_cast<Font*>(ScriptingObjectToObject(font, ClassID_Font)));
}

void GUIStyle_INTERNAL_CALL_Internal_GetCursorPixelPosition(GUIStyle* style, const Rectf* position,
                                                            MonoObject* managedContent, int index, Vector2f* result)
{
    GUIContent content;
    // The result is written only for a valid content; after an exception the caller's vector is
    // unchanged.
    if (Content(managedContent, content))
        *result = style->GetCursorPixelPosition(*position, content, index);
}

int GUIStyle_INTERNAL_CALL_Internal_GetCursorStringIndex(GUIStyle* style, const Rectf* position,
                                                         MonoObject* managedContent, const Vector2f* point)
{
    GUIContent content;
    // This is the reverse of the cursor position call: a point goes in and a text index comes out.
    // The 0 for a null content is also a valid index, so only the pending exception tells the two
    // apart.
    return Content(managedContent, content) ? style->GetCursorStringIndex(*position, content, *point) : 0;
}

void GUIStyle_Internal_CalcSize(GUIStyle* style, MonoObject* managedContent, Vector2f* size)
{
    GUIContent content;
    // The size is returned through a pointer, like the other struct results, and is left unwritten
    // when the content is null.
    if (Content(managedContent, content))
        *size = style->CalcSize(content);
}

float GUIStyle_Internal_CalcHeight(GUIStyle* style, MonoObject* managedContent, float width)
{
    GUIContent content;
    // The height depends on the width given, so it must be asked for again when the layout changes
    // the width.
    return Content(managedContent, content) ? style->CalcHeight(content, width) : 0.0f;
}

void GUIStyle_Internal_CalcMinMaxWidth(GUIStyle* style, MonoObject* managedContent, float* minWidth, float* maxWidth)
{
    GUIContent content;
    // Both results are filled by one call through references to the caller's floats, the minimum
    // first; neither is written for a null content.
    if (Content(managedContent, content))
        style->CalcMinMaxWidth(content, *minWidth, *maxWidth);
}
} // namespace

void RegisterTarnuEngineGUIStyleBindings()
{
    // Init and Cleanup must be registered for the same managed class: one creates the record that
    // the other releases, and a mismatch would delete it as the wrong type.
    RegisterInternalCall("TarnuEngine.GUIStyleState::Init", reinterpret_cast<const void*>(GUIStyleState_Init));
    RegisterInternalCall("TarnuEngine.GUIStyleState::Cleanup", reinterpret_cast<const void*>(GUIStyleState_Cleanup));
    RegisterInternalCall("TarnuEngine.GUIStyleState::INTERNAL_set_textColor", reinterpret_cast<const void*>(GUIStyleState_INTERNAL_set_textColor));

    RegisterInternalCall("TarnuEngine.GUIStyle::Init", reinterpret_cast<const void*>(GUIStyle_Init));
    RegisterInternalCall("TarnuEngine.GUIStyle::Cleanup", reinterpret_cast<const void*>(GUIStyle_Cleanup));
    RegisterInternalCall("TarnuEngine.GUIStyle::get_name", reinterpret_cast<const void*>(GUIStyle_get_name));
    RegisterInternalCall("TarnuEngine.GUIStyle::set_name", reinterpret_cast<const void*>(GUIStyle_set_name));
    // The two pointer calls give managed code direct access to parts of the style record, so their
    // results must not outlive the style.
    RegisterInternalCall("TarnuEngine.GUIStyle::GetStyleStatePtr", reinterpret_cast<const void*>(GUIStyle_GetStyleStatePtr));
    RegisterInternalCall("TarnuEngine.GUIStyle::GetRectOffsetPtr", reinterpret_cast<const void*>(GUIStyle_GetRectOffsetPtr));
    RegisterInternalCall("TarnuEngine.GUIStyle::get_imagePosition", reinterpret_cast<const void*>(GUIStyle_get_imagePosition));
    RegisterInternalCall("TarnuEngine.GUIStyle::set_alignment", reinterpret_cast<const void*>(GUIStyle_set_alignment));
    RegisterInternalCall("TarnuEngine.GUIStyle::get_wordWrap", reinterpret_cast<const void*>(GUIStyle_get_wordWrap));
    RegisterInternalCall("TarnuEngine.GUIStyle::INTERNAL_get_contentOffset", reinterpret_cast<const void*>(GUIStyle_INTERNAL_get_contentOffset));
    RegisterInternalCall("TarnuEngine.GUIStyle::INTERNAL_set_contentOffset", reinterpret_cast<const void*>(GUIStyle_INTERNAL_set_contentOffset));
    RegisterInternalCall("TarnuEngine.GUIStyle::INTERNAL_set_Internal_clipOffset", reinterpret_cast<const void*>(GUIStyle_INTERNAL_set_Internal_clipOffset));
    RegisterInternalCall("TarnuEngine.GUIStyle::get_fixedWidth", reinterpret_cast<const void*>(GUIStyle_get_fixedWidth));
    RegisterInternalCall("TarnuEngine.GUIStyle::get_fixedHeight", reinterpret_cast<const void*>(GUIStyle_get_fixedHeight));
    // The next four functions come from the flag macro, and their names must agree with the
    // arguments it was given.
    RegisterInternalCall("TarnuEngine.GUIStyle::get_stretchWidth", reinterpret_cast<const void*>(GUIStyle_get_stretchWidth));
    RegisterInternalCall("TarnuEngine.GUIStyle::set_stretchWidth", reinterpret_cast<const void*>(GUIStyle_set_stretchWidth));
    RegisterInternalCall("TarnuEngine.GUIStyle::get_stretchHeight", reinterpret_cast<const void*>(GUIStyle_get_stretchHeight));
    RegisterInternalCall("TarnuEngine.GUIStyle::set_stretchHeight", reinterpret_cast<const void*>(GUIStyle_set_stretchHeight));
    // From here on most of the functions take the native style pointer, directly or inside a
    // record, and not the managed wrapper, so the signatures differ from those of the field
    // accessors above.
    RegisterInternalCall("TarnuEngine.GUIStyle::Internal_GetLineHeight", reinterpret_cast<const void*>(GUIStyle_Internal_GetLineHeight));
    RegisterInternalCall("TarnuEngine.GUIStyle::Internal_Draw", reinterpret_cast<const void*>(GUIStyle_Internal_Draw));
    RegisterInternalCall("TarnuEngine.GUIStyle::INTERNAL_CALL_Internal_Draw2", reinterpret_cast<const void*>(GUIStyle_INTERNAL_CALL_Internal_Draw2));
    RegisterInternalCall("TarnuEngine.GUIStyle::Internal_GetCursorFlashOffset", reinterpret_cast<const void*>(GUIStyle_Internal_GetCursorFlashOffset));
    RegisterInternalCall("TarnuEngine.GUIStyle::INTERNAL_CALL_Internal_DrawCursor", reinterpret_cast<const void*>(GUIStyle_INTERNAL_CALL_Internal_DrawCursor));
    RegisterInternalCall("TarnuEngine.GUIStyle::Internal_DrawWithTextSelection", reinterpret_cast<const void*>(GUIStyle_Internal_DrawWithTextSelection));
    RegisterInternalCall("TarnuEngine.GUIStyle::SetDefaultFont", reinterpret_cast<const void*>(GUIStyle_SetDefaultFont));
    RegisterInternalCall("TarnuEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorPixelPosition", reinterpret_cast<const void*>(GUIStyle_INTERNAL_CALL_Internal_GetCursorPixelPosition));
    RegisterInternalCall("TarnuEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorStringIndex", reinterpret_cast<const void*>(GUIStyle_INTERNAL_CALL_Internal_GetCursorStringIndex));
    RegisterInternalCall("TarnuEngine.GUIStyle::Internal_CalcSize", reinterpret_cast<const void*>(GUIStyle_Internal_CalcSize));
    RegisterInternalCall("TarnuEngine.GUIStyle::Internal_CalcHeight", reinterpret_cast<const void*>(GUIStyle_Internal_CalcHeight));
    RegisterInternalCall("TarnuEngine.GUIStyle::Internal_CalcMinMaxWidth", reinterpret_cast<const void*>(GUIStyle_Internal_CalcMinMaxWidth));
}
