/*
 * Fills a native GUI content by reading three fields of a managed object through the Mono
 * embedding API. The field handles are looked up per class and kept, and a handle that was not
 * found reads as null. Text and tooltip are passed on as strings to borrow, while the image is
 * reduced to an instance id.
 */
#include "Runtime/ExportGenerated/TempGUIContentFromManaged.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

namespace
{
struct ContentFields
{
    MonoClassField* text;
    MonoClassField* image;
    MonoClassField* tooltip;
};

// The cache holds one class: another klass overwrites the shared struct, so use the returned
// reference before the next call.
const ContentFields& FieldsOf(MonoClass* klass)
{
    static MonoClass* cachedClass = nullptr;
    static ContentFields fields = {};
    if (klass != cachedClass)
    {
        fields.text = mono_class_get_field_from_name(klass, "m_Text");
        fields.image = mono_class_get_field_from_name(klass, "m_Image");
        fields.tooltip = mono_class_get_field_from_name(klass, "m_Tooltip");
        cachedClass = klass;
    }
    return fields;
}

MonoObject* FieldObject(MonoObject* object, MonoClassField* field)
{
    MonoObject* value = nullptr;
    if (field != nullptr)
        mono_field_get_value(object, field, &value);
    return value;
}
} // namespace

bool TempGUIContentFromManaged(ScriptingObject* managed, GUIContent& content)
{
    MonoObject* object = reinterpret_cast<MonoObject*>(managed);
    if (object == nullptr)
        return false;
    const ContentFields& fields = FieldsOf(mono_object_get_class(object));
    content.m_Text.BorrowManaged(reinterpret_cast<ScriptingString*>(FieldObject(object, fields.text)));
    content.m_Tooltip.BorrowManaged(reinterpret_cast<ScriptingString*>(FieldObject(object, fields.tooltip)));
    MonoObject* image = FieldObject(object, fields.image);
    Object* texture = image != nullptr ? ScriptingObjectToObject(reinterpret_cast<ScriptingObject*>(image), ClassID_Texture) : nullptr;
    // A null image field and an image that yields no texture both store 0.
    content.m_Image = texture != nullptr ? texture->GetInstanceID() : 0;
    return true;
}
