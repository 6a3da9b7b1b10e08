/*
 * Tracks nested clip areas during an OnGUI pass and rewrites the event's mouse values to suit the
 * innermost one. BeginOnGUI must come first: it saves the absolute mouse and pushes the root entry
 * that Push and Pop build on. An accepted push, pop or matrix change then goes through Apply,
 * which recomputes the local mouse and visible rectangle from the saved values and, on repaint,
 * loads the projection. EndOnGUI removes the root and gives the event its absolute mouse back.
 */
#include "Runtime/IMGUI/GUIClipStack.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/IMGUI/Event.h"
#include "Runtime/IMGUI/GUIDrawingResources.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Local and absolute space coincide at the root.
const GUIClipEntry kRootEntry = {Rectf(-10000, -10000, 40000, 40000), Rectf(-10000, -10000, 40000, 40000),
                                 Vector2f(10000, 10000), Vector2f(0, 0), Vector2f(0, 0)};

Vector2f Sum(const Vector2f& a, const Vector2f& b) { return Vector2f(a.x + b.x, a.y + b.y); }
Vector2f Difference(const Vector2f& a, const Vector2f& b) { return Vector2f(a.x - b.x, a.y - b.y); }
} // namespace

GUIClipStack::GUIClipStack() : m_AbsoluteMousePosition(0, 0), m_AbsoluteLastMousePosition(0, 0) {}

// The matrix is stored by columns, so e[12] and e[13] hold the translation and e[3], e[7] and
// e[15] give w; the z column is left out because z is 0.
Vector2f GUIClipStack::Transform(const Matrix4x4f& m, const Vector2f& p)
{
    const float* e = m.GetPtr();
    const float w = e[3] * p.x + e[7] * p.y + e[15];
    if (std::fabs(w) <= 1e-7f)
        return Vector2f(0.0f, 0.0f);
    return Vector2f((e[0] * p.x + e[4] * p.y + e[12]) / w, (e[1] * p.x + e[5] * p.y + e[13]) / w);
}

// The GUI matrix is undone first, then the top entry's corner and scroll are subtracted. With an
// identity matrix, a corner at 100 and a scroll of -30, absolute x 120 becomes 120 - 100 + 30 =
// 50.
Vector2f GUIClipStack::ClipPoint(const Vector2f& absolute) const
{
    if (m_Entries.empty())
        return Vector2f(0.0f, 0.0f);
    const GUIClipEntry& top = m_Entries.back();
    const Vector2f p = Transform(m_InverseMatrix, absolute);
    return Vector2f(p.x - top.physicalRect.x - top.scrollOffset.x, p.y - top.physicalRect.y - top.scrollOffset.y);
}

Vector2f GUIClipStack::UnclipPoint(const Vector2f& local) const
{
    if (m_Entries.empty())
        return Vector2f(0.0f, 0.0f);
    const GUIClipEntry& top = m_Entries.back();
    const Vector2f p = Transform(m_Matrix, local);
    return Vector2f(p.x + top.physicalRect.x + top.scrollOffset.x, p.y + top.physicalRect.y + top.scrollOffset.y);
}

// Only the offset is applied, not the GUI matrix; width and height pass through unchanged.
Rectf GUIClipStack::UnclipRect(const Rectf& r) const
{
    if (m_Entries.empty())
        return Rectf();
    const GUIClipEntry& top = m_Entries.back();
    return Rectf(r.x + top.scrollOffset.x + top.physicalRect.x, r.y + top.scrollOffset.y + top.physicalRect.y,
                 r.width, r.height);
}

void GUIClipStack::BeginOnGUI(Event& event)
{
    // The absolute values must be saved before Apply, which overwrites the event's mouse position
    // with the local one.
    m_AbsoluteMousePosition = event.mousePosition;
    m_AbsoluteLastMousePosition = Difference(event.mousePosition, event.delta);
    m_Matrix.MakeIdentity();
    m_InverseMatrix.MakeIdentity();
    m_Entries.clear();
    // The root's scroll of 10000 cancels its corner at -10000, so a rectangle pushed on it keeps
    // its own coordinates.
    m_Entries.push_back(kRootEntry);
    Apply(event);
}

void GUIClipStack::EndOnGUI(Event& event)
{
    if (m_Entries.size() != 1 && event.type != kEventIgnore && event.type != kEventUsed)
    {
        ERROR_RETURN_VOID_IF(m_Entries.empty(), "GUI Error: You are popping more GUIClips than you are pushing. Make sure they are balanced)");
        LogErrorString("GUI Error: You are pushing more GUIClips than you are popping. Make sure they are balanced)");
    }
    if (!m_Entries.empty())
        m_Entries.pop_back();
    event.mousePosition = m_AbsoluteMousePosition;
    event.delta = Difference(m_AbsoluteMousePosition, m_AbsoluteLastMousePosition);
}

