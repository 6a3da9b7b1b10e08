/*
 * Turns keys, mouse movement or a joystick into an axis value once per Update. m_RawValue is the
 * unsmoothed input, while m_Value carries over between updates for buttons, which move it towards
 * 1, -1 or 0 over time. The Make methods fill in typical settings for each kind of axis, and
 * Transfer serializes them, with keys written as names.
 */
#include "Runtime/Input/InputAxis.h"

#include <algorithm>

#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/KeyNames.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
const TransferMetaFlags kSettingFlag = 0x800;
}

void InputAxis::Update(const InputManager& input, float dt)
{
    // The stored value is negated for inverted axes; undo that first.
    if (invert)
        m_Value = -m_Value;

    switch (type)
    {
    case kAxisJoystick:
    {
        m_RawValue = input.GetJoystickPosition(joyNum, axis);
        // Outside the dead zone the value is rescaled to start at 0 instead of jumping: with dead
        // 0.19 and sensitivity 1, an input of 0.595 gives 0.405 / 0.81 = 0.5.
        const float v = m_RawValue * sensitivity;
        if (v > 1.0f)
            m_Value = 1.0f;
        else if (v < -1.0f)
            m_Value = -1.0f;
        else if (v > -dead && v < dead)
            m_Value = 0.0f;
        else if (v > 0.0f)
            m_Value = (v - dead) / (1.0f - dead);
        else
            m_Value = -((-v - dead) / (1.0f - dead));
        break;
    }
    case kAxisMouseMovement:
    {
        const Vector3f& delta = input.GetMouseDelta();
        // Movement is neither clamped to the range -1 to 1 nor scaled by dt. An axis other than 0
        // and 1 reads z.
        m_RawValue = axis == 1 ? delta.y : axis == 0 ? delta.x : delta.z;
        m_Value = m_RawValue * sensitivity;
        break;
    }
    case kAxisButton:
        UpdateButtons(input, dt);
        break;
    default:
        break;
    }

    // The raw value needs no undoing at the next update, because each of the three types computes
    // it afresh.
    if (invert)
    {
        m_Value = -m_Value;
        m_RawValue = -m_RawValue;
    }
}

void InputAxis::UpdateButtons(const InputManager& input, float dt)
{
    const bool positive = input.GetKey(m_PositiveKey) || input.GetKey(m_AltPositiveKey);
    const bool negative = input.GetKey(m_NegativeKey) || input.GetKey(m_AltNegativeKey);
    m_RawValue = 0.0f;
    // Opposite keys cancel in the raw value, while the smoothed value stays where it was.
    if (positive && negative)
        return;
    if (positive)
    {
        // A snap uses up this update: the value becomes 0 and starts rising at the next one.
        if (snap && m_Value < 0.0f)
            m_Value = 0.0f;
        else
        {
            m_Value += sensitivity * dt;
            // Gravity helps while the value is still on the wrong side: with both rates at 3 and
            // dt 0.1, -0.5 becomes -0.2 and then 0.1.
            if (m_Value < 0.0f)
                m_Value += gravity * dt;
        }
        m_Value = std::min(m_Value, 1.0f);
        m_RawValue = 1.0f;
    }
    else if (negative)
    {
        if (snap && m_Value > 0.0f)
            m_Value = 0.0f;
        else
        {
            m_Value -= sensitivity * dt;
            if (m_Value > 0.0f)
                m_Value -= gravity * dt;
        }
        m_Value = std::max(m_Value, -1.0f);
        m_RawValue = -1.0f;
    }
    else
        ApplyGravity(dt);
}

void InputAxis::ApplyGravity(float dt)
{
    if (gravity == 0.0f)
        return;
    // Clamped at 0 so that a large step cannot cross over: 0.2 with gravity 3 and dt 0.1 ends at
    // 0, not -0.1. Zero gravity holds the value.
    if (m_Value > 0.0f)
        m_Value = std::max(m_Value - gravity * dt, 0.0f);
    else if (m_Value < 0.0f)
        m_Value = std::min(m_Value + gravity * dt, 0.0f);
}

void InputAxis::MakeKeyAxis(int positive, int negative, int altPositive, int altNegative)
{
    m_PositiveKey = positive;
    m_NegativeKey = negative;
    m_AltPositiveKey = altPositive;
    m_AltNegativeKey = altNegative;
    type = kAxisButton;
    // At 3 per second, a held key takes a third of a second from 0 to 1.
    gravity = 3.0f;
    sensitivity = 3.0f;
    snap = true;
}

void InputAxis::MakeButton(int positive, int altPositive)
{
    m_PositiveKey = positive;
    m_AltPositiveKey = altPositive;
    m_NegativeKey = 0;
    m_AltNegativeKey = 0;
    type = kAxisButton;
    // Fast enough to reach 1 or fall back to 0 within one update for any dt of 0.001 or more.
    gravity = 1000.0f;
    sensitivity = 1000.0f;
    snap = false;
}

void InputAxis::MakeMouseAxis(int mouseAxis)
{
    axis = mouseAxis;
    type = kAxisMouseMovement;
    dead = 0.0f;
    sensitivity = 0.1f;
}

void InputAxis::MakeJoystickAxis(int joystickAxis)
{
    axis = joystickAxis;
    type = kAxisJoystick;
    gravity = 0.0f;
    dead = 0.19f;
    sensitivity = 1.0f;
    snap = false;
    invert = false;
}

// The name is made from the key before a write, and the key is looked up from the name after a
// read, so the stream holds no key numbers.
template<class TransferFunction>
void InputAxis::TransferKey(TransferFunction& transfer, int& key, const char* name, TransferMetaFlags flags)
{
    std::string keyName;
    if constexpr (!TransferFunction::IsReading())
        keyName = KeyToString(key);
    transfer.Transfer(keyName, name, flags | kAlignBytesFlag);
    if constexpr (TransferFunction::IsReading())
        key = StringToKey(keyName);
}

// Reading and writing share this one sequence, so changing the order or a name changes the stored
// format.
template<class TransferFunction>
void InputAxis::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(3);
    transfer.Transfer(m_Name, "m_Name", kAlignBytesFlag);
    transfer.Transfer(descriptiveName, "descriptiveName", kAlignBytesFlag);
    transfer.Transfer(descriptiveNegativeName, "descriptiveNegativeName", kAlignBytesFlag);
    TransferKey(transfer, m_NegativeKey, "negativeButton", kSettingFlag);
    TransferKey(transfer, m_PositiveKey, "positiveButton", kSettingFlag);
    TransferKey(transfer, m_AltNegativeKey, "altNegativeButton", kNoTransferFlags);
    TransferKey(transfer, m_AltPositiveKey, "altPositiveButton", kNoTransferFlags);
    transfer.Transfer(gravity, "gravity");
    transfer.Transfer(dead, "dead");
    transfer.Transfer(sensitivity, "sensitivity", kSettingFlag);
    transfer.Transfer(snap, "snap");
    transfer.Transfer(invert, "invert");
    // The two bools before this can leave the stream unaligned for the values that follow.
    transfer.Align();
    transfer.Transfer(type, "type", kSettingFlag);
    transfer.Transfer(axis, "axis");
    transfer.Transfer(joyNum, "joyNum");
}

// The template bodies exist only here, so a further transfer type needs its own line or it will
// not link.
template void InputAxis::Transfer(WriteStreamTransfer&);
template void InputAxis::Transfer(ReadStreamTransfer&);
template void InputAxis::Transfer(ReferenceRemapTransfer&);
template void InputAxis::Transfer(TypeTreeBuildTransfer&);
