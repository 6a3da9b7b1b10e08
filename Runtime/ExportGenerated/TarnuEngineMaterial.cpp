// Internal calls of TarnuEngine.Shader and TarnuEngine.Material: shaders by name, new materials,
// named properties and the activation of one pass for immediate drawing. A null or destroyed
// `this` (or `self`) raises NullReferenceException; object arguments that may be null (a shader,
// a texture) give no object instead.
#include <cstdio>

#include "Runtime/Camera/LightmapSetup.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::Material;

namespace
{
// The checked lookup used for `this`: it raises for a null or destroyed object and returns null,
// so callers test the result and leave with a neutral value.
Material* MaterialOf(MonoObject* self) { return ScriptingObjectToObjectChecked<Material>(self); }
// Goes from managed string to property id to FastPropertyName. The callers evaluate it after the
// material test, so no name is looked up for a missing material.
FastPropertyName PropertyName(MonoString* name) { return FastPropertyName(PropertyNameToID(name)); }
// Turns plain text into the index of its FastPropertyName. It is handed to SetPropertyNameInterner
// at registration.
int InternPropertyName(const char* name) { return FastPropertyName(name).index; }

MonoObject* Shader_Find(MonoString* name)
{
    // With no script mapper the script gets null, the same as for no shader, and nothing is
    // raised.
    ScriptMapper* mapper = GetScriptMapper();
    if (mapper == nullptr)
        return nullptr;
    return GetOrCreateManagedObject(mapper->FindShader(ScriptingStringToEngineString(name).c_str()));
}

MonoObject* Material_get_shader(MonoObject* self)
{
    Material* material = MaterialOf(self);
    // Asks for ShaderOrFallback, so the shader a script reads here is the material's answer and
    // not simply the last argument of set_shader.
    return material != nullptr ? GetOrCreateManagedObject(material->ShaderOrFallback()) : nullptr;
}

void Material_set_shader(MonoObject* self, MonoObject* shader)
{
    // Only the material is checked. A null shader is passed on as a null pointer and leaves the
    // decision to SetShader.
    if (Material* material = MaterialOf(self))
        material->SetShader(ScriptingObjectToObject<Shader>(shader));
}

void Material_INTERNAL_CALL_SetColor(MonoObject* self, MonoString* name, const ColorRGBAf* color)
{
    if (Material* material = MaterialOf(self))
        material->SetColorProperty(PropertyName(name), *color);
}

ColorRGBAf Material_GetColor(MonoObject* self, MonoString* name)
{
    Material* material = MaterialOf(self);
    // When the material is missing the result is transparent black, (0, 0, 0, 0). The colour is
    // returned by value, while the matching setter takes it by address.
    return material != nullptr ? material->GetColorProperty(PropertyName(name)) : ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
}

void Material_SetTexture(MonoObject* self, MonoString* name, MonoObject* texture)
{
    // A null texture raises nothing: it reaches the property as a null pointer, which lets a
    // script assign no texture.
    if (Material* material = MaterialOf(self))
        material->SetTextureProperty(PropertyName(name), ScriptingObjectToObject<Texture>(texture));
}

MonoObject* Material_GetTexture(MonoObject* self, MonoString* name)
{
    Material* material = MaterialOf(self);
    return material != nullptr ? GetOrCreateManagedObject(material->GetTextureProperty(PropertyName(name))) : nullptr;
}

void Material_INTERNAL_CALL_SetTextureOffset(MonoObject* self, MonoString* name, const Vector2f* offset)
{
    // Offset and scale are separate calls on the same texture property, and each hands its vector
    // over as two floats.
    if (Material* material = MaterialOf(self))
        material->SetTextureOffset(PropertyName(name), offset->x, offset->y);
}

void Material_INTERNAL_CALL_SetTextureScale(MonoObject* self, MonoString* name, const Vector2f* scale)
{
    if (Material* material = MaterialOf(self))
        material->SetTextureScale(PropertyName(name), scale->x, scale->y);
}

void Material_SetFloat(MonoObject* self, MonoString* name, float value)
{
    // The value goes to the property as given; no range is applied here.
    if (Material* material = MaterialOf(self))
        material->SetFloatProperty(PropertyName(name), value);
}

// A pass outside the active subshader is a logged error; one the quality level refuses is
// refused silently.
MonoBoolean Material_SetPass(MonoObject* self, int pass)
{
    Material* material = MaterialOf(self);
    if (material == nullptr)
        return 0;
    // Read once, so the check and the number in the message agree.
    const int count = material->ActivePassCount();
    // Passes run from 0 to count minus 1: with a count of 2, both -1 and 2 are logged and refused.
    if (pass < 0 || pass >= count)
    {
        // snprintf stops at 511 characters plus the terminator, so a long material name shortens
        // the message instead of running past the buffer.
        char message[512];
        std::snprintf(message, sizeof(message), "Trying to access pass %d, but material '%s' subshader (0) has only %d valid passes.",
                      pass, material->GetName(), count);
        // The instance ID goes along with the text so that the entry is tied to this material.
        LogErrorString(message, __LINE__, material->GetInstanceID());
        return 0;
    }
    // Asked only after the range check, because it takes the pass index as valid.
    if (!PassOptionsSatisfied(pass, *material))
        return 0;
    // True only if the pass was in range, allowed and applied with a non-null result. A script
    // should draw only after true.
    return material->ApplyPass(pass) != nullptr ? 1 : 0;
}

void Material_Internal_CreateWithShader(MonoObject* self, MonoObject* shaderObject)
{
    // Here the argument is checked and not self, which has no native material yet. A null shader
    // raises and self stays unbound.
    Shader* shader = ScriptingObjectToObjectChecked<Shader>(shaderObject);
    if (shader == nullptr)
        return;
    // Binding happens only for a material that was really made; otherwise self is left without a
    // native object.
    if (Material* material = Material::NewForShader(shader, 0))
        BindManagedObject(self, material);
}

void Material_Internal_CreateWithMaterial(MonoObject* self, MonoObject* sourceObject)
{
    // The source is checked as the shader is in Material_Internal_CreateWithShader: null raises,
    // and no copy is made.
    Material* source = ScriptingObjectToObjectChecked<Material>(sourceObject);
    if (source == nullptr)
        return;
    // The copy is a material of its own, bound to self; the source keeps its own binding.
    if (Material* material = Material::NewCopyOf(*source, 0))
        BindManagedObject(self, material);
}
}

