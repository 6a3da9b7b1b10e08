// Draws every world-space sprite renderer registered in the layers of its mask as one batched
// mesh, rebuilt once a frame in the pass its update mode selects.
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnim
{
    // The passes other than the one the update mode names leave it out.
    [UpdatePassModes("updateMode", SpriteUpdateMode.Update, SpriteUpdateMode.LateUpdate, SpriteUpdateMode.FixedUpdate)]
    public class SpriteLayerBatchRenderer : SpriteMeshBuilder
    {
        // Serialized for the game's use; a rebuild is the same whether it is set or not.
        public Object target;
        public int updateMode = SpriteUpdateMode.Update;

        static readonly Vector3 noViewer = new Vector3(0.0f, 0.0f, 0.0f);

        void Update() { RebuildInPass(SpriteUpdateMode.Update); }
        void LateUpdate() { RebuildInPass(SpriteUpdateMode.LateUpdate); }
        void FixedUpdate() { RebuildInPass(SpriteUpdateMode.FixedUpdate); }

        // The editor draws the batch of a builder in the first pass while the game does not run.
        void OnValidate()
        {
            if (Application.isEditor && !Application.isPlaying)
                RebuildInPass(SpriteUpdateMode.Update);
        }

        void RebuildInPass(int pass)
        {
            if (updateMode == pass)
                Rebuild(false, noViewer, 0.0f);
        }
    }
}
