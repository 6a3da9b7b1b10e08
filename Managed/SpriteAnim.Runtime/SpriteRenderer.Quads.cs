// The renderer's apply: every used slot written as one quad with its key and depth, in world or
// local plane coordinates, then moved by the anchor; the bounds follow the written corners.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    public partial class SpriteRenderer
    {
        const float DegreesToRadians = 0.0174532924f;

        public void Apply()
        {
            if (template == null)
                return;
            materialMode = template.mode;
            bool shown = visible && isEnabled;
            member.active = shown;
            if (!shown)
                return;

            if (automaticDepth)
                TakeDepthFromPosition();
            depthOrder = Math.Max(0, Math.Min(511, depthOrder));
            TransformPlacement placement;
            cachedTransform.GetPlacement(out placement);
            layer = placement.layer;

            Vector3 position = placement.position;
            ComputeRendererKey();

            Vector3 s = placement.scaleProduct;
            float scaleX = worldSpace ? PlaneScaleU(s) : 1.0f, scaleY = worldSpace ? PlaneScaleV(s) : 1.0f;
            scaleX *= uniformScale * scale.x;
            scaleY *= uniformScale * scale.y;

            float u = 0.0f, v = 0.0f, angle = 0.0f;
            if (worldSpace)
            {
                Vector3 euler = placement.rotation.EulerAnglesGetter();
                u = PlaneU(position);
                v = PlaneV(position);
                angle = plane == SpriteRenderPlane.XZ ? euler.y : plane == SpriteRenderPlane.ZY ? euler.x : euler.z;
            }
            angle += extraRotation;
            if (plane != SpriteRenderPlane.XY)
                angle = -angle;
            minU = maxU = u;
            minV = maxV = v;

            bool first = true;
            for (int i = 0; i < usedCount; ++i)
            {
                transforms[i].index = i;
                first = BuildQuad(primitives[i], transforms[i], u, v, angle, scaleX, scaleY, first);
            }

            if (automaticDepth)
                cachedTransform.PositionSetter(PlacedDepth(position, layer * 64.0f + depthOrder * 0.125f));
            if (anchorMode != SpriteAnchorMode.None)
                MoveToAnchor(u, v);

            boundsCentre = new Vector2((minU + maxU) * 0.5f, (minV + maxV) * 0.5f);
            float halfWidth = (maxU - minU) * 0.5f, halfHeight = (maxV - minV) * 0.5f;
            radius = (float)Math.Sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
            appliedColor = color;
            appliedThisFrame = true;
            dirty = true;
            appliedEvent(this);
        }

        // Layer and depth order from the depth coordinate (z for XY, minus y or x for XZ and ZY):
        // 64 units per layer, an eighth per order.
        void TakeDepthFromPosition()
        {
            Vector3 p = cachedTransform.PositionGetter();
            float d = plane == SpriteRenderPlane.XZ ? -p.y : plane == SpriteRenderPlane.ZY ? -p.x : p.z;
            int depthLayer = Math.Max(0, Math.Min(SpriteLayerRegistry.LayerCount - 1, (int)(d / 64.0f)));
            GameObjectGetter().layer = depthLayer;
            depthOrder = (int)((d % 64.0f) / 0.125f);
        }

        Vector3 PlacedDepth(Vector3 p, float depth)
        {
            if (plane == SpriteRenderPlane.XZ)
                return new Vector3(p.x, -depth, p.z);
            if (plane == SpriteRenderPlane.ZY)
                return new Vector3(-depth, p.y, p.z);
            return new Vector3(p.x, p.y, depth);
        }

        float PlaneU(Vector3 p) { return plane == SpriteRenderPlane.ZY ? p.z : p.x; }
        float PlaneV(Vector3 p) { return plane == SpriteRenderPlane.XZ ? p.z : p.y; }
        float PlaneScaleU(Vector3 s) { return plane == SpriteRenderPlane.ZY ? s.z : s.x; }
        float PlaneScaleV(Vector3 s) { return plane == SpriteRenderPlane.XZ ? s.z : s.y; }

        // A plane point (u, v) at a depth along the plane normal, as a 3D point.
        Vector3 InPlane(float u, float v, float depth)
        {
            if (plane == SpriteRenderPlane.XZ)
                return new Vector3(u, -depth, v);
            if (plane == SpriteRenderPlane.ZY)
                return new Vector3(-depth, v, u);
            return new Vector3(u, v, depth);
        }

        public void ComputeRendererKey()
        {
            rendererKey = SpriteDrawKey.RendererKey(template.mode, template.depthSorted, layer, depthOrder, layerDepthGroups, ownerId,
                                                    out depthBase);
        }

        // Writes the slot's quad into its primitive; returns the first-quad flag, cleared once a
        // corner was written (the first corner resets the bounds, later ones widen them).
        public bool BuildQuad(SpritePrimitive p, SpriteTransform t, float offsetU, float offsetV, float planeAngle, float scaleX,
                              float scaleY, bool first)
        {
            t.primitive = p;
            if (!t.visible || !(t.hasSprite || t.hasOverrideSprite))
            {
                p.textureId = 0;
                p.texture = null;
                p.visible = false;
                return first;
            }
            Sprite shown = t.hasOverrideSprite ? t.overrideSprite : t.sprite;
            bool depthSorted = template.depthSorted;
            float depth = SpriteDrawKey.QuadDepth(depthBase, t.subOrder);
            p.depth = depth;
            p.key = SpriteDrawKey.QuadKey(rendererKey, depthSorted, t.subOrder, shown.TextureId);

            float a = t.rotation * DegreesToRadians, b = planeAngle * DegreesToRadians;
            float cosA = (float)Math.Cos(a), sinA = (float)Math.Sin(a);
            float cosB = (float)Math.Cos(b), sinB = (float)Math.Sin(b);
            float k1 = t.shear.x, k2 = t.shear.y;
            Vector3[] corners = shown.corners;
            int cornerCount = Math.Min(4, corners.Length);
            for (int i = 0; i < cornerCount; ++i)
            {
                float x = corners[i].x, y = corners[i].y;
                float lx = (x - y * k2) * t.scale.x, ly = (y - x * k1) * t.scale.y;
                float px = (t.position.x + lx * cosA - ly * sinA) * scaleX;
                float py = (t.position.y + lx * sinA + ly * cosA) * scaleY;
                float u = offsetU + px * cosB - py * sinB, v = offsetV + px * sinB + py * cosB;
                p.vertices[i] = InPlane(u, v, depth);
                if (first)
                {
                    minU = maxU = u;
                    minV = maxV = v;
                    first = false;
                }
                else
                {
                    minU = Math.Min(minU, u);
                    maxU = Math.Max(maxU, u);
                    minV = Math.Min(minV, v);
                    maxV = Math.Max(maxV, v);
                }
            }

            Color tint = color * t.color;
            p.colors[0] = tint * cornerColors[0];
            p.colors[1] = tint * cornerColors[1];
            p.colors[2] = tint * cornerColors[3];
            p.colors[3] = tint * cornerColors[2];
            p.materialMode = materialMode;
            Array.Copy(shown.uvs, p.uvs, Math.Min(4, shown.uvs.Length));
            p.texture = shown.TextureInUse;
            p.textureId = shown.TextureId;
            p.visible = visible;
            return first;
        }

        void MoveToAnchor(float u, float v)
        {
            float centreU = (minU + maxU) * 0.5f, centreV = (minV + maxV) * 0.5f;
            float anchorU, anchorV;
            switch (anchorMode)
            {
                case 1: anchorU = minU; anchorV = maxV; break;
                case 2: anchorU = centreU; anchorV = maxV; break;
                case 3: anchorU = maxU; anchorV = maxV; break;
                case 4: anchorU = minU; anchorV = centreV; break;
                case 5: anchorU = centreU; anchorV = centreV; break;
                case 6: anchorU = maxU; anchorV = centreV; break;
                case 7: anchorU = minU; anchorV = minV; break;
                case 8: anchorU = centreU; anchorV = minV; break;
                case 9: anchorU = maxU; anchorV = minV; break;
                case SpriteAnchorMode.Custom: anchorU = minU + anchorOffset.x; anchorV = maxV + anchorOffset.y; break;
                default: anchorU = fallbackAnchor.x; anchorV = fallbackAnchor.y; break;
            }
            float du = u - anchorU, dv = v - anchorV;
            anchorShift = InPlane(du, dv, 0.0f);
            minU += du;
            maxU += du;
            minV += dv;
            maxV += dv;
            OffsetVertices(anchorShift);
        }

        public void OffsetVertices(Vector3 shift)
        {
            for (int i = 0; i < usedCount; ++i)
            {
                Vector3[] vertices = primitives[i].vertices;
                for (int k = 0; k < 4; ++k)
                    vertices[k] = vertices[k] + shift;
            }
        }
    }
}
