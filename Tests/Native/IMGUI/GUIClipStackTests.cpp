// The GUI clip stack: pushing and cutting areas, local and absolute points, the balance errors,
// the GUI matrix and the event's mouse values.
#include <gtest/gtest.h>

#include "Runtime/IMGUI/Event.h"
#include "Runtime/IMGUI/GUIClipStack.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Each test gets its own event and stack, with one layout pass already begun: the mouse at (15,
// 20), a delta of (3, 4) and only the root entry on the stack.
class GUIClipStackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        event.type = kEventLayout;
        event.mousePosition = Vector2f(15, 20);
        event.delta = Vector2f(3, 4);
        stack.BeginOnGUI(event);
    }
    void Push(const Rectf& rect, const Vector2f& scroll = Vector2f(0, 0))
    {
        stack.Push(event, rect, scroll, Vector2f(0, 0), false);
    }
    // Calls back() on the entries, so the stack must not be empty; the root entry is enough.
    const GUIClipEntry& Top() const { return stack.GetEntries().back(); }

    Event event;
    GUIClipStack stack;
};

// Compares each component with gtest's float tolerance, so small rounding in the clip arithmetic
// does not fail a test.
void ExpectRect(const Rectf& expected, const Rectf& actual)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x);
    EXPECT_FLOAT_EQ(expected.y, actual.y);
    EXPECT_FLOAT_EQ(expected.width, actual.width);
    EXPECT_FLOAT_EQ(expected.height, actual.height);
}

TEST_F(GUIClipStackTest, PushedAreasAreLocalSpace)
{
    // With nothing pushed the root area shows: it runs from -10000 to 30000 on both axes.
    ExpectRect(Rectf(-10000, -10000, 40000, 40000), stack.GetVisibleRect());
    Push(Rectf(10, 10, 100, 50));
    ExpectRect(Rectf(10, 10, 100, 50), Top().physicalRect);
    EXPECT_FLOAT_EQ(0, Top().scrollOffset.x);
    EXPECT_FLOAT_EQ(0, Top().globalScrollOffset.y);
    // Local is global less the area's origin: 15 - 10 = 5 and 20 - 10 = 10.
    const Vector2f local = stack.ClipPoint(Vector2f(15, 20));
    EXPECT_FLOAT_EQ(5, local.x);
    EXPECT_FLOAT_EQ(10, local.y);
    // The event's mouse follows into local space, and the delta stays the same motion.
    EXPECT_FLOAT_EQ(5, event.mousePosition.x);
    EXPECT_FLOAT_EQ(3, event.delta.x);
    EXPECT_TRUE(stack.IsMouseInsideClip());
    const Vector2f back = stack.UnclipPoint(local);
    EXPECT_FLOAT_EQ(15, back.x);
    EXPECT_FLOAT_EQ(20, back.y);
    // Only the position moves back by (10, 10); the size stays 3 by 4.
    ExpectRect(Rectf(11, 12, 3, 4), stack.UnclipRect(Rectf(1, 2, 3, 4)));
    ExpectRect(Rectf(0, 0, 100, 50), stack.GetVisibleRect());

    // A child starting 5 left of its parent is cut there and keeps its content in place.
    Push(Rectf(-5, 0, 20, 10));
    // The child would start at 10 - 5 = 5 globally; cut at 10, it loses 5 of its 20 units of
    // width.
    ExpectRect(Rectf(10, 10, 15, 10), Top().physicalRect);
    // The 5 units cut away are kept as a scroll offset, which is why the visible rectangle starts
    // at local x 5 and not 0.
    EXPECT_FLOAT_EQ(-5, Top().scrollOffset.x);
    ExpectRect(Rectf(5, 0, 15, 10), stack.GetVisibleRect());
    // 10 local, less the 5 scrolled away, plus the area's 10 gives 15.
    EXPECT_FLOAT_EQ(15, stack.UnclipPoint(Vector2f(10, 0)).x);
    stack.Pop(event);

    // Wider than the parent: cut at its right edge; entirely outside: no size.
    Push(Rectf(50, 0, 100, 10));
    // The child spans 60 to 160 globally and the parent ends at 110, which leaves 50.
    EXPECT_FLOAT_EQ(50, Top().physicalRect.width);
    stack.Pop(event);
    Push(Rectf(200, 0, 10, 10));
    // It would start at 210, past the parent's edge at 110; the width stops at 0 and does not go
    // negative.
    EXPECT_FLOAT_EQ(0, Top().physicalRect.width);
    EXPECT_FALSE(stack.IsMouseInsideClip());
    stack.Pop(event);
    stack.Pop(event);
    stack.EndOnGUI(event);
    // With every area closed the event holds its global mouse position and delta again.
    EXPECT_FLOAT_EQ(15, event.mousePosition.x);
    EXPECT_FLOAT_EQ(4, event.delta.y);
}

