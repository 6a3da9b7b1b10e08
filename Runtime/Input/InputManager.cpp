/*
 * Records key, mouse and joystick input as it arrives and turns it once a frame into axis values.
 * SetKeyState and SetJoystickPosition store the raw state; ProcessInput then merges the joysticks
 * and updates each axis from it, so it has to run after the frame's input has been reported and
 * before NextFrame wipes the key edges. GetAxis only reads the values that the last ProcessInput
 * left behind. The axis list is the one member that Transfer passes on.
 */
#include "Runtime/Input/InputManager.h"

#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
// Clears the set bits word by word; no reallocation in the per-frame path.
void ClearBits(DynamicBitset& bits)
{
    const uint32_t* words = bits.GetWords();
    for (size_t word = 0; word < bits.GetWordCount(); ++word)
    {
        // Each round takes the lowest set bit and then drops it, so the loop costs one pass per
        // set bit rather than 32 per word. It walks a copy of the word, which the writes to bits
        // cannot disturb. With 0b10100 in word 1 it clears bits 34 and 36.
        for (uint32_t remaining = words[word]; remaining != 0; remaining &= remaining - 1)
            bits[word * 32 + static_cast<size_t>(__builtin_ctz(remaining))] = false;
    }
}

bool IsKeyCode(int keyCode) { return keyCode >= 0 && keyCode < kKeyCodeCount; }
}

InputManager::InputManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_MouseDelta(0, 0, 0), m_MousePosition(0, 0),
      m_JoystickAxes(kJoystickCount, std::vector<float>(kJoystickAxisCount, 0.0f)), m_CompositionCursorPos(0, 0),
      m_TextFieldInput(false), m_ImeCompositionMode(0), m_QuitRequested(false)
{
    // MakeDefault looks keys up by name, and StringToKey answers 0 while the name tables do not
    // exist, so InitializeClass has to run before the first manager is constructed.
    MakeDefault();
    m_KeyHeld.Resize(kKeyCodeCount);
    m_KeyDown.Resize(kKeyCodeCount);
    m_KeyUp.Resize(kKeyCodeCount);
}

float InputManager::GetAxis(const std::string& name) const
{
    float result = 0.0f;
    for (const InputAxis& axis : m_Axes)
    {
        // Several axes may share a name, as the key and joystick versions of "Horizontal" do.
        // Magnitudes are compared but the signed value is kept: 0.4 from the keys and -0.7 from
        // the stick give -0.7.
        if (axis.m_Name == name && std::fabs(axis.m_Value) > std::fabs(result))
            result = axis.m_Value;
    }
    return result;
}

float InputManager::GetJoystickPosition(int joystick, int axisIndex) const
{
    if (joystick < 0 || joystick >= static_cast<int>(m_JoystickAxes.size()))
        return 0.0f;
    const std::vector<float>& axes = m_JoystickAxes[joystick];
    if (axisIndex < 0 || axisIndex >= static_cast<int>(axes.size()))
        return 0.0f;
    return axes[axisIndex];
}

// Joystick 0 is accepted too, but a value stored there lasts only until ProcessInput rebuilds that
// list from the others.
void InputManager::SetJoystickPosition(int joystick, int axisIndex, float value)
{
    if (joystick < 0 || joystick >= static_cast<int>(m_JoystickAxes.size()))
        return;
    std::vector<float>& axes = m_JoystickAxes[joystick];
    if (axisIndex >= 0 && axisIndex < static_cast<int>(axes.size()))
        axes[axisIndex] = value;
}

void InputManager::SetKeyState(int keyCode, bool pressed)
{
    if (!IsKeyCode(keyCode))
        return;
    // The old held state must be read before it is overwritten below, since an edge is the
    // difference between the two. A repeated press report of a held key therefore sets no new down
    // bit, and a press and release within one frame leave both the down and the up bit set.
    const bool held = m_KeyHeld.Test(keyCode);
    if (pressed && !held)
        m_KeyDown[keyCode] = true;
    else if (!pressed && held)
        m_KeyUp[keyCode] = true;
    m_KeyHeld[keyCode] = pressed;
}

bool InputManager::GetKey(int keyCode) const
{
    return IsKeyCode(keyCode) && (m_KeyHeld.Test(keyCode) || m_KeyDown.Test(keyCode));
}

bool InputManager::GetKeyDown(int keyCode) const
{
    return IsKeyCode(keyCode) && m_KeyDown.Test(keyCode);
}

bool InputManager::GetKeyUp(int keyCode) const
{
    return IsKeyCode(keyCode) && m_KeyUp.Test(keyCode);
}

