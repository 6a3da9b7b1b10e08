/*
 * Asks questions of a managed assembly through the embedded Mono runtime and hands the answers
 * back as plain strings. Each exported function takes a method handle from Probe() and passes it,
 * with any arguments, to Invoke(), which converts the returned managed string. Probe() resolves
 * the handles on its first call and keeps them, with any load error, in one static that the calls
 * share. Invoke() checks that error before it uses a handle, so a null handle from a failed lookup
 * never reaches Mono.
 */
#include "Tests/Native/Play/PlayWidgetProbe.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/object.h>

#include <sstream>

#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
struct ProbeMethods
{
    bool loaded = false;
    std::string error;
    MonoMethod* tapPoint = nullptr;
    MonoMethod* focusedField = nullptr;
    MonoMethod* layoutFaults = nullptr;
    MonoMethod* maskBox = nullptr;
    MonoMethod* moving = nullptr;
};

// Null when the class is missing or has no method of that name with this many parameters; Probe()
// turns either case into one error.
MonoMethod* Method(MonoImage* image, const char* className, const char* name, int parameters)
{
    MonoClass* klass = mono_class_from_name(image, "PlayProbe", className);
    return klass != nullptr ? mono_class_get_method_from_name(klass, name, parameters) : nullptr;
}

ProbeMethods& Probe()
{
    static ProbeMethods probe;
    if (probe.loaded)
        return probe;
    // Set before the attempt, so a failed load is remembered and reported by later calls rather
    // than tried again.
    probe.loaded = true;
    MonoAssembly* assembly = mono_domain_assembly_open(mono_domain_get(), TARNU_PLAY_PROBE_ASSEMBLY);
    if (assembly == nullptr)
    {
        probe.error = "the probe " TARNU_PLAY_PROBE_ASSEMBLY " could not be loaded";
        return probe;
    }
    MonoImage* image = mono_assembly_get_image(assembly);
    probe.tapPoint = Method(image, "TapCheck", "TapPoint", 3);
    probe.focusedField = Method(image, "TapCheck", "FocusedField", 0);
    probe.layoutFaults = Method(image, "LayoutCheck", "Faults", 0);
    probe.maskBox = Method(image, "CaptureMask", "MaskBox", 5);
    probe.moving = Method(image, "Settling", "Moving", 0);
    if (probe.tapPoint == nullptr || probe.focusedField == nullptr || probe.layoutFaults == nullptr || probe.maskBox == nullptr ||
        probe.moving == nullptr)
        probe.error = "the probe " TARNU_PLAY_PROBE_ASSEMBLY " lacks its methods";
    return probe;
}

std::string ToText(MonoObject* object)
{
    if (object == nullptr)
        return "";
    char* utf8 = mono_string_to_utf8(reinterpret_cast<MonoString*>(object));
    std::string text = utf8 != nullptr ? utf8 : "";
    mono_free(utf8);
    return text;
}

// The string the method returns; false with the reason in `result` when it could not run.
bool Invoke(MonoMethod* method, void** parameters, std::string& result)
{
    ProbeMethods& probe = Probe();
    if (!probe.error.empty())
    {
        result = probe.error;
        return false;
    }
    MonoObject* exception = nullptr;
    MonoObject* returned = mono_runtime_invoke(method, nullptr, parameters, &exception);
    if (exception != nullptr)
    {
        // ToString can throw as well; `inner` receives that exception, and a null string then
        // reads as empty text.
        MonoObject* inner = nullptr;
        result = "the probe failed: " + ToText(reinterpret_cast<MonoObject*>(mono_object_to_string(exception, &inner)));
        return false;
    }
    result = ToText(returned);
    return true;
}
} // namespace

std::string FindTapPoint(const std::string& path, Vector2f& point)
{
    float x = 0, y = 0;
    // Mono takes a reference argument as the object pointer itself and a float as its address, so
    // the probe writes straight into x and y. They stay 0 when it cannot run.
    void* parameters[] = { NewManagedStringUTF8(path.c_str()), &x, &y };
    std::string result;
    Invoke(Probe().tapPoint, parameters, result);
    point = Vector2f(x, y);
    return result;
}

std::string CheckFocusedField()
{
    std::string result;
    Invoke(Probe().focusedField, nullptr, result);
    return result;
}

std::string FindMaskBox(const std::string& path, float& left, float& top, float& width, float& height)
{
    left = top = width = height = 0;
    void* parameters[] = { NewManagedStringUTF8(path.c_str()), &left, &top, &width, &height };
    std::string result;
    Invoke(Probe().maskBox, parameters, result);
    return result;
}

std::string FindMovingWidget()
{
    std::string result;
    // An answer and a failure are both non-empty text, so the prefix tells them apart.
    return Invoke(Probe().moving, nullptr, result) ? result : "the probe could not look: " + result;
}

bool FindLayoutFaults(std::vector<std::string>& faults, std::string& error)
{
    faults.clear();
    std::string result;
    if (!Invoke(Probe().layoutFaults, nullptr, result))
    {
        error = result;
        return false;
    }
    // The faults come as one string with a line each: two lines with a blank one between give two
    // entries, and an empty string gives none and still returns true.
    std::istringstream lines(result);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            faults.push_back(line);
    return true;
}
