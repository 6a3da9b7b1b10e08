// Places an effect object in the scene's effect layer: either under the effect root at a fixed
// spot and size, or following the local player's object. Effects go to layer 8 either way.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class EffectAnchor : MonoBehaviour
    {
        public const string RootName = "effect root";
        public const int EffectLayer = 8;
        public static readonly Vector3 RootPosition = new Vector3(0, 0, -10);
        public const float RootScale = 320f;

        public GameObject followed;
        public bool following;
        public float heightOffset;

        void LateUpdate() { Follow(); }

        // Under the effect root at (0, 0, -10), 320 x 320 with its z scale kept; a scene without
        // the root leaves the effect where it is.
        public static void AttachToRoot(EffectAnchor effect)
        {
            GameObject root = GameObject.Find(RootName);
            if (effect == null || root == null)
                return;
            Transform t = effect.TransformGetter();
            Quaternion rotation = t.LocalRotationGetter();
            float z = t.LocalScaleGetter().z;
            t.parent = root.transform;
            t.LocalRotationSetter(rotation);
            t.LocalPositionSetter(RootPosition);
            t.LocalScaleSetter(new Vector3(RootScale, RootScale, z));
            effect.following = false;
            effect.followed = null;
            effect.GameObjectGetter().layer = EffectLayer;
        }

        // Under the effect root, following the player's object from now on.
        public static void AttachTo(EffectAnchor effect, GameObject player)
        {
            GameObject root = GameObject.Find(RootName);
            if (effect == null || player == null || root == null)
                return;
            Transform t = effect.TransformGetter();
            Quaternion rotation = t.LocalRotationGetter();
            Vector3 scale = t.LocalScaleGetter();
            t.parent = root.transform;
            t.LocalRotationSetter(rotation);
            t.LocalScaleSetter(scale);
            effect.followed = player;
            effect.following = true;
            effect.Follow();
            effect.GameObjectGetter().layer = EffectLayer;
        }

        public void Follow()
        {
            if (!following || followed == null)
                return;
            Vector3 at = followed.transform.PositionGetter();
            TransformGetter().PositionSetter(new Vector3(at.x, at.y + heightOffset, at.z));
        }
    }
}
