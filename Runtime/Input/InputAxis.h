#pragma once
// One named input axis: keys or mouse buttons (type 0), mouse movement (1) or a joystick axis (2),
// turned into a value by sensitivity, gravity, dead zone, snap and invert once per frame.

#include <string>

#include "Runtime/Serialize/TransferOptions.h"

class InputManager;

enum InputAxisType
{
    kAxisButton = 0,
    kAxisMouseMovement = 1,
    kAxisJoystick = 2,
};

class InputAxis
{
public:
    InputAxis() = default;
    virtual ~InputAxis() = default;
    InputAxis(const InputAxis&) = default;
    InputAxis& operator=(const InputAxis&) = default;

    // One frame of dt seconds, reading the manager's key, mouse and joystick state.
    virtual void Update(const InputManager& input, float dt);

    // The set-ups of the default axes.
    void MakeKeyAxis(int positive, int negative, int altPositive, int altNegative);
    void MakeButton(int positive, int altPositive);
    void MakeMouseAxis(int mouseAxis);
    void MakeJoystickAxis(int joystickAxis);

    static const char* GetTypeString() { return "InputAxis"; }
    // Type-tree version 3; the four keys are stored by name.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    std::string m_Name;
    std::string descriptiveName;
    std::string descriptiveNegativeName;
    int m_PositiveKey = 0;
    int m_NegativeKey = 0;
    int m_AltPositiveKey = 0;
    int m_AltNegativeKey = 0;
    int joyNum = 0;
    int type = kAxisButton;
    float m_Value = 0.0f;
    float m_RawValue = 0.0f;
    int axis = 0;        // mouse: 0 x, 1 y, other the wheel; joystick: the axis index
    float gravity = 0.0f;
    float dead = 0.001f;
    float sensitivity = 0.1f;
    bool snap = false;
    bool invert = false;

private:
    void UpdateButtons(const InputManager& input, float dt);
    void ApplyGravity(float dt);
    template<class TransferFunction> void TransferKey(TransferFunction& transfer, int& key, const char* name, TransferMetaFlags flags);
};
