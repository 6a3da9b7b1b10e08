// The native classes of this area: materials, shaders and the script mapper.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace
{
// Each row ties a class id and name to a C++ type's size and factory, so all of them must refer to
// the same type.
const NativeClassRow kShadersClasses[] = {
    { 21, "Material", 130, false, true, sizeof(Tarnu::Material), ProduceObjectHelper<Tarnu::Material>, nullptr, nullptr, nullptr },
    { 48, "Shader", 49, false, true, sizeof(Shader), ProduceObjectHelper<Shader>, nullptr, nullptr, nullptr },
    { 94, "ScriptMapper", 6, false, true, sizeof(ScriptMapper), ProduceObjectHelper<ScriptMapper>, nullptr, nullptr, nullptr },
};
}

// The rows have static storage, so the result may keep referring to them.
NativeClassRows ShadersNativeClasses() { return MakeNativeClassRows(kShadersClasses); }
