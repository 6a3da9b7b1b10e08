#pragma once
// How a script field's value (or an array's element) is transferred, decided once per field of a
// kept layout: the walk then switches on it instead of comparing the class with the common
// classes and asking the runtime whether it is an enum on every visit.

#include <cstdint>

#include "Runtime/Scripting/ScriptingTypes.h"

struct CommonScriptingClasses;
struct ScriptClassTraits;

enum class ScriptValueKind : uint8_t
{
    kNotSerialized,   // a type the walk has no transfer for
    kBoolean,
    kByte,
    kInt,
    kFloat,
    kDouble,
    kString,
    kVector2,
    kVector3,
    kVector4,
    kRect,
    kQuaternion,
    kMatrix4x4,
    kBounds,
    kColor,
    kColor32,
    kLayerMask,
    kByteEnum,
    kIntEnum,
    kUnsupportedEnum, // an enum on neither byte nor int: an error at each visit
    kDelegate,
    kEngineReference, // an engine object, stored as a reference
    kAnimationCurve,  // the classes that hold a native record
    kGradient,
    kRectOffset,
    kGUIStyle,
    kManagedObject,   // any other class: walked as a nested object when it may be
};

// The kind of a value of the class, whose type kind (mono_type_get_type) is typeKind.
ScriptValueKind ClassifyScriptValue(int typeKind, ScriptingClass* klass, const ScriptClassTraits& traits, const CommonScriptingClasses& common);
