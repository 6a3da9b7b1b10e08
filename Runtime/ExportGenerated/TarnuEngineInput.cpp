// Internal calls of TarnuEngine.Input: key and mouse-button state, axes, the mouse position, typed
// text, the platform's touches and the composition state, with the range checks of key codes and
// touch indexes.
#include <cstdint>

#include "Classes/Input/TouchInput.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// The highest code accepted, inclusive: 569 is read, 570 is refused. ReadMouseButton derives its
// own limit from it.
constexpr unsigned kLastKeyCode = 569;

// False for code 0 (no key) and for a manager that is missing; the caller refuses out-of-range codes.
template<class Read>
MonoBoolean ReadKey(int key, Read read)
{
    // As unsigned, a negative code becomes huge (-1 turns into 4294967295), so the single
    // comparison below refuses both ends of the range.
    unsigned code = static_cast<unsigned>(key);
    if (code > kLastKeyCode)
        return RaiseTarnuException("Invalid KeyCode enum.");
    // Looked up after the range check, so a bad code raises even when there is no manager.
    InputManager* input = InputManagerInstance();
    // The tests run left to right: read is called only with a non-zero code and an existing
    // manager, which lets the lambdas take the manager by reference.
    return code != 0 && input != nullptr && read(*input, static_cast<int>(code));
}

// Buttons whose key code lies outside the key sets are never down.
template<class Read>
MonoBoolean ReadMouseButton(int button, Read read)
{
    InputManager* input = InputManagerInstance();
    // The limit is moved to the button's side by subtraction, because adding the base to a very
    // large button could overflow. A button that passes gives a code of at most 569. Unlike
    // ReadKey, a bad button gives false and raises nothing.
    if (input == nullptr || button < 0 || button > static_cast<int>(kLastKeyCode) - kMouseButtonKeyBase)
        return false;
    // Mouse buttons live in the same key sets as keys, so button 0 is the key code
    // kMouseButtonKeyBase.
    return read(*input, kMouseButtonKeyBase + button);
}

// The three key calls differ only in the query their lambda makes; the checks are shared in
// ReadKey.
MonoBoolean Input_GetKeyInt(int key)
{
    return ReadKey(key, [](InputManager& input, int code) { return input.GetKey(code); });
}
MonoBoolean Input_GetKeyDownInt(int key)
{
    return ReadKey(key, [](InputManager& input, int code) { return input.GetKeyDown(code); });
}
MonoBoolean Input_GetKeyUpInt(int key)
{
    return ReadKey(key, [](InputManager& input, int code) { return input.GetKeyUp(code); });
}

MonoBoolean Input_GetKeyUpString(ScriptingString* name)
{
    // Copied into a std::string because the converted string is a temporary that ends with this
    // statement, while the text is needed again for the error message.
    std::string text = ScriptingStringToEngineString(name).c_str();
    int code = StringToKey(text);
    // StringToKey answers 0 for a name it can't place, so 0 raises here, whereas ReadKey takes
    // code 0 as a quiet false.
    if (code == 0)
        return RaiseTarnuException("Input Key named: %s is unknown", text.c_str());
    InputManager* input = InputManagerInstance();
    return input != nullptr && input->GetKeyUp(code);
}

float Input_GetAxis(ScriptingString* name)
{
    InputManager* input = InputManagerInstance();
    // The temporary string lives until the end of the full expression, so its pointer holds for
    // the GetAxis call and no longer.
    return input != nullptr ? input->GetAxis(ScriptingStringToEngineString(name).c_str()) : 0.0f;
}

// The button calls ask the same GetKey, GetKeyDown and GetKeyUp as the key calls, only with a
// shifted code.
MonoBoolean Input_GetMouseButton(int button)
{
    return ReadMouseButton(button, [](InputManager& input, int code) { return input.GetKey(code); });
}
MonoBoolean Input_GetMouseButtonDown(int button)
{
    return ReadMouseButton(button, [](InputManager& input, int code) { return input.GetKeyDown(code); });
}
MonoBoolean Input_GetMouseButtonUp(int button)
{
    return ReadMouseButton(button, [](InputManager& input, int code) { return input.GetKeyUp(code); });
}