TEST_F(GUIClipStackTest, UnbalancedUseIsReported)
{
    LogCapture log;
    // Only the root entry is there, and Pop refuses to take it.
    stack.Pop(event);
    EXPECT_TRUE(log.Contains("Invalid GUIClip stack popping"));
    EXPECT_EQ(1u, stack.GetEntries().size());

    Push(Rectf(0, 0, 10, 10));
    // Two entries are open here, the root and the pushed one, where EndOnGUI expects one.
    stack.EndOnGUI(event);
    EXPECT_TRUE(log.Contains("GUI Error: You are pushing more GUIClips than you are popping. Make sure they are balanced)"));
    EXPECT_EQ(1u, stack.GetEntries().size()); // the top is still removed
    // Emptying the stack takes the root away too, so both EndOnGUI and the Push after it find
    // nothing to work on.
    stack.Clear();
    stack.EndOnGUI(event);
    EXPECT_TRUE(log.Contains("GUI Error: You are popping more GUIClips than you are pushing. Make sure they are balanced)"));
    Push(Rectf(0, 0, 10, 10));
    EXPECT_TRUE(log.Contains("GUIClip pushing empty stack not allowed."));

    // Passes of ignored and used events may end early without a word.
    log.Clear();
    // The type is set before the pass begins; the Push below is then left open on purpose, and
    // nothing may be logged.
    event.type = kEventUsed;
    stack.BeginOnGUI(event);
    Push(Rectf(0, 0, 10, 10));
    stack.EndOnGUI(event);
    EXPECT_EQ(0u, log.Count());
}

TEST_F(GUIClipStackTest, TheGUIMatrix)
{
    Matrix4x4f scale;
    scale.MakeScale(Vector3f(2, 2, 1));
    stack.SetMatrix(event, scale);
    // The matrix maps local to global, so a global 15 becomes 15 / 2 = 7.5; the event's mouse is
    // converted along with it.
    EXPECT_FLOAT_EQ(7.5f, stack.ClipPoint(Vector2f(15, 20)).x);
    EXPECT_FLOAT_EQ(7.5f, event.mousePosition.x);

    LogCapture log;
    Matrix4x4f singular;
    // A zero scale on Z makes the determinant 0, so there is no inverse. The earlier matrix must
    // stay in force, with its 2 at (0, 0).
    singular.MakeScale(Vector3f(1, 1, 0));
    stack.SetMatrix(event, singular);
    EXPECT_TRUE(log.Contains("Ignoring invalid matrix assinged to GUI.matrix - the matrix needs to be invertible. Did you scale by 0 on Z-axis?"));
    EXPECT_FLOAT_EQ(2, stack.GetMatrix().Get(0, 0));
}

TEST_F(GUIClipStackTest, ScrollWheelKeepsItsDelta)
{
    event.type = kEventScrollWheel;
    // A wheel's delta is an amount to scroll, not a motion between two points, so neither the
    // area's offset nor its scroll of -20 may alter the 3.
    event.delta = Vector2f(0, 3);
    stack.BeginOnGUI(event);
    Push(Rectf(10, 10, 100, 50), Vector2f(0, -20));
    stack.Pop(event);
    EXPECT_FLOAT_EQ(3, event.delta.y);
    stack.EndOnGUI(event);
    EXPECT_FLOAT_EQ(3, event.delta.y);
}
}