void GUIClipStack::Push(Event& event, const Rectf& rect, const Vector2f& scrollOffset, const Vector2f& renderOffset,
                        bool resetOffset)
{
    ERROR_RETURN_VOID_IF(m_Entries.empty(), "GUIClip pushing empty stack not allowed.");
    // These references point into the vector, so they must not be used after the push_back below,
    // which may move the entries.
    const GUIClipEntry& parent = m_Entries.back();
    const Rectf& p = parent.physicalRect;
    float x = rect.x + p.x + parent.scrollOffset.x;
    float y = rect.y + p.y + parent.scrollOffset.y;
    float xMax = rect.x + rect.width + p.x + parent.scrollOffset.x;
    float yMax = rect.y + rect.height + p.y + parent.scrollOffset.y;
    Vector2f scroll = scrollOffset;
    // What the parent cuts away at the left and top moves into the scroll, so content stays put.
    if (x < p.x)
    {
        // With a parent at x 100 and no scroll, a rectangle at -30 and 80 wide spans 70 to 150; x
        // becomes 100, the scroll -30 and the remaining width 50.
        scroll.x += x - p.x;
        x = p.x;
    }
    if (y < p.y)
    {
        scroll.y += y - p.y;
        y = p.y;
    }
    xMax = std::min(xMax, p.x + p.width);
    yMax = std::min(yMax, p.y + p.height);

    GUIClipEntry entry;
    // An area wholly outside its parent gets a width or height of 0, not a negative one.
    entry.physicalRect = Rectf(x, y, std::max(x, xMax) - x, std::max(y, yMax) - y);
    entry.pushedRect = rect;
    entry.scrollOffset = scroll;
    entry.globalScrollOffset = Sum(parent.globalScrollOffset, scroll);
    entry.renderOffset = resetOffset ? Vector2f(x + scroll.x + renderOffset.x, y + scroll.y + renderOffset.y)
                                     : Sum(parent.renderOffset, renderOffset);
    m_Entries.push_back(entry);
    Apply(event);
}

void GUIClipStack::Pop(Event& event)
{
    ERROR_RETURN_VOID_IF(m_Entries.size() < 2, "Invalid GUIClip stack popping");
    m_Entries.pop_back();
    Apply(event);
}

void GUIClipStack::SetMatrix(Event& event, const Matrix4x4f& matrix)
{
    // Inverting into a local leaves both stored matrices untouched when the inversion fails, so
    // they remain a matching pair.
    Matrix4x4f inverse;
    ERROR_RETURN_VOID_IF(!InvertMatrixGeneral(matrix, inverse),
                         "Ignoring invalid matrix assinged to GUI.matrix - the matrix needs to be invertible. Did you scale by 0 on Z-axis?");
    m_Matrix = matrix;
    m_InverseMatrix = inverse;
    if (!m_Entries.empty())
        Apply(event);
}

void GUIClipStack::UpdateMouse(Event& event)
{
    const GUIClipEntry& top = m_Entries.back();
    event.mousePosition = ClipPoint(m_AbsoluteMousePosition);
    const Vector2f q = Transform(m_InverseMatrix, m_AbsoluteMousePosition);
    const Rectf& r = top.physicalRect;
    // Right and bottom edges are excluded, so a point on the border of two adjoining areas is
    // inside just one.
    m_MouseInsideClip = r.x <= q.x && q.x < r.x + r.width && r.y <= q.y && q.y < r.y + r.height;
    // A scroll event keeps its delta; for other types it becomes the difference of two local
    // points.
    if (event.type != kEventScrollWheel)
        event.delta = Difference(event.mousePosition, ClipPoint(m_AbsoluteLastMousePosition));
}

void GUIClipStack::Apply(Event& event)
{
    // Callers must ensure that the stack has an entry, since back() on an empty vector is
    // undefined.
    const GUIClipEntry& top = m_Entries.back();
    UpdateMouse(event);
    m_VisibleRect = Rectf(-top.scrollOffset.x, -top.scrollOffset.y, top.physicalRect.width, top.physicalRect.height);
    if (event.type == kEventRepaint && HasCurrentGfxDevice())
    {
        LoadRepaintProjection(top);
        SetGUIClipRect(m_VisibleRect);
    }
}

// Scaling by area size over target size makes up for a projection that is only as wide as the area
// but fills the whole target. With an 800-pixel target and a 200-pixel area, each projection unit
// covers 4 pixels and s.x is 0.25, so with an identity matrix a GUI unit stays one pixel.
void GUIClipStack::LoadRepaintProjection(const GUIClipEntry& top)
{
    GfxDevice& device = CurrentGfxDevice();
    const Rectf& r = top.physicalRect;
    const float x0 = std::floor(r.x - top.renderOffset.x + 0.5f);
    const float y0 = std::floor(r.y - top.renderOffset.y + 0.5f);
    const float w = std::trunc(std::max(0.0f, r.width) + 0.5f);
    const float h = std::trunc(std::max(0.0f, r.height) + 0.5f);

    float targetWidth, targetHeight;
    if (const RenderTexture* target = device.GetActiveRenderTexture())
    {
        targetWidth = float(target->GetWidth());
        targetHeight = float(target->GetHeight());
    }
    else
    {
        targetWidth = float(GetPlayerLoopHooks().GetScreenWidth());
        targetHeight = float(GetPlayerLoopHooks().GetScreenHeight());
    }
    const Vector2f s(targetWidth > 0 ? w / targetWidth : 0.0f, targetHeight > 0 ? h / targetHeight : 0.0f);

    const Vector2f a = Transform(m_Matrix, Vector2f(x0, y0));
    Matrix4x4f m1;
    m1.MakeScale(Vector3f(s.x, s.y, 1.0f));
    m1.SetPosition(Vector3f(a.x * s.x, a.y * s.y, 0.0f));
    SetViewportFromRect(Rectf(0, 0, targetWidth, targetHeight));

    const Vector2f b = Transform(m_Matrix, Vector2f(-top.scrollOffset.x, -top.scrollOffset.y));
    const Matrix4x4f m2 = m1 * m_Matrix;
    const float left = b.x * s.x, right = b.x * s.x + std::floor(r.width + 0.5f);
    const float topEdge = b.y * s.y, bottom = b.y * s.y + std::floor(r.height + 0.5f);
    LoadGUIProjection(left, right, bottom, topEdge, m2);
}