void InputManager::ProcessInput()
{
    std::vector<float>& combined = m_JoystickAxes[0];
    // Without this reset the largest deflection ever seen would stick, because the merge below
    // only replaces a value by a larger one.
    std::fill(combined.begin(), combined.end(), 0.0f);
    for (size_t joystick = 1; joystick < m_JoystickAxes.size(); ++joystick)
    {
        const std::vector<float>& axes = m_JoystickAxes[joystick];
        const size_t count = std::min(combined.size(), axes.size());
        for (size_t i = 0; i < count; ++i)
        {
            // The stick pushed furthest wins, with its sign: 0.5 on joystick 1 and -0.8 on
            // joystick 2 combine to -0.8.
            if (std::fabs(axes[i]) > std::fabs(combined[i]))
                combined[i] = axes[i];
        }
    }
    const TimeManager* time = TimeManagerInstance();
    // Without a time manager the axes are still updated, with a step of zero seconds.
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    for (InputAxis& axis : m_Axes)
        axis.Update(*this, dt);
}

// Held keys, joystick positions and the mouse position are lasting states and survive the frame
// change; only what describes a single frame is dropped.
void InputManager::NextFrame()
{
    ClearBits(m_KeyDown);
    ClearBits(m_KeyUp);
    m_MouseDelta = Vector3f(0, 0, 0);
    m_InputString.clear();
}

void InputManager::ResetInputState()
{
    for (InputAxis& axis : m_Axes)
        axis.m_Value = axis.m_RawValue = 0.0f;
    // The held bits are cleared directly instead of through SetKeyState, so no key reports a
    // release. A key that is physically still down counts as a new press when it is next reported.
    ClearBits(m_KeyHeld);
    ClearBits(m_KeyDown);
    ClearBits(m_KeyUp);
    for (std::vector<float>& axes : m_JoystickAxes)
        std::fill(axes.begin(), axes.end(), 0.0f);
    m_MouseDelta = Vector3f(0, 0, 0);
}

void InputManager::MakeDefault()
{
    InputAxis axis;
    // Stores a copy of the axis and then resets the working one, so that a setting such as invert
    // does not leak into the axis set up next.
    auto append = [&](const char* name) {
        axis.m_Name = name;
        m_Axes.push_back(axis);
        axis = InputAxis();
    };
    axis.MakeKeyAxis(StringToKey("right"), StringToKey("left"), StringToKey("d"), StringToKey("a"));
    append("Horizontal");
    axis.MakeKeyAxis(StringToKey("up"), StringToKey("down"), StringToKey("w"), StringToKey("s"));
    append("Vertical");
    axis.MakeButton(StringToKey("left ctrl"), StringToKey("mouse 0"));
    append("Fire1");
    axis.MakeButton(StringToKey("left alt"), StringToKey("mouse 1"));
    append("Fire2");
    axis.MakeButton(StringToKey("left cmd"), StringToKey("mouse 2"));
    append("Fire3");
    axis.MakeButton(StringToKey("space"), 0);
    append("Jump");
    axis.MakeMouseAxis(0);
    append("Mouse X");
    axis.MakeMouseAxis(1);
    append("Mouse Y");
    axis.MakeMouseAxis(2);
    append("Mouse ScrollWheel");
    axis.MakeJoystickAxis(0);
    append("Horizontal");
    axis.MakeJoystickAxis(1);
    axis.invert = true;
    append("Vertical");
    axis.MakeButton(StringToKey("joystick button 0"), 0);
    append("Fire1");
    axis.MakeButton(StringToKey("joystick button 1"), 0);
    append("Fire2");
    axis.MakeButton(StringToKey("joystick button 2"), 0);
    append("Fire3");
    axis.MakeButton(StringToKey("joystick button 3"), 0);
    append("Jump");
}

void InputManager::ResetToDefaults()
{
    // MakeDefault appends to the list, so without the clear a reset would leave the old axes in
    // front of the defaults.
    m_Axes.clear();
    m_CompositionString.clear();
    MakeDefault();
}

void InputManager::CheckConsistency()
{
    ResetInputState();
}

template<class TransferFunction>
void InputManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    if constexpr (TransferFunction::IsRemapping())
        return; // axes hold no references
    transfer.Transfer(m_Axes, "m_Axes", 0x800);
}

void InputManager::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void InputManager::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void InputManager::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void InputManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "InputManager"); }

void InputManager::InitializeClass() { InitKeyNames(); }
void InputManager::CleanupClass() { CleanupKeyNames(); }

InputManager* InputManagerInstance()
{
    return static_cast<InputManager*>(GetGameManager(ManagerContext_InputManager));
}

InputManager& GetInputManager()
{
    // The caller must know that the manager exists; code that may run without one asks
    // InputManagerInstance and tests for null.
    return *InputManagerInstance();
}
