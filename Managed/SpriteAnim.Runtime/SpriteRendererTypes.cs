// The small types around the sprite renderer: its events, modes, planes and anchors, the override
// sprites kept from freed slots, and its visibility areas.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    public delegate void SpriteRendererEvent(SpriteRenderer renderer);
    public delegate void SpriteRendererVisibilityEvent(SpriteRenderer renderer, bool shown);

    // The per-frame pass of an automatic apply or rebuild: 0 none, Update, LateUpdate, FixedUpdate.
    public static class SpriteUpdateMode
    {
        public const int None = 0;
        public const int Update = 1;
        public const int LateUpdate = 2;
        public const int FixedUpdate = 3;
    }

    public static class SpriteRenderPlane
    {
        public const int XY = 0;
        public const int XZ = 1;
        public const int ZY = 2;
    }

    // 0 none; 1-9 the bounds points row by row from the top left (max v); 10 custom.
    public static class SpriteAnchorMode
    {
        public const int None = 0;
        public const int Center = 5;
        public const int Custom = 10;
    }

    public struct PendingOverrideSprite
    {
        public int pathHash;
        public Sprite sprite;

        public PendingOverrideSprite(int pathHash, Sprite sprite)
        {
            this.pathHash = pathHash;
            this.sprite = sprite;
        }
    }

    // A rectangle of the renderer's plane, in the object's local coordinates, whose listed slots are
    // shown while a viewer is within range of it.
    [Serializable]
    public class SpriteVisibilityArea
    {
        public const string DefaultName = "Area";

        public string name = DefaultName;
        public int[] slots = new int[0];
        public float x = 100.0f, y = 100.0f;
        public float width = 100.0f, height = 100.0f;
        public bool inRange;
        public bool evaluated;
        [NonSerialized] public bool reportedBadSlot;
    }
}
