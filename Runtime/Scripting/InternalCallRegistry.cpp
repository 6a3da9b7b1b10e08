/*
 * Binds native functions to managed methods by full name and remembers each name, so that an image
 * can be checked for internal calls left without a native function. The names stored at
 * registration and those built from metadata must agree character for character, as they are
 * compared as plain strings.
 */
#include "Runtime/Scripting/InternalCallRegistry.h"

#include <set>

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/tokentype.h>

#include "Runtime/Utilities/EngineString.h"

namespace
{
// Constructed on the first call, so a registration does not depend on the order in which static
// objects are initialized.
std::set<std::string>& RegisteredNames()
{
    static std::set<std::string> names;
    return names;
}

std::string ClassFullName(MonoClass* klass)
{
    // A nested class has no namespace of its own in the metadata, so the prefix comes from its
    // outermost class through the recursion.
    if (MonoClass* outer = mono_class_get_nesting_type(klass))
        return ClassFullName(outer) + "/" + mono_class_get_name(klass);
    std::string nameSpace = mono_class_get_namespace(klass);
    return nameSpace.empty() ? std::string(mono_class_get_name(klass)) : nameSpace + "." + mono_class_get_name(klass);
}
}

void RegisterInternalCall(const char* fullName, const void* function)
{
    // Registered raw: the runtime suspends threads preemptively (see the start-up), so the
    // safe-region transitions of a wrapped call would only cost time on every call.
    mono_dangerous_add_raw_internal_call(fullName, function);
    RegisteredNames().insert(fullName);
}

bool IsInternalCallRegistered(const std::string& fullName) { return RegisteredNames().count(fullName) != 0; }

// The name carries no parameter list, so overloads of a method share one name and one
// registration.
std::string InternalCallFullName(ScriptingMethod* method)
{
    return ClassFullName(mono_method_get_class(method)) + "::" + mono_method_get_name(method);
}

std::vector<std::string> FindUnregisteredInternalCalls(MonoImage* image)
{
    std::vector<std::string> missing;
    int rows = mono_image_get_table_rows(image, MONO_TABLE_METHOD);
    // Metadata rows count from 1; row 5 combines with the method table's tag 0x06000000 to give
    // token 0x06000005.
    for (int row = 1; row <= rows; ++row)
    {
        MonoMethod* method = mono_get_method(image, MONO_TOKEN_METHOD_DEF | row, nullptr);
        if (method == nullptr)
            continue;
        uint32_t implementationFlags = 0;
        mono_method_get_flags(method, &implementationFlags);
        if (!(implementationFlags & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL))
            continue;
        std::string name = InternalCallFullName(method);
        if (!IsInternalCallRegistered(name) || mono_lookup_internal_call(method) == nullptr)
            missing.push_back(name);
    }
    return missing;
}
