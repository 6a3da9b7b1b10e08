/*
 * Maps a type to the one ScriptValueKind that decides its transfer. ClassifyScriptValue settles
 * primitives and strings from the type kind alone and passes structs and enums to
 * ClassifyValueType, classes to ClassifyClass. Those two compare class identity with the common
 * classes, so a script's own struct named Vector3 does not match.
 */
#include "Runtime/Mono/ScriptValueKind.h"

#include "Runtime/Mono/ScriptClassTraits.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"

namespace
{
ScriptValueKind ClassifyValueType(ScriptingClass* klass, const CommonScriptingClasses& common)
{
    const struct { ScriptingClass* klass; ScriptValueKind kind; } mathTypes[] = {
        { common.vector2, ScriptValueKind::kVector2 },       { common.vector3, ScriptValueKind::kVector3 },
        { common.vector4, ScriptValueKind::kVector4 },       { common.rect, ScriptValueKind::kRect },
        { common.quaternion, ScriptValueKind::kQuaternion }, { common.matrix4x4, ScriptValueKind::kMatrix4x4 },
        { common.bounds, ScriptValueKind::kBounds },         { common.color, ScriptValueKind::kColor },
        { common.color32, ScriptValueKind::kColor32 },       { common.layerMask, ScriptValueKind::kLayerMask },
    };
    for (const auto& math : mathTypes)
    {
        if (klass == math.klass)
            return math.kind;
    }
    // A struct outside the table that is no enum, such as a script's own, is not transferred, even
    // when marked serializable.
    if (!mono_class_is_enum(klass))
        return ScriptValueKind::kNotSerialized;
    MonoType* underlying = mono_class_enum_basetype(klass);
    // MONO_TYPE_END stands for a missing underlying type and lands in the default case, as does an
    // enum on short or long.
    switch (underlying != nullptr ? mono_type_get_type(underlying) : MONO_TYPE_END)
    {
    case MONO_TYPE_U1:
        return ScriptValueKind::kByteEnum;
    case MONO_TYPE_I4:
        return ScriptValueKind::kIntEnum;
    default:
        return ScriptValueKind::kUnsupportedEnum;
    }
}

ScriptValueKind ClassifyClass(ScriptingClass* klass, const ScriptClassTraits& traits, const CommonScriptingClasses& common)
{
    if (traits.isDelegate)
        return ScriptValueKind::kDelegate;
    // Zero and above are engine classes, -1 is none: a script class with id 114 becomes a
    // reference and is never walked as a nested object.
    if (traits.engineClassID >= 0)
        return ScriptValueKind::kEngineReference;
    if (klass == common.animationCurve)
        return ScriptValueKind::kAnimationCurve;
    if (klass == common.gradient)
        return ScriptValueKind::kGradient;
    if (klass == common.rectOffset)
        return ScriptValueKind::kRectOffset;
    if (klass == common.guiStyle)
        return ScriptValueKind::kGUIStyle;
    // This kind does not promise that the class can be walked; CreatesObjects still checks its
    // serializable flag.
    return ScriptValueKind::kManagedObject;
}
}

ScriptValueKind ClassifyScriptValue(int typeKind, ScriptingClass* klass, const ScriptClassTraits& traits, const CommonScriptingClasses& common)
{
    switch (typeKind)
    {
    case MONO_TYPE_BOOLEAN: return ScriptValueKind::kBoolean;
    case MONO_TYPE_U1: return ScriptValueKind::kByte;
    case MONO_TYPE_I4: return ScriptValueKind::kInt;
    case MONO_TYPE_R4: return ScriptValueKind::kFloat;
    case MONO_TYPE_R8: return ScriptValueKind::kDouble;
    case MONO_TYPE_STRING: return ScriptValueKind::kString;
    case MONO_TYPE_VALUETYPE: return ClassifyValueType(klass, common);
    case MONO_TYPE_CLASS: return ClassifyClass(klass, traits, common);
    // Arrays, generic instances, System.Object and the remaining integer widths end here; arrays
    // and lists are carried by the element kind instead.
    default: return ScriptValueKind::kNotSerialized;
    }
}
