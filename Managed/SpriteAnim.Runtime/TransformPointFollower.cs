// Keeps its own object on a fixed local point of another transform, in the pass its update mode
// selects (1 the frame update, 2 the late update, 3 the fixed step).
using TarnuEngine;

namespace SpriteAnim
{
    // The passes other than the one the update mode names leave it out.
    [UpdatePassModes("updateMode", SpriteUpdateMode.Update, SpriteUpdateMode.LateUpdate, SpriteUpdateMode.FixedUpdate)]
    public class TransformPointFollower : MonoBehaviour
    {
        public Component source;
        public Vector2 offset;
        public int updateMode = SpriteUpdateMode.Update;

        void Update() { PlaceInPass(SpriteUpdateMode.Update); }
        void LateUpdate() { PlaceInPass(SpriteUpdateMode.LateUpdate); }
        void FixedUpdate() { PlaceInPass(SpriteUpdateMode.FixedUpdate); }

        void PlaceInPass(int pass)
        {
            if (updateMode == pass)
                Place();
        }

        public void Place()
        {
            if (source != null)
                TransformGetter().PositionSetter(source.TransformGetter().TransformPoint(offset.x, offset.y, 0.0f));
        }
    }
}
