#pragma once
// Single script fields by managed type: bool, byte, int, float, double, string, byte- and
// int-based enums, the engine's math value types, references to engine objects, the classes that
// hold a native record (AnimationCurve, Gradient, RectOffset, GUIStyle) and nested serializable
// objects. Each is named and sized for the type tree, written and read in its stream form, and
// its references are passed through the remap.

#include <string>

#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Mono/ScriptFieldLayout.h"
#include "Runtime/Serialize/TransferOptions.h"

class AnimationCurve;
class ReadStreamTransfer;
class WriteStreamTransfer;
class GUIStyle;
class GradientNEW;
struct RectOffset;

// False when the depth limit ends the walk of walk.klass at this field.
template<class TransferFunction>
bool TransferManagedValueField(ManagedFieldWalk& walk, const ScriptFieldEntry& entry, TransferFunction& transfer);

// "PPtr<$" + the class's simple name + ">" into buffer; returns the buffer's text.
const char* BuildManagedPPtrTypeName(std::string& buffer, ScriptingClass* klass);
// The managed object of a stored instance id for a field of fieldClass: null for 0, for a missing
// object and for one that is not of that class. With kThreadedSerialization the loading thread's
// lookup is used.
ScriptingObject* ManagedObjectForStoredReference(int instanceID, ScriptingClass* fieldClass, TransferInstructionFlags options);

// The object of the field at offset, created with its constructor (the class's kept record, or
// null to look it up) and stored when null and there is an instance; null without an instance.
ScriptingObject* GetOrCreateFieldObject(ScriptingClass* klass, const DefaultConstructor* constructor, int offset, ScriptingObject* instance);
AnimationCurve* GetFieldAnimationCurve(const ScriptFieldEntry& entry, ScriptingObject* instance, const CommonScriptingClasses& common);
GradientNEW* GetFieldGradient(const ScriptFieldEntry& entry, ScriptingObject* instance, const CommonScriptingClasses& common);
RectOffset* GetFieldRectOffset(const ScriptFieldEntry& entry, ScriptingObject* instance, const CommonScriptingClasses& common);
GUIStyle* GetFieldGUIStyle(const ScriptFieldEntry& entry, ScriptingObject* instance, const CommonScriptingClasses& common);

// Strings in the engine-string form (an SInt32 count, the UTF-8 bytes, alignment), read straight
// into a new managed string (the count checked against what remains) and written straight from
// one (null as the empty text), without an engine string between for the usual texts.
ScriptingString* ReadManagedString(ReadStreamTransfer& transfer);
void WriteManagedString(WriteStreamTransfer& transfer, ScriptingString* value);

// The error of an enum whose underlying type is neither byte nor int (logged on every visit).
void ReportUnsupportedEnum(const char* fieldName, int line);
