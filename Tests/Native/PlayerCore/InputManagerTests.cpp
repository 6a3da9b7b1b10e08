// InputManager: key names both ways, axis frame sequences, joystick dead zones, key edges within
// a frame, and the serialized axes with keys stored by name.
#include <cmath>
#include <string>
#include <vector>

#include "PlayerCoreTestSupport.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
// Gives a test its own newly produced InputManager in the manager table. The base fixture's
// TearDown deletes it through that table, so changes to axes or keys do not reach the next test.
class InputManagerTest : public PlayerCoreTest
{
protected:
    // The base SetUp comes first because it puts the shared clock back to 1000 before the manager
    // exists.
    void SetUp() override
    {
        PlayerCoreTest::SetUp();
        input = InstallManager<InputManager>(ManagerContext_InputManager);
    }
    // Indexes follow the default order that DefaultAxes pins: 0 is the keyboard Horizontal and 9
    // the joystick one. The result refers into the vector, so do not hold it across a clear, a
    // resize or a read.
    InputAxis& Axis(int index) { return input->GetAxes()[index]; }
    // Not owned here: the manager table slot holds the object, and the base TearDown deletes it.
    InputManager* input = nullptr;
};

// Walks the whole code range and demands that a name leads back to the code it came from, which
// also proves that no two codes share a name.
TEST_F(InputManagerTest, EveryKeyCodeThroughItsNameAndBack)
{
    int named = 0;
    for (int code = 0; code < kKeyCodeCount; ++code)
    {
        const std::string name = KeyToString(code);
        // A code without a name cannot make the trip back, since the empty name reads as 0.
        if (name.empty())
            continue;
        ++named;
        EXPECT_EQ(code, StringToKey(name)) << name;
    }
    // Guards the skip above: if names went missing, the loop would pass over them silently and
    // only this count would fail.
    EXPECT_EQ(478, named);

    struct Row { int code; const char* name; };
    // Samples the edges of the ranges. Numbered joysticks take 20 codes apiece, at 330 + 20 *
    // joystick + button: joystick 3 button 7 is 330 + 60 + 7 = 397, and joystick 11 button 19 is
    // 569, so 570 has no name. The last rows are gaps and out-of-range codes, which give an empty
    // string.
    const Row rows[] = {
        { 8, "backspace" }, { 33, "!" }, { 64, "@" }, { 91, "[" }, { 96, "`" }, { 97, "a" }, { 122, "z" }, { 127, "delete" },
        { 160, "world 0" }, { 255, "world 95" }, { 256, "[0]" }, { 270, "[+]" }, { 272, "equals" }, { 281, "page down" },
        { 282, "f1" }, { 296, "f15" }, { 306, "left ctrl" }, { 322, "undo" }, { 323, "mouse 0" }, { 329, "mouse 6" },
        { 330, "joystick button 0" }, { 349, "joystick button 19" }, { 350, "joystick 1 button 0" },
        { 397, "joystick 3 button 7" }, { 569, "joystick 11 button 19" },
        { 0, "" }, { 37, "" }, { 65, "" }, { 297, "" }, { 299, "" }, { 570, "" }, { -1, "" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name, KeyToString(row.code)) << row.code;
    // Lookup is exact, including letter case, and anything unknown gives 0, the value that stands
    // for no key.
    for (const char* unknown : { "Space", "LEFT CTRL", "%", "", "joystick 12 button 0" })
        EXPECT_EQ(0, StringToKey(unknown)) << unknown;
}

// Pins the order as well as the content of the default list. Six names occur twice, first for keys
// and then for the joystick, and other tests address both entries by index.
TEST_F(InputManagerTest, DefaultAxes)
{
    const std::vector<InputAxis>& axes = input->GetAxes();
    ASSERT_EQ(15u, axes.size());
    const char* const names[] = { "Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump", "Mouse X", "Mouse Y", "Mouse ScrollWheel",
                                  "Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump" };
    for (size_t i = 0; i < axes.size(); ++i)
        EXPECT_EQ(names[i], axes[i].m_Name) << i;
    EXPECT_EQ(StringToKey("d"), axes[0].m_AltPositiveKey);
    EXPECT_EQ(StringToKey("mouse 1"), axes[3].m_AltPositiveKey);
    EXPECT_EQ(0, axes[5].m_AltPositiveKey);
    // Selects the third component of the mouse delta, the one the scroll wheel arrives in.
    EXPECT_EQ(2, axes[8].axis);
    EXPECT_FLOAT_EQ(0.19f, axes[10].dead);
    EXPECT_TRUE(axes[10].invert);
    EXPECT_FALSE(axes[9].invert);
    // Code 333 is "joystick button 3", counted from button 0 at 330.
    EXPECT_EQ(333, axes[14].m_PositiveKey);
    EXPECT_FLOAT_EQ(1000.0f, axes[14].gravity);
}

// One frame of the keyboard "Horizontal" axis.
struct KeyFrame
{
    bool right;
    bool left;
    // Smoothed value expected after this frame's Update.
    float value;
    // Right minus left with no smoothing, so it is 0 when both keys are held.
    float raw;
};

// Calls Update directly with a step of 0.1, so neither the clock nor a TimeManager takes part. The
// default sensitivity and gravity of 3 then move the value by 0.3 a frame.
TEST_F(InputManagerTest, KeyAxisSequences)
{
    const int right = StringToKey("right");
    const int left = StringToKey("left");
    struct Sequence { const char* what; std::vector<KeyFrame> frames; };
    // In the first sequence 0.9 + 0.3 is cut to 1, and on the way down 0.1 - 0.3 stops at 0
    // instead of going negative. In the third, pressing left at 0.6 spends one frame on 0 before
    // -0.3 follows; going back to right from -0.3 costs a frame at 0 in the same way.
    const Sequence sequences[] = {
        { "sensitivity up to the clamp, then gravity down without overshoot",
          { { true, false, 0.3f, 1 }, { true, false, 0.6f, 1 }, { true, false, 0.9f, 1 }, { true, false, 1.0f, 1 },
            { false, false, 0.7f, 0 }, { false, false, 0.4f, 0 }, { false, false, 0.1f, 0 }, { false, false, 0.0f, 0 } } },
        { "both keys keep the value and report raw 0",
          { { true, false, 0.3f, 1 }, { true, true, 0.3f, 0 }, { true, true, 0.3f, 0 }, { false, false, 0.0f, 0 } } },
        { "snap on reversal sets 0 in that frame",
          { { true, false, 0.3f, 1 }, { true, false, 0.6f, 1 }, { false, true, 0.0f, -1 }, { false, true, -0.3f, -1 },
            { true, false, 0.0f, 1 } } },
    };
    for (const Sequence& sequence : sequences)
    {
        InputAxis& axis = Axis(0);
        // The sequences share one axis object, so the value left by the previous one must be
        // wiped.
        axis.m_Value = axis.m_RawValue = 0;
        int frame = 0;
        for (const KeyFrame& keys : sequence.frames)
        {
            input->SetKeyState(right, keys.right);
            input->SetKeyState(left, keys.left);
            axis.Update(*input, 0.1f);
            // Repeated steps of 0.3 gather float rounding, hence the tolerance; the raw value is a
            // whole number and is compared exactly.
            EXPECT_NEAR(keys.value, axis.m_Value, 1e-5) << sequence.what << ", frame " << frame;
            EXPECT_EQ(keys.raw, axis.m_RawValue) << sequence.what << ", frame " << frame;
            // Ends the frame after the axis has read the keys. Without it a press would still
            // belong to the current frame and count as held even after its release.
            input->NextFrame();
            ++frame;
        }
        // The last sequence ends with right held, so both keys are let go before another could
        // start.
        input->SetKeyState(right, false);
        input->SetKeyState(left, false);
    }
}

// The part of the position beyond the dead zone is stretched back over the full range. With a dead
// zone of 0.19, 0.595 gives (0.595 - 0.19) / (1 - 0.19) = 0.5. The result is clamped to -1..1,
// while the raw value keeps the position as set, even at 3.0.
TEST_F(InputManagerTest, JoystickDeadZoneAndInvert)
{
    struct Row { float position; float sensitivity; float expected; };
    const Row rows[] = {
        { 0.5f, 2.0f, 1.0f },      // exactly 1 / sensitivity
        { 0.1f, 1.0f, 0.0f },      // inside the dead zone
        { 0.595f, 1.0f, 0.5f },
        { -0.595f, 1.0f, -0.5f },
        { 3.0f, 1.0f, 1.0f },
        { -3.0f, 1.0f, -1.0f },
    };
    for (const Row& row : rows)
    {
        Axis(9).sensitivity = row.sensitivity;
        input->SetJoystickPosition(4, 0, row.position);
        // Joystick 2 is set later and has the lower index, so neither the order of calls nor the
        // index decides which stick wins.
        input->SetJoystickPosition(2, 0, row.position * 0.5f);   // smaller magnitude: not the combined value
        input->ProcessInput();
        EXPECT_NEAR(row.expected, Axis(9).m_Value, 1e-5) << row.position;
        EXPECT_FLOAT_EQ(row.position, Axis(9).m_RawValue);
    }

    input->SetJoystickPosition(4, 1, 0.595f);
    // Two frames with an unchanged position show that the sign flip starts from the stored
    // position each time. Flipping a kept value would give +0.5 in the second frame.
    for (int frame = 0; frame < 2; ++frame)
    {
        input->ProcessInput();
        EXPECT_NEAR(-0.5f, Axis(10).m_Value, 1e-5) << "inverted Vertical, frame " << frame;
        EXPECT_FLOAT_EQ(-0.595f, Axis(10).m_RawValue);
    }
    // A joystick or axis index outside the table reads as 0, on the negative side too.
    EXPECT_EQ(0.0f, input->GetJoystickPosition(12, 0));
    EXPECT_EQ(0.0f, input->GetJoystickPosition(0, 20));
    EXPECT_EQ(0.0f, input->GetJoystickPosition(-1, 0));
}

// Writes m_Value directly and leaves out ProcessInput, which would compute the values anew. The
// winner keeps its sign: -0.6 beats 0.3. On a tie of 0.5 and -0.5 the earlier axis in the list is
// returned.
TEST_F(InputManagerTest, GetAxisTakesTheLargestMagnitudeAndTheFirstOnTies)
{
    struct Row { float keyboard; float joystick; float expected; };
    for (const Row& row : { Row{ 0.3f, -0.6f, -0.6f }, Row{ 0.5f, -0.5f, 0.5f }, Row{ 0.0f, 0.0f, 0.0f } })
    {
        Axis(0).m_Value = row.keyboard;
        Axis(9).m_Value = row.joystick;
        EXPECT_EQ(row.expected, input->GetAxis("Horizontal"));
    }
    EXPECT_EQ(0.0f, input->GetAxis("horizontal")) << "names are exact";
    EXPECT_EQ(0.0f, input->GetAxis("Nothing"));
}

TEST_F(InputManagerTest, ProcessInputUsesTheFrameDeltaAndTheMouseDelta)
{
    // ProcessInput takes its step from this manager, so it has to be installed and updated first.
    TimeManager* time = InstallManager<TimeManager>(ManagerContext_TimeManager);
    // The last step differs from the earlier ones, so a stale delta would show: 3 * 0.25 is 0.75,
    // whereas 0.1 would give 0.3.
    for (double real : { 0.1, 0.1, 0.25 })
    {
        TestClock().Advance(real);
        time->Update();
    }
    input->SetKeyState(StringToKey("w"), true);
    // Mouse axes scale the delta by 0.1 and do not multiply by the frame time: 5 becomes 0.5, not
    // 0.125. The raw value stays at 5.
    input->SetMouseDelta(Vector3f(5, -2, 1));
    input->ProcessInput();
    EXPECT_NEAR(0.75f, input->GetAxis("Vertical"), 1e-5) << "sensitivity 3 over 0.25 s";
    EXPECT_FLOAT_EQ(0.5f, input->GetAxis("Mouse X"));
    EXPECT_FLOAT_EQ(-0.2f, input->GetAxis("Mouse Y"));
    EXPECT_FLOAT_EQ(0.1f, input->GetAxis("Mouse ScrollWheel"));
    EXPECT_FLOAT_EQ(5.0f, Axis(6).m_RawValue);
    input->NextFrame();
    input->ProcessInput();
    EXPECT_EQ(0.0f, input->GetAxis("Mouse X")) << "the mouse delta is per frame";
}

// A press and release between two frames must not be lost: the button counts as held, pressed and
// released until NextFrame clears all three.
TEST_F(InputManagerTest, AButtonPressedAndReleasedWithinOneFrame)
{
    input->SetKeyState(kMouseButtonKeyBase, true);
    input->SetKeyState(kMouseButtonKeyBase, false);
    EXPECT_TRUE(input->GetMouseButton(0));
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    input->ProcessInput();
    EXPECT_EQ(1.0f, Axis(2).m_RawValue) << "Fire1 sees the button held for the frame";
    input->NextFrame();
    EXPECT_FALSE(input->GetMouseButton(0));
    EXPECT_FALSE(input->GetMouseButtonDown(0));
    EXPECT_FALSE(input->GetMouseButtonUp(0));

    // Repeated presses of a held key give one down edge; a release of a key not held none.
    input->SetKeyState(32, true);
    // Ends the frame of the first press, so a down edge seen below could come only from the
    // repeated one.
    input->NextFrame();
    input->SetKeyState(32, true);
    EXPECT_FALSE(input->GetKeyDown(32));
    EXPECT_TRUE(input->GetKey(32));
    input->SetKeyState(33, false);
    EXPECT_FALSE(input->GetKeyUp(33));
    // kKeyCodeCount is one past the last valid code, which tests the bound in both the setter and
    // the getter.
    input->SetKeyState(kKeyCodeCount, true);
    EXPECT_FALSE(input->GetKey(kKeyCodeCount)) << "codes outside the table are ignored";

    input->SetMousePosition(Vector2f(10, 20));
    input->SetJoystickPosition(3, 5, 0.7f);
    input->GetInputString() = "typed";
    // Drops held keys and joystick positions, but the mouse position and the typed text survive.
    // The text goes with the next NextFrame.
    input->CheckConsistency();
    EXPECT_FALSE(input->GetKey(32)) << "all input state is cleared";
    EXPECT_EQ(0.0f, input->GetJoystickPosition(3, 5));
    EXPECT_EQ(Vector2f(10, 20), input->GetMousePosition());
    EXPECT_EQ("typed", input->GetInputString());
    input->NextFrame();
    EXPECT_EQ("", input->GetInputString());
}

// Keys travel as names, so a code comes back only if it has one: 397 returns through "joystick 3
// button 7", while 299 turns into 0.
TEST_F(InputManagerTest, AxesRoundTripWithKeysStoredByName)
{
    input->GetAxes()[0].m_AltNegativeKey = 397;
    input->GetAxes()[1].m_PositiveKey = 299;   // a code without a name is stored as an empty name
    input->GetAxes()[2].descriptiveName = "Shoot";
    dynamic_array<uint8_t> bytes = WriteToBytes(*input);
    // Uses another manager's slot so that the source manager stays in its own; TearDown empties
    // both.
    InputManager* loaded = InstallManager<InputManager>(ManagerContext_AnimationManager);
    // A new manager already holds the default axes. Clearing them makes sure that what is compared
    // came from the bytes.
    loaded->GetAxes().clear();
    ReadFromBytes(*loaded, bytes);
    ASSERT_EQ(15u, loaded->GetAxes().size());
    // m_PositiveKey is left out because it differs for axis 1; that case is checked after the
    // loop.
    for (size_t i = 0; i < 15; ++i)
    {
        const InputAxis& a = input->GetAxes()[i];
        const InputAxis& b = loaded->GetAxes()[i];
        EXPECT_EQ(a.m_Name, b.m_Name);
        EXPECT_EQ(a.m_NegativeKey, b.m_NegativeKey) << i;
        EXPECT_EQ(a.m_AltPositiveKey, b.m_AltPositiveKey) << i;
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.axis, b.axis);
        EXPECT_EQ(a.gravity, b.gravity);
        EXPECT_EQ(a.dead, b.dead);
        EXPECT_EQ(a.invert, b.invert);
        EXPECT_EQ(a.snap, b.snap);
    }
    EXPECT_EQ(397, loaded->GetAxes()[0].m_AltNegativeKey);
    EXPECT_EQ(0, loaded->GetAxes()[1].m_PositiveKey);
    EXPECT_EQ("Shoot", loaded->GetAxes()[2].descriptiveName);

    // The count stays at 15, so the defaults replace the list rather than being appended to it.
    loaded->ResetToDefaults();
    EXPECT_EQ(15u, loaded->GetAxes().size());
}

