// Internal calls of TarnuEngine.Renderer: the enabled state and the material list. A null or
// destroyed `this` raises NullReferenceException.
#include <algorithm>

#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"

using Tarnu::Material;

namespace
{
// Scripts switch a renderer on and off and replace its materials through these calls, each of
// which first finds the native Renderer with RendererOf and does nothing more when that gives
// null. The material setters settle the slot count before they store references, since a slot has
// to exist before it is filled. Reading the material yields an instance that belongs to the
// renderer, whereas the setters store the very material they are given.
Renderer* RendererOf(MonoObject* self) { return ScriptingObjectToObjectChecked<Renderer>(self); }

// A null, destroyed or non-material object stores the empty reference.
PPtr<Material> MaterialReference(MonoObject* material)
{
    // Uses the unchecked conversion, unlike RendererOf, so a null material clears a slot without
    // raising an exception.
    return PPtr<Material>(ScriptingObjectToObject<Material>(material));
}

MonoBoolean Renderer_get_enabled(MonoObject* self)
{
    Renderer* renderer = RendererOf(self);
    return renderer != nullptr && renderer->GetEnabled() ? 1 : 0;
}

void Renderer_set_enabled(MonoObject* self, MonoBoolean value)
{
    if (Renderer* renderer = RendererOf(self))
        renderer->SetEnabled(value != 0);
}

// The renderer's own instance of its first material, made once and stored in slot 0.
MonoObject* Renderer_get_material(MonoObject* self)
{
    Renderer* renderer = RendererOf(self);
    return renderer != nullptr ? GetOrCreateManagedObject(renderer->MaterialInstanceAt(0, false)) : nullptr;
}

// The material itself into slot 0; the list keeps its other slots (at least one).
void Renderer_set_material(MonoObject* self, MonoObject* material)
{
    Renderer* renderer = RendererOf(self);
    if (renderer == nullptr)
        return;
    // Slot 0 must exist before the store below. A count of 0 becomes 1, and a count of 3 stays 3.
    renderer->SetMaterialCount(std::max(renderer->GetMaterialCount(), 1));
    renderer->StoreMaterialAt(MaterialReference(material), 0);
}

void Renderer_set_sharedMaterials(MonoObject* self, MonoArray* materials)
{
    Renderer* renderer = RendererOf(self);
    if (renderer == nullptr)
        return;
    // Tested before the count is touched, so a null array raises and leaves the present materials
    // as they are.
    if (materials == nullptr)
        return (void)RaiseNullReferenceException("material array is null");
    const int count = int(mono_array_length(materials));
    // The list takes the length of the array: three slots and an array of two leave two, and an
    // empty array leaves none. Setting the count first makes each index of the loop valid.
    renderer->SetMaterialCount(count);
    // A null element still takes up its slot as an empty reference, so the materials after it keep
    // their positions.
    for (int i = 0; i < count; ++i)
        renderer->StoreMaterialAt(MaterialReference(mono_array_get(materials, MonoObject*, i)), i);
}
}

void RegisterTarnuEngineRendererBindings()
{
    RegisterInternalCall("TarnuEngine.Renderer::get_enabled", reinterpret_cast<const void*>(Renderer_get_enabled));
    RegisterInternalCall("TarnuEngine.Renderer::set_enabled", reinterpret_cast<const void*>(Renderer_set_enabled));
    RegisterInternalCall("TarnuEngine.Renderer::get_material", reinterpret_cast<const void*>(Renderer_get_material));
    RegisterInternalCall("TarnuEngine.Renderer::set_material", reinterpret_cast<const void*>(Renderer_set_material));
    // Natively the same as set_material: both store the given material without making an instance.
    // The two array setters below share one function in the same way, so a change to either
    // function affects both properties.
    RegisterInternalCall("TarnuEngine.Renderer::set_sharedMaterial", reinterpret_cast<const void*>(Renderer_set_material));
    RegisterInternalCall("TarnuEngine.Renderer::set_sharedMaterials", reinterpret_cast<const void*>(Renderer_set_sharedMaterials));
    RegisterInternalCall("TarnuEngine.Renderer::set_materials", reinterpret_cast<const void*>(Renderer_set_sharedMaterials));
}
