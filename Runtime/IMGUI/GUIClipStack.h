#pragma once
// The nested clip areas of one OnGUI pass (scroll views, windows, groups): conversion between
// local (clipped) and absolute GUI space, the GUI matrix that scripts set, the current event's
// mouse values in local space, and on repaint the projection and clip rectangle that cut drawing
// at the top area's edges. Main thread only.

#include <vector>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"

class Event;

struct GUIClipEntry
{
    Rectf physicalRect;          // absolute GUI space, already cut to the parent
    Rectf pushedRect;            // as given to Push
    Vector2f scrollOffset;       // corrected by what the parent cut away at the left and top
    Vector2f globalScrollOffset; // the parent's plus this entry's
    Vector2f renderOffset;
};

class GUIClipStack
{
public:
    GUIClipStack();

    // Around every OnGUI call and the windows' drawing: the root entry, identity matrix.
    void BeginOnGUI(Event& event);
    // Removes the root (reporting unbalanced pushes) and restores the event's absolute mouse.
    void EndOnGUI(Event& event);
    void Push(Event& event, const Rectf& rect, const Vector2f& scrollOffset, const Vector2f& renderOffset,
              bool resetOffset);
    void Pop(Event& event);
    // Empties the stack (OnGUI threw).
    void Clear() { m_Entries.clear(); }

    Vector2f ClipPoint(const Vector2f& absolute) const;
    Vector2f UnclipPoint(const Vector2f& local) const;
    Rectf UnclipRect(const Rectf& local) const;

    // Refused (logged) for a singular matrix.
    void SetMatrix(Event& event, const Matrix4x4f& matrix);
    const Matrix4x4f& GetMatrix() const { return m_Matrix; }

    const std::vector<GUIClipEntry>& GetEntries() const { return m_Entries; }
    const Rectf& GetVisibleRect() const { return m_VisibleRect; }
    bool IsMouseInsideClip() const { return m_MouseInsideClip; }
    // The event's mouse position in screen space, as it was at BeginOnGUI.
    const Vector2f& GetAbsoluteMousePosition() const { return m_AbsoluteMousePosition; }

    // The matrix applied to a point (z 0, with the perspective divide); (0, 0) for w near 0.
    static Vector2f Transform(const Matrix4x4f& m, const Vector2f& p);

private:
    void Apply(Event& event);
    void UpdateMouse(Event& event);
    void LoadRepaintProjection(const GUIClipEntry& top);

    std::vector<GUIClipEntry> m_Entries;
    Matrix4x4f m_Matrix;
    Matrix4x4f m_InverseMatrix;
    Vector2f m_AbsoluteMousePosition;
    Vector2f m_AbsoluteLastMousePosition;
    Rectf m_VisibleRect;
    bool m_MouseInsideClip = false;
};