// The managed property is a three-part vector, so z is filled with 0. Without a manager the result
// is (0, 0, 0).
void Input_get_mousePosition(Vector3f* value)
{
    InputManager* input = InputManagerInstance();
    Vector2f position = input != nullptr ? input->GetMousePosition() : Vector2f(0, 0);
    *value = Vector3f(position.x, position.y, 0);
}

ScriptingString* Input_get_inputString()
{
    InputManager* input = InputManagerInstance();
    // A missing manager yields an empty managed string, not null, so scripts can read its length
    // without a test.
    return NewManagedStringUTF8(input != nullptr ? input->GetInputString().c_str() : "");
}

void Input_GetTouch(ScriptTouch* touch, int index)
{
    // Both vectors are cleared before the index check, so they read as zero after a refused index.
    // The other fields are not touched here.
    touch->position = Vector2f(0, 0);
    touch->deltaPosition = Vector2f(0, 0);
    // Valid indexes run from 0 to the count minus 1; with no touches even index 0 raises.
    if (index < 0 || index >= GetTouchCount())
    {
        RaiseTarnuException("Index out of bounds.");
        return;
    }
    // The lookup can still fail for an index inside the range, and that is reported with a
    // different message.
    if (!GetTouch(index, *touch))
        RaiseTarnuException("Internal error.");
}

// The same count that bounds the index in Input_GetTouch, so a loop up to it stays in range.
int Input_get_touchCount()
{
    return GetTouchCount();
}

void Input_set_imeCompositionMode(int mode)
{
    // Without a manager the mode is dropped; it is not kept for later.
    if (InputManager* input = InputManagerInstance())
        input->SetImeCompositionMode(mode);
}

ScriptingString* Input_get_compositionString()
{
    InputManager* input = InputManagerInstance();
    return NewManagedStringUTF8(input != nullptr ? input->GetCompositionString().c_str() : "");
}

void Input_INTERNAL_set_compositionCursorPos(const Vector2f* position)
{
    // The position is read through the pointer only when a manager exists to take it.
    if (InputManager* input = InputManagerInstance())
        input->SetCompositionCursorPos(*position);
}
} // namespace

void RegisterTarnuEngineInputBindings()
{
    RegisterInternalCall("TarnuEngine.Input::GetKeyInt", reinterpret_cast<const void*>(Input_GetKeyInt));
    RegisterInternalCall("TarnuEngine.Input::GetKeyDownInt", reinterpret_cast<const void*>(Input_GetKeyDownInt));
    RegisterInternalCall("TarnuEngine.Input::GetKeyUpInt", reinterpret_cast<const void*>(Input_GetKeyUpInt));
    RegisterInternalCall("TarnuEngine.Input::GetKeyUpString", reinterpret_cast<const void*>(Input_GetKeyUpString));
    RegisterInternalCall("TarnuEngine.Input::GetAxis", reinterpret_cast<const void*>(Input_GetAxis));
    RegisterInternalCall("TarnuEngine.Input::GetMouseButton", reinterpret_cast<const void*>(Input_GetMouseButton));
    RegisterInternalCall("TarnuEngine.Input::GetMouseButtonDown", reinterpret_cast<const void*>(Input_GetMouseButtonDown));
    RegisterInternalCall("TarnuEngine.Input::GetMouseButtonUp", reinterpret_cast<const void*>(Input_GetMouseButtonUp));
    RegisterInternalCall("TarnuEngine.Input::get_mousePosition", reinterpret_cast<const void*>(Input_get_mousePosition));
    RegisterInternalCall("TarnuEngine.Input::get_inputString", reinterpret_cast<const void*>(Input_get_inputString));
    RegisterInternalCall("TarnuEngine.Input::GetTouch", reinterpret_cast<const void*>(Input_GetTouch));
    RegisterInternalCall("TarnuEngine.Input::get_touchCount", reinterpret_cast<const void*>(Input_get_touchCount));
    RegisterInternalCall("TarnuEngine.Input::set_imeCompositionMode", reinterpret_cast<const void*>(Input_set_imeCompositionMode));
    RegisterInternalCall("TarnuEngine.Input::get_compositionString", reinterpret_cast<const void*>(Input_get_compositionString));
    RegisterInternalCall("TarnuEngine.Input::INTERNAL_set_compositionCursorPos",
                         reinterpret_cast<const void*>(Input_INTERNAL_set_compositionCursorPos));
}
