/*
 * Works out from Mono's metadata what kind of managed class it is given: its native class ID,
 * whether it is a delegate, and where a List keeps its array and count. The records are kept per
 * class.
 */
#include "Runtime/Mono/ScriptClassTraits.h"

#include <cstring>

#include "Runtime/Scripting/KeptClassRecords.h"
#include "Runtime/Scripting/ManagedClassID.h"

namespace
{
ScriptClassTraits FindScriptClassTraits(ScriptingClass* klass)
{
    ScriptingClass* multicastDelegate = mono_class_from_name(mono_get_corlib(), "System", "MulticastDelegate");
    ScriptClassTraits traits = { ClassIDForManagedClassByName(klass),
                                 multicastDelegate != nullptr && mono_class_is_subclass_of(klass, multicastDelegate, false) != 0, nullptr, 0, 0 };
    // The image is compared too, so a class of the same name in another assembly is not taken for
    // the core library's list.
    if (std::strcmp(mono_class_get_name(klass), "List`1") == 0 && mono_class_get_image(klass) == mono_get_corlib())
    {
        MonoClassField* items = mono_class_get_field_from_name(klass, "_items");
        MonoClassField* size = mono_class_get_field_from_name(klass, "_size");
        ScriptingClass* element = items != nullptr ? mono_class_get_element_class(mono_class_from_mono_type(mono_field_get_type(items))) : nullptr;
        // All or nothing: the offsets mean something only when listElement is set. For List<int>
        // that is Int32, the element class of the _items array.
        if (items != nullptr && size != nullptr && element != nullptr)
        {
            traits.listElement = element;
            traits.listItemsOffset = static_cast<int>(mono_field_get_offset(items));
            traits.listSizeOffset = static_cast<int>(mono_field_get_offset(size));
        }
    }
    return traits;
}
}

const ScriptClassTraits& GetScriptClassTraits(ScriptingClass* klass)
{
    static KeptClassRecords<ScriptClassTraits> known;
    return known.Get(klass, [klass] { return FindScriptClassTraits(klass); });
}
