// Draws only the sprite renderer of its own game object, in that object's local space, rebuilt
// when the renderer applied since the last build. The renderer is switched to local space while
// this builder lives, so it never registers in the layer registry and is never drawn twice.
using TarnuEngine;

namespace SpriteAnim
{
    public class SpriteRendererMeshBuilder : SpriteMeshBuilder
    {
        [System.NonSerialized] public SpriteRenderer spriteRenderer;

        static readonly Vector3 noViewer = new Vector3(0.0f, 0.0f, 0.0f);

        void Awake()
        {
            spriteRenderer = (SpriteRenderer)GetComponent(typeof(SpriteRenderer));
            if (spriteRenderer == null)
                return;
            spriteRenderer.worldSpace = false;
            spriteRenderer.member.Unregister(); // when the renderer was enabled before this builder came
        }

        // Sent when a camera is about to draw this object: after the renderers applied this frame.
        void OnWillRenderObject() { RebuildIfApplied(); }

        public void RebuildIfApplied()
        {
            if (spriteRenderer == null || !spriteRenderer.dirty)
                return;
            spriteRenderer.layerDepthGroups = false;
            Rebuild(false, noViewer, 0.0f);
            spriteRenderer.dirty = false;
        }

        // The renderer's drawable primitives, whatever its layer member's active flag says.
        protected override int CollectPrimitives(int start, bool updateVisibility, float viewerX, float viewerY, float viewerZ, float range)
        {
            if (primitiveList == null)
                Initialize(capacity);
            int a = start;
            if (spriteRenderer != null)
                AppendVisible(spriteRenderer.primitives, spriteRenderer.usedCount, ref a);
            return a;
        }

        protected override void OnBuilt() { currentMesh.RecalculateBounds(); }

        protected override void OnReleased()
        {
            if (spriteRenderer != null)
                spriteRenderer.worldSpace = true;
        }
    }
}
