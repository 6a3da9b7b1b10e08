// Internal calls of TarnuEngine.AnimationCurve that make, free and fill its native curve record.
// Every call but Init and Cleanup raises NullReferenceException for a wrapper without record.
#include <cstring>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/Mono/AnimationCurve.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace
{
AnimationCurve* Record(MonoObject* self)
{
    AnimationCurve* record = static_cast<AnimationCurve*>(ScriptingObjectNativeRecord(self));
    if (record == nullptr)
        RaiseNullReferenceExceptionNoMessage();
    return record;
}

void SetRecord(MonoObject* self, AnimationCurve* record)
{
    const int offset = ScriptingFirstFieldOffset(mono_object_get_class(self));
    std::memcpy(reinterpret_cast<char*>(self) + offset, &record, sizeof(record));
}

void SetKeysFromArray(AnimationCurve& curve, MonoArray* keys)
{
    const uint32_t count = ScriptingArrayLength(keys);
    curve.SetKeys(count > 0 ? reinterpret_cast<const Keyframe*>(mono_array_addr_with_size(keys, sizeof(Keyframe), 0)) : nullptr, count);
}

void AnimationCurve_Init(MonoObject* self, MonoArray* keys)
{
    AnimationCurve* curve = new AnimationCurve();
    SetKeysFromArray(*curve, keys);
    SetRecord(self, curve);
}

void AnimationCurve_Cleanup(MonoObject* self)
{
    delete static_cast<AnimationCurve*>(ScriptingObjectNativeRecord(self));
    SetRecord(self, nullptr);
}

MonoArray* AnimationCurve_GetKeys(MonoObject* self)
{
    AnimationCurve* curve = Record(self);
    if (curve == nullptr)
        return nullptr;
    MonoClass* keyframe = mono_class_get_element_class(mono_class_from_mono_type(
        mono_signature_get_return_type(mono_method_signature(mono_class_get_method_from_name(mono_object_get_class(self), "GetKeys", 0)))));
    MonoArray* keys = mono_array_new(mono_domain_get(), keyframe, curve->m_Curve.size());
    if (keys != nullptr && !curve->m_Curve.empty())
        std::memcpy(mono_array_addr_with_size(keys, sizeof(Keyframe), 0), curve->m_Curve.data(), curve->m_Curve.size() * sizeof(Keyframe));
    return keys;
}

void AnimationCurve_SetKeys(MonoObject* self, MonoArray* keys)
{
    if (AnimationCurve* curve = Record(self))
        SetKeysFromArray(*curve, keys);
}

int AnimationCurve_get_length(MonoObject* self)
{
    AnimationCurve* curve = Record(self);
    return curve != nullptr ? static_cast<int>(curve->m_Curve.size()) : 0;
}
}

void RegisterTarnuEngineAnimationCurveBindings()
{
    RegisterInternalCall("TarnuEngine.AnimationCurve::Init", reinterpret_cast<const void*>(AnimationCurve_Init));
    RegisterInternalCall("TarnuEngine.AnimationCurve::Cleanup", reinterpret_cast<const void*>(AnimationCurve_Cleanup));
    RegisterInternalCall("TarnuEngine.AnimationCurve::GetKeys", reinterpret_cast<const void*>(AnimationCurve_GetKeys));
    RegisterInternalCall("TarnuEngine.AnimationCurve::SetKeys", reinterpret_cast<const void*>(AnimationCurve_SetKeys));
    RegisterInternalCall("TarnuEngine.AnimationCurve::get_length", reinterpret_cast<const void*>(AnimationCurve_get_length));
}
