// The window set's ordering, focus and rectangles as scripts change them.
#include <gtest/gtest.h>

#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUIWindows.h"

namespace
{
class GUIWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override { state.m_Windows = &windows; }
    void TearDown() override { state.m_Windows = nullptr; }

    GUIWindow& Add(int id, int depth)
    {
        windows.m_Windows.emplace_back(new GUIWindow());
        GUIWindow& window = *windows.m_Windows.back();
        window.id = id;
        window.depth = depth;
        return window;
    }
    std::vector<int> Order() const
    {
        std::vector<int> ids;
        for (const auto& window : windows.m_Windows)
            ids.push_back(window->id);
        return ids;
    }

    GUIGlobalState state;
    GUIWindowState windows;
};

TEST_F(GUIWindowsTest, BringingToFrontAndBackReordersAtTheNextSort)
{
    Add(1, 0);
    GUIWindows::BringWindowToFront(state, 1);
    EXPECT_EQ(windows.m_Windows[0]->depth, -1);
    windows.SortWindows();
    EXPECT_EQ(windows.m_Windows[0]->depth, 0);

    Add(2, 1);
    Add(3, 2);
    GUIWindows::BringWindowToFront(state, 3);
    GUIWindows::BringWindowToBack(state, 1);
    GUIWindows::BringWindowToFront(state, 99);
    ASSERT_TRUE(windows.m_Changed);
    windows.SortWindows();
    EXPECT_EQ(Order(), (std::vector<int>{ 3, 2, 1 }));
    EXPECT_EQ(windows.m_Windows[2]->depth, 2);
}

TEST_F(GUIWindowsTest, AModalWindowKeepsItsPlaceAndTheFocus)
{
    Add(1, 0);
    windows.m_ModalWindow.reset(new GUIWindow());
    windows.m_ModalWindow->id = 7;
    GUIWindows::BringWindowToBack(state, 7);
    EXPECT_FALSE(windows.m_Changed);

    GUIWindows::FocusWindow(state, 1);
    EXPECT_EQ(GetFocusedWindow(&windows), nullptr);
    GUIWindows::FocusWindow(state, 7);
    EXPECT_EQ(GetFocusedWindow(&windows), windows.m_ModalWindow.get());
    windows.m_ModalWindow.reset();
    GUIWindows::FocusWindow(state, 1);
    EXPECT_EQ(GetFocusedWindow(&windows), windows.m_Windows[0].get());
    GUIWindows::FocusWindow(state, -1);
    EXPECT_EQ(GetFocusedWindow(&windows), nullptr);
}

TEST_F(GUIWindowsTest, MovingAWindowMarksItOnlyWhenTheRectangleChanges)
{
    GUIWindow& window = Add(4, 0);
    window.rect = Rectf(0, 0, 50, 50);
    GUIWindows::MoveWindow(state, 4, Rectf(0, 0, 50, 50));
    EXPECT_FALSE(window.moved);
    GUIWindows::MoveWindow(state, 4, Rectf(10, 20, 50, 50));
    EXPECT_TRUE(window.moved);
    EXPECT_EQ(GUIWindows::GetWindowRect(state, 4), Rectf(10, 20, 50, 50));
    EXPECT_EQ(GUIWindows::GetWindowRect(state, 5), Rectf(0, 0, 0, 0));
    state.m_Windows = nullptr;
    EXPECT_EQ(GUIWindows::GetWindowRect(state, 4), Rectf(0, 0, 0, 0));
}
TEST_F(GUIWindowsTest, FocusingANamedControlFocusesItsWindow)
{
    Add(2, 0);
    state.AddNamedControl("field", 5, 2);
    state.FocusControl("field");
    EXPECT_EQ(state.m_KeyboardControl, 5);
    EXPECT_EQ(windows.m_FocusedWindow, 2);
    state.FocusControl("missing");
    EXPECT_EQ(state.m_KeyboardControl, 0);
    EXPECT_EQ(windows.m_FocusedWindow, -1);
}
} // namespace
