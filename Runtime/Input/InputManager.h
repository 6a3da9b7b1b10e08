#pragma once
// InputManager: turns raw key, mouse-button, mouse-movement and joystick input into named axes and
// keeps the per-frame key state that scripts query. The axis list is serialized (the project's
// input settings); everything else is run-time state. Each frame the platform layer reports keys
// and mouse movement, the frame loop calls ProcessInput and, at the end, NextFrame. Main thread only.

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Input/InputAxis.h"
#include "Runtime/Input/KeyNames.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/DynamicBitset.h"

class InputManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_InputManager;
    static constexpr int kJoystickAxisCount = 20;

    InputManager(MemoryLabel label, ObjectCreationMode mode);

    // The value of largest magnitude among the axes of exactly this name (the first wins ties);
    // 0 when none has it.
    float GetAxis(const std::string& name) const;
    // 0 for an index outside the lists.
    float GetJoystickPosition(int joystick, int axisIndex) const;
    void SetJoystickPosition(int joystick, int axisIndex, float value);

    // Platform layer: a press of a key not held sets its down bit, a release of a held key its up
    // bit. Codes outside 0..569 are ignored.
    void SetKeyState(int keyCode, bool pressed);
    // Held now, or pressed this frame (a press and release within one frame counts as held).
    bool GetKey(int keyCode) const;
    bool GetKeyDown(int keyCode) const;
    bool GetKeyUp(int keyCode) const;
    bool GetMouseButton(int button) const { return GetKey(kMouseButtonKeyBase + button); }
    bool GetMouseButtonDown(int button) const { return GetKeyDown(kMouseButtonKeyBase + button); }
    bool GetMouseButtonUp(int button) const { return GetKeyUp(kMouseButtonKeyBase + button); }

    const Vector3f& GetMouseDelta() const { return m_MouseDelta; }
    void SetMouseDelta(const Vector3f& delta) { m_MouseDelta = delta; }
    const Vector2f& GetMousePosition() const { return m_MousePosition; }
    void SetMousePosition(const Vector2f& position) { m_MousePosition = position; }

    // The per-frame steps: axes from this frame's state; clearing the frame's key edges, mouse
    // delta and typed text; clearing all input (a text field took the keyboard).
    void ProcessInput();
    void NextFrame();
    void ResetInputState();

    // State read and written by the internal calls.
    const std::string& GetInputString() const { return m_InputString; }
    std::string& GetInputString() { return m_InputString; }
    const std::string& GetCompositionString() const { return m_CompositionString; }
    void SetCompositionString(const std::string& text) { m_CompositionString = text; }
    const Vector2f& GetCompositionCursorPos() const { return m_CompositionCursorPos; }
    void SetCompositionCursorPos(const Vector2f& position) { m_CompositionCursorPos = position; }
    bool GetTextFieldInput() const { return m_TextFieldInput; }
    void SetTextFieldInput(bool focused) { m_TextFieldInput = focused; }
    int GetImeCompositionMode() const { return m_ImeCompositionMode; }
    void SetImeCompositionMode(int mode) { m_ImeCompositionMode = mode; }
    bool GetQuitRequested() const { return m_QuitRequested; }
    void SetQuitRequested(bool requested) { m_QuitRequested = requested; }

    // The fifteen default axes.
    void MakeDefault();
    std::vector<InputAxis>& GetAxes() { return m_Axes; }

    // Object operations.
    void ResetToDefaults() override;
    void CheckConsistency() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Class callbacks: the key-name tables.
    static void InitializeClass();
    static void CleanupClass();

private:
    std::vector<InputAxis> m_Axes;
    DynamicBitset m_KeyHeld;
    DynamicBitset m_KeyDown;
    DynamicBitset m_KeyUp;
    Vector3f m_MouseDelta;
    Vector2f m_MousePosition;
    // List 0 combines all joysticks (rebuilt every frame); lists 1-11 are the individual ones.
    std::vector<std::vector<float>> m_JoystickAxes;
    std::string m_InputString;
    std::string m_CompositionString;
    Vector2f m_CompositionCursorPos;
    bool m_TextFieldInput;
    int m_ImeCompositionMode;
    bool m_QuitRequested;
};

// The manager in ManagerTable slot 1.
InputManager& GetInputManager();
InputManager* InputManagerInstance();