void RegisterTarnuEngineMaterialBindings()
{
    // Installed before the calls below are registered, since many of them turn property names into
    // ids.
    SetPropertyNameInterner(InternPropertyName);
    RegisterInternalCall("TarnuEngine.Shader::Find", reinterpret_cast<const void*>(Shader_Find));
    RegisterInternalCall("TarnuEngine.Material::get_shader", reinterpret_cast<const void*>(Material_get_shader));
    RegisterInternalCall("TarnuEngine.Material::set_shader", reinterpret_cast<const void*>(Material_set_shader));
    RegisterInternalCall("TarnuEngine.Material::INTERNAL_CALL_SetColor", reinterpret_cast<const void*>(Material_INTERNAL_CALL_SetColor));
    RegisterInternalCall("TarnuEngine.Material::GetColor", reinterpret_cast<const void*>(Material_GetColor));
    RegisterInternalCall("TarnuEngine.Material::SetTexture", reinterpret_cast<const void*>(Material_SetTexture));
    RegisterInternalCall("TarnuEngine.Material::GetTexture", reinterpret_cast<const void*>(Material_GetTexture));
    RegisterInternalCall("TarnuEngine.Material::INTERNAL_CALL_SetTextureOffset",
                         reinterpret_cast<const void*>(Material_INTERNAL_CALL_SetTextureOffset));
    RegisterInternalCall("TarnuEngine.Material::INTERNAL_CALL_SetTextureScale",
                         reinterpret_cast<const void*>(Material_INTERNAL_CALL_SetTextureScale));
    RegisterInternalCall("TarnuEngine.Material::SetFloat", reinterpret_cast<const void*>(Material_SetFloat));
    RegisterInternalCall("TarnuEngine.Material::SetPass", reinterpret_cast<const void*>(Material_SetPass));
    RegisterInternalCall("TarnuEngine.Material::Internal_CreateWithShader", reinterpret_cast<const void*>(Material_Internal_CreateWithShader));
    RegisterInternalCall("TarnuEngine.Material::Internal_CreateWithMaterial",
                         reinterpret_cast<const void*>(Material_Internal_CreateWithMaterial));
}
