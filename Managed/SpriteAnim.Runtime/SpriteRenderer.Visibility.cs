// Culling against a viewer (the whole renderer by its bounds, or the slots of each visibility
// area by that area's distance), and the editor's outlines of quads, areas and bounds.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    public partial class SpriteRenderer
    {
        public const string AreaSlotOutOfRangeMessage = "A sprite visibility area lists a slot outside the renderer, skipped: ";

        static readonly Vector3[] gizmoCorners = new Vector3[4];

        public void UpdateVisibility(float viewerX, float viewerY, float viewerZ, float range)
        {
            var viewer = new Vector3(viewerX, viewerY, viewerZ);
            float viewerU = PlaneU(viewer), viewerV = PlaneV(viewer);
            if (!hasAreas)
            {
                bool outOfRange = range + radius < Distance(viewerU, viewerV, boundsCentre.x, boundsCentre.y);
                bool shown = visible && isEnabled && !outOfRange;
                if (shown != member.active)
                    visibilityEvent(this, shown);
                member.active = shown;
                return;
            }
            member.active = true;
            for (int i = 0; i < areas.Length; ++i)
            {
                SpriteVisibilityArea area = areas[i];
                float r;
                Vector3 centre = AreaCentre(area, out r);
                bool inRange = range + r >= Distance(viewerU, viewerV, PlaneU(centre), PlaneV(centre));
                if (area.evaluated && inRange == area.inRange)
                    continue;
                ShowAreaSlots(area, inRange);
                area.inRange = inRange;
                area.evaluated = true;
                if (plane != SpriteRenderPlane.ZY)
                    visibilityEvent(this, inRange);
            }
        }

        void ShowAreaSlots(SpriteVisibilityArea area, bool shown)
        {
            foreach (int slot in area.slots)
            {
                if (slot < 0 || slot >= capacity)
                {
                    if (!area.reportedBadSlot)
                        Debug.LogErrorMessage(AreaSlotOutOfRangeMessage + area.name + " slot " + slot + " of " + capacity);
                    area.reportedBadSlot = true;
                    continue;
                }
                transforms[slot].visible = shown;
                primitives[slot].visible = shown;
            }
        }

        // The area's centre in world space and the length r of its half extents.
        Vector3 AreaCentre(SpriteVisibilityArea area, out float r)
        {
            Vector3 local = InPlane(area.x, area.y, 0.0f);
            Vector3 centre = TransformGetter().TransformPoint(local);
            Vector2 half = AreaHalfExtents(area);
            r = (float)Math.Sqrt(half.x * half.x + half.y * half.y);
            return centre;
        }

        Vector2 AreaHalfExtents(SpriteVisibilityArea area)
        {
            Vector3 s = TransformGetter().LocalScaleGetter();
            return new Vector2(area.width * PlaneScaleU(s) * 0.5f, area.height * PlaneScaleV(s) * 0.5f);
        }

        static float Distance(float u0, float v0, float u1, float v1)
        {
            float du = u1 - u0, dv = v1 - v0;
            return (float)Math.Sqrt(du * du + dv * dv);
        }

        public static void DrawQuadGizmo(Vector3[] corners, Color colour)
        {
            Gizmos.ColorSetter(colour);
            for (int i = 0; i < 4; ++i)
                Gizmos.DrawLine(corners[i], corners[(i + 1) % 4]);
        }

        protected virtual void OnDrawGizmos()
        {
            if (Application.isEditor)
                DrawGizmos();
        }

        public void DrawGizmos()
        {
            if (drawSpriteGizmos)
                for (int i = 0; i < usedCount; ++i)
                    if (transforms[i].visible && transforms[i].hasSprite)
                        DrawQuadGizmo(primitives[i].vertices, Color.White);
            if (drawAreaGizmos)
                foreach (SpriteVisibilityArea area in areas)
                {
                    float r;
                    Vector3 centre = AreaCentre(area, out r);
                    Vector2 half = AreaHalfExtents(area);
                    float u = PlaneU(centre), v = PlaneV(centre), depth = PlaneDepth(centre);
                    OutlineRectangle(u - half.x, v - half.y, u + half.x, v + half.y, depth);
                    Gizmos.DrawWireSphere(centre, r);
                }
            if (drawBoundsGizmo)
            {
                OutlineRectangle(minU, minV, maxU, maxV, 0.0f);
                Gizmos.DrawWireSphere(InPlane(boundsCentre.x, boundsCentre.y, 0.0f), radius);
            }
        }

        float PlaneDepth(Vector3 p) { return plane == SpriteRenderPlane.XZ ? -p.y : plane == SpriteRenderPlane.ZY ? -p.x : p.z; }

        void OutlineRectangle(float u0, float v0, float u1, float v1, float depth)
        {
            gizmoCorners[0] = InPlane(u0, v0, depth);
            gizmoCorners[1] = InPlane(u1, v0, depth);
            gizmoCorners[2] = InPlane(u1, v1, depth);
            gizmoCorners[3] = InPlane(u0, v1, depth);
            DrawQuadGizmo(gizmoCorners, Color.Green);
        }
    }
}
