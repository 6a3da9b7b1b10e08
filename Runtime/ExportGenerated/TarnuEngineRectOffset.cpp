// Internal calls of TarnuEngine.RectOffset: a record of four ints (left, right, top, bottom) owned
// by the managed object or viewed from a GUI style. A wrapper without record raises
// NullReferenceException.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
// The managed RectOffset holds a pointer to a native record, and the calls here create, read,
// change and release that record. RectOffset_Init stores the pointer and RectOffset_Cleanup takes
// it out again. The accessors and the rectangle calls in between go through Record and do their
// work only if it returns non-null. The get and set pairs of the four sides come from one macro,
// while the two sums and the rectangle calls are written out.
typedef RectOffset RectOffsetRecord;

// Raising returns to this code instead of leaving it, so callers still have to test the result for
// null before they use it.
RectOffsetRecord* Record(MonoObject* self)
{
    RectOffsetRecord* record = static_cast<RectOffsetRecord*>(ScriptingObjectNativeRecord(self));
    if (record == nullptr)
        return RaiseNullReferenceExceptionNoMessage();
    return record;
}

// The queue hands the record back as void*, and deleting a void* is undefined, so the real type is
// restored first.
void ReleaseRecord(void* record) { delete static_cast<RectOffsetRecord*>(record); }

void RectOffset_Init(MonoObject* self)
{
    // From here on the wrapper holds the only pointer to the new record, until RectOffset_Cleanup
    // takes it out.
    ExchangeScriptingObjectNativeRecord(self, new RectOffsetRecord());
}

// Runs on mono's finalizer thread: the record is taken out first and freed on the main thread.
void RectOffset_Cleanup(MonoObject* self)
{
    // The exchange puts null in place and returns the old pointer in one step, so a second Cleanup
    // finds nothing and the record is queued only once.
    if (void* record = ExchangeScriptingObjectNativeRecord(self, nullptr))
        GetMainThreadReleaseQueue().Release(ReleaseRecord, record);
}

// The argument serves both as part of the function names and as the member name, so it must be
// spelled exactly like a member of RectOffset. Setters store any int, negative ones included.
#define RECT_OFFSET_FIELD(field)                                                   \
    int RectOffset_get_##field(MonoObject* self)                                   \
    {                                                                              \
        RectOffsetRecord* record = Record(self);                                   \
        return record != nullptr ? record->field : 0;                              \
    }                                                                              \
    void RectOffset_set_##field(MonoObject* self, int value)                       \
    {                                                                              \
        if (RectOffsetRecord* record = Record(self))                               \
            record->field = value;                                                 \
    }

// Expands to RectOffset_get_left and RectOffset_set_left, the names the registration below refers
// to. A search for their definitions ends at the macro.
RECT_OFFSET_FIELD(left)
RECT_OFFSET_FIELD(right)
RECT_OFFSET_FIELD(top)
RECT_OFFSET_FIELD(bottom)

#undef RECT_OFFSET_FIELD

int RectOffset_get_horizontal(MonoObject* self)
{
    RectOffsetRecord* record = Record(self);
    // Left 3 and right 5 give 8. The 0 without a record only fills the return value, as the
    // exception is already raised.
    return record != nullptr ? record->left + record->right : 0;
}

int RectOffset_get_vertical(MonoObject* self)
{
    RectOffsetRecord* record = Record(self);
    return record != nullptr ? record->top + record->bottom : 0;
}

// Grown by the offsets; Remove shrinks. Not normalised.
void RectOffset_Add(MonoObject* self, const Rectf* rect, Rectf* result)
{
    // The origin moves by left and top only, while the size grows by both sides. With left 1,
    // right 2, top 3, bottom 4, the rectangle (10, 20, 100, 50) becomes (9, 17, 103, 57). The new
    // Rectf is complete before it is assigned, so rect and result may be the same object. Without
    // a record result keeps its old content.
    if (RectOffsetRecord* r = Record(self))
        *result = Rectf(rect->x - r->left, rect->y - r->top, rect->width + r->left + r->right, rect->height + r->top + r->bottom);
}

void RectOffset_Remove(MonoObject* self, const Rectf* rect, Rectf* result)
{
    // Undoes RectOffset_Add: with the same offsets (9, 17, 103, 57) goes back to (10, 20, 100,
    // 50). Sizes aren't clamped, so a width of 2 less left 1 and right 2 ends as -1.
    if (RectOffsetRecord* r = Record(self))
        *result = Rectf(rect->x + r->left, rect->y + r->top, rect->width - r->left - r->right, rect->height - r->top - r->bottom);
}
}

void RegisterTarnuEngineRectOffsetBindings()
{
    RegisterInternalCall("TarnuEngine.RectOffset::Init", reinterpret_cast<const void*>(RectOffset_Init));
    RegisterInternalCall("TarnuEngine.RectOffset::Cleanup", reinterpret_cast<const void*>(RectOffset_Cleanup));
    RegisterInternalCall("TarnuEngine.RectOffset::get_left", reinterpret_cast<const void*>(RectOffset_get_left));
    RegisterInternalCall("TarnuEngine.RectOffset::set_left", reinterpret_cast<const void*>(RectOffset_set_left));
    RegisterInternalCall("TarnuEngine.RectOffset::get_right", reinterpret_cast<const void*>(RectOffset_get_right));
    RegisterInternalCall("TarnuEngine.RectOffset::set_right", reinterpret_cast<const void*>(RectOffset_set_right));
    RegisterInternalCall("TarnuEngine.RectOffset::get_top", reinterpret_cast<const void*>(RectOffset_get_top));
    RegisterInternalCall("TarnuEngine.RectOffset::set_top", reinterpret_cast<const void*>(RectOffset_set_top));
    RegisterInternalCall("TarnuEngine.RectOffset::get_bottom", reinterpret_cast<const void*>(RectOffset_get_bottom));
    RegisterInternalCall("TarnuEngine.RectOffset::set_bottom", reinterpret_cast<const void*>(RectOffset_set_bottom));
    RegisterInternalCall("TarnuEngine.RectOffset::get_horizontal", reinterpret_cast<const void*>(RectOffset_get_horizontal));
    RegisterInternalCall("TarnuEngine.RectOffset::get_vertical", reinterpret_cast<const void*>(RectOffset_get_vertical));
    RegisterInternalCall("TarnuEngine.RectOffset::INTERNAL_CALL_Add", reinterpret_cast<const void*>(RectOffset_Add));
    RegisterInternalCall("TarnuEngine.RectOffset::INTERNAL_CALL_Remove", reinterpret_cast<const void*>(RectOffset_Remove));
}
