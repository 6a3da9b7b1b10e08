// Applying a step, and the limits of the battle map and of the view. Without the map object the
// map limits let everything through.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        const int MapMargin = 20;

        public static bool IsNoTarget(Vector3 point) { return point.x == NoTarget.x && point.y == NoTarget.y; }

        // A step that is not a number moves nothing.
        public Vector3 MoveBy(float dx, float dy)
        {
            if (clampToMap)
            {
                dx = ClampStepX(dx);
                dy = ClampStepY(dy);
            }
            dx = ClampStepToView(dx);
            Transform t = TransformGetter();
            if (float.IsNaN(dx) || float.IsNaN(dy))
                return t.PositionGetter();
            t.TranslateBy(dx, dy, 0f);
            RefreshSortingOrder();
            return t.PositionGetter();
        }

        public float ClampX(float x)
        {
            if (mapBounds == null)
                return x;
            return Math.Max(Math.Min(x, mapBounds.right - MapMargin), mapBounds.left + MapMargin);
        }

        // In the air, and while launched or knocked down, the height is free.
        public float ClampY(float y)
        {
            if (mapBounds == null || InFlightKindOrState())
                return y;
            return Math.Min(Math.Max(y, mapBounds.bottom), mapBounds.top);
        }

        bool InFlightKindOrState()
        {
            return moveKind == 2 || moveKind == 3 || actionState == 7 || actionState == 8 || actionState == 12;
        }

        // The point without an end point stays as it is; z is kept.
        public Vector3 ClampPoint(Vector3 point)
        {
            if (IsNoTarget(point) || !(point.x > -10000f && point.y > -10000f))
                return point;
            return new Vector3(ClampX(point.x), ClampY(point.y), point.z);
        }

        public bool IsInsideMap(float x, float y) { return ClampX(x) == x && ClampY(y) == y; }

        // The sprite's drawn width, 0 without a renderer.
        float SpriteWidth() { return spriteRenderer != null ? spriteRenderer.maxU - spriteRenderer.minU : 0f; }

        public float ClampStepX(float dx)
        {
            blockedX = false;
            if (mapBounds == null)
                return dx;
            float x = TransformGetter().PositionGetter().x, half = SpriteWidth() / 2f;
            if ((dx > 0f && mapBounds.right < x + dx + half - MapMargin) || (dx < 0f && x + dx - half + MapMargin < mapBounds.left))
            {
                blockedX = true;
                return 0f;
            }
            return dx;
        }

        public float ClampStepY(float dy)
        {
            blockedY = false;
            if (mapBounds == null)
                return dy;
            float y = TransformGetter().PositionGetter().y;
            if ((dy >= 0f && mapBounds.top < y + dy && !InFlightKindOrState()) || (dy <= 0f && y + dy < mapBounds.bottom))
            {
                blockedY = true;
                return 0f;
            }
            return dy;
        }

        // The first cut at a view edge turns the actor about; later cuts wait for turnedAtView to be
        // cleared.
        public float ClampStepToView(float dx)
        {
            if (!keepInView || viewBounds == null || turnedAtView)
                return dx;
            float x = TransformGetter().PositionGetter().x, half = SpriteWidth() / 2f;
            float centre = viewBounds.GetCentreX(), halfView = viewBounds.width / 2f, step = dx;
            if (x + dx + half > centre + halfView)
                step = centre + halfView - (x + half);
            else if (x + dx - half < centre - halfView)
                step = centre - halfView - (x - half);
            if (step != dx)
            {
                Vector2 facing = GetFacing();
                Face(-1f * facing.x, facing.y);
                turnedAtView = true;
            }
            return step;
        }
    }
}