// Builds one axis by hand, because writing a manager would produce only the exact key names.
TEST_F(InputManagerTest, ButtonNamesInOtherLetterCaseReadAsNoKey)
{
    dynamic_array<uint8_t> bytes;
    AppendInt(bytes, 1);
    // Field order matters: the axis name, two descriptive names, then negative, positive,
    // alternative negative and alternative positive button. "Left Ctrl" is therefore the positive
    // button and "mouse 0" the alternative one.
    for (const char* text : { "Fire1", "", "", "", "Left Ctrl", "", "mouse 0" })
        AppendString(bytes, text);
    AppendFloat(bytes, 1000);
    AppendFloat(bytes, 0.001f);
    AppendFloat(bytes, 1000);
    AppendByte(bytes, 0);
    AppendByte(bytes, 0);
    // The two bools take 2 bytes, so 2 bytes of padding must follow before the next int.
    AppendAlign(bytes);
    AppendInt(bytes, 0);
    AppendInt(bytes, 0);
    AppendInt(bytes, 0);
    ReadFromBytes(*input, bytes);
    ASSERT_EQ(1u, input->GetAxes().size());
    EXPECT_EQ(0, Axis(0).m_PositiveKey);
    EXPECT_EQ(kMouseButtonKeyBase, Axis(0).m_AltPositiveKey);
    // Presses the real key under its exact name. The alternative button stays up, so nothing else
    // can move the axis.
    input->SetKeyState(StringToKey("left ctrl"), true);
    input->ProcessInput();
    EXPECT_EQ(0.0f, input->GetAxis("Fire1")) << "the axis never fires from that key";
}

