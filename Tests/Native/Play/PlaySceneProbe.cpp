/*
 * Answers questions about what the running scene shows: whether an object is active, what text it
 * carries, and whether a text appears anywhere. Text is read straight from the Mono instances of
 * script components, through a string field called "text", so no managed code of the scripts is
 * called for it. Objects inactive in the hierarchy are passed over by the path lookup, the
 * scene-wide search and the tree dump, while ReadShownText leaves that check to its caller.
 */
#include "Tests/Native/Play/PlaySceneProbe.h"

#include <mono/metadata/object.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace
{
// The "text" string field of the script instance's class or of one of its bases.
bool ReadTextField(MonoObject* instance, std::string& text)
{
    for (MonoClass* klass = mono_object_get_class(instance); klass != nullptr; klass = mono_class_get_parent(klass))
    {
        MonoClassField* field = mono_class_get_field_from_name(klass, "text");
        if (field == nullptr)
            continue;
        // A "text" field of another type ends the search with false, because the read below stores
        // a MonoString pointer.
        if (mono_type_get_type(mono_field_get_type(field)) != MONO_TYPE_STRING)
            return false;
        MonoString* value = nullptr;
        mono_field_get_value(instance, field, &value);
        // A null string counts as an empty text that was found, not as a missing field.
        if (value == nullptr)
        {
            text.clear();
            return true;
        }
        char* utf8 = mono_string_to_utf8(value);
        text = utf8 != nullptr ? utf8 : "";
        // The UTF-8 buffer belongs to the caller, so it is released once text holds its copy.
        mono_free(utf8);
        return true;
    }
    return false;
}

bool ReadBehaviourText(MonoBehaviour& behaviour, std::string& text)
{
    MonoObject* instance = behaviour.GetInstance();
    return instance != nullptr && behaviour.GetEnabled() && ReadTextField(instance, text);
}
} // namespace

Tarnu::GameObject* FindActiveObject(const std::string& path)
{
    Tarnu::Transform* transform = Tarnu::FindGameObjectByPath(path.c_str());
    Tarnu::GameObject* object = transform != nullptr ? transform->GetGameObject() : nullptr;
    return object != nullptr && object->IsActiveInHierarchy() ? object : nullptr;
}

// The first enabled script with a readable text wins, in component order; on false, text is left
// unchanged.
bool ReadShownText(Tarnu::GameObject& object, std::string& text)
{
    for (int i = 0; i < object.GetComponentCount(); ++i)
    {
        if (object.GetComponentClassIDAtIndex(i) != ClassID_MonoBehaviour)
            continue;
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(object.GetComponentAtIndex(i));
        if (behaviour != nullptr && ReadBehaviourText(*behaviour, text))
            return true;
    }
    return false;
}

// Matches by substring and case: "Play" is found in "Play again" but not in "play".
bool IsTextShown(const std::string& text)
{
    dynamic_array<Object*> behaviours;
    Object::FindAllDerivedObjectPointers(ClassID_MonoBehaviour, &behaviours, 0);
    std::string shown;
    for (Object* object : behaviours)
    {
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(object);
        Tarnu::GameObject* holder = behaviour->GetGameObjectIfResolved();
        if (holder != nullptr && holder->IsActiveInHierarchy() && ReadBehaviourText(*behaviour, shown) &&
            shown.find(text) != std::string::npos)
            return true;
    }
    return false;
}

namespace
{
// Writes a parent before its children, one line each, such as Menu/Start "Go". An inactive object
// ends its branch, so nothing below it is listed.
void DescribeBelow(Tarnu::Transform& transform, const std::string& path, std::string& out)
{
    Tarnu::GameObject* object = transform.GetGameObject();
    if (object == nullptr || !object->IsActiveInHierarchy())
        return;
    std::string text;
    out += path + (ReadShownText(*object, text) ? " \"" + text + "\"" : "") + "\n";
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        if (Tarnu::Transform* child = transform.GetChild(i))
            DescribeBelow(*child, path + "/" + child->GetName(), out);
}
} // namespace

// Paths begin at the given object's name, not at the scene root; an inactive object gives an empty
// string.
std::string DescribeActiveTree(Tarnu::GameObject& object)
{
    std::string out;
    if (Tarnu::Transform* transform = Tarnu::GetTransformOf(object))
        DescribeBelow(*transform, object.GetName(), out);
    return out;
}