TEST_F(InputManagerTest, TypeTree)
{
    input->GetAxes().resize(1);
    // Pins the field order, sizes and flags that stored data depends on. A size of -1 marks a node
    // of variable length, here anything that holds a string or an array. The fields of InputAxis
    // come in the order in which the hand-built bytes above are laid out.
    EXPECT_EQ("InputManager Base -1 0x8000\n"
              "  vector m_Axes -1 0x8800\n"
              "    Array Array -1 0x8800\n"
              "      SInt32 size 4 0x800\n"
              "      InputAxis data -1 0x8800 v3\n"
              "        string m_Name -1 0xc800\n"
              "          Array Array -1 0x4801\n"
              "            SInt32 size 4 0x801\n"
              "            char data 1 0x801\n"
              "        string descriptiveName -1 0xc800\n"
              "          Array Array -1 0x4801\n"
              "            SInt32 size 4 0x801\n"
              "            char data 1 0x801\n"
              "        string descriptiveNegativeName -1 0xc800\n"
              "          Array Array -1 0x4801\n"
              "            SInt32 size 4 0x801\n"
              "            char data 1 0x801\n"
              "        string negativeButton -1 0xc800\n"
              "          Array Array -1 0x4801\n"
              "            SInt32 size 4 0x801\n"
              "            char data 1 0x801\n"
              "        string positiveButton -1 0xc800\n"
              "          Array Array -1 0x4801\n"
              "            SInt32 size 4 0x801\n"
              "            char data 1 0x801\n"
              "        string altNegativeButton -1 0xc800\n"
              "          Array Array -1 0x4801\n"
              "            SInt32 size 4 0x801\n"
              "            char data 1 0x801\n"
              "        string altPositiveButton -1 0xc800\n"
              "          Array Array -1 0x4801\n"
              "            SInt32 size 4 0x801\n"
              "            char data 1 0x801\n"
              "        float gravity 4 0x800\n"
              "        float dead 4 0x800\n"
              "        float sensitivity 4 0x800\n"
              "        bool snap 1 0x800\n"
              "        bool invert 1 0x4800\n"
              "        int type 4 0x800\n"
              "        int axis 4 0x800\n"
              "        int joyNum 4 0x800\n",
              DumpTypeTree(*input));
}
}
