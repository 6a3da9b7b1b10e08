// Places other game objects on named sprite slots of its own object's sprite renderer after every
// animation apply: a weapon in an animated hand, an effect on a moving part. Only x and y follow;
// each target keeps its own depth.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    [Serializable]
    public class SpriteSlotAttachment
    {
        public GameObject target;
        public string slotName = "";
        // In the slot's frame.
        public Vector2 offset;
        public float rotationOffset;
    }

    public class SpriteSlotAttacher : MonoBehaviour
    {
        public SpriteSlotAttachment[] attachments = new SpriteSlotAttachment[0];
        [NonSerialized] public SpriteRenderer spriteRenderer;
        [NonSerialized] SpriteAnimationCallback callback;

        SpriteAnimation Player { get { return GameObjectGetter().GetComponent<SpriteAnimation>(); } }

        void OnEnable()
        {
            spriteRenderer = GameObjectGetter().GetComponent<SpriteRenderer>();
            callback = OnApplied;
            SpriteAnimation player = Player;
            if (player != null)
                player.AddListener(SpriteAnimation.ListenerApplied, callback);
        }

        void OnDisable()
        {
            SpriteAnimation player = Player;
            if (player != null && callback != null)
                player.RemoveListener(SpriteAnimation.ListenerApplied, callback);
        }

        public void OnApplied(SpriteAnimation player)
        {
            if (spriteRenderer == null)
                return;
            Transform own = TransformGetter();
            float s = spriteRenderer.uniformScale;
            float sx = s * spriteRenderer.scale.x, sy = s * spriteRenderer.scale.y;
            float ownAngle = own.EulerAnglesGetter().z;
            foreach (SpriteSlotAttachment attachment in attachments)
            {
                if (attachment == null || attachment.target == null)
                    continue;
                SpriteTransform slot = spriteRenderer.FindSlot(attachment.slotName);
                if (slot == null)
                    continue;
                double a = slot.rotation * Math.PI / 180.0;
                float cos = (float)Math.Cos(a), sin = (float)Math.Sin(a);
                float ox = attachment.offset.x * cos - attachment.offset.y * sin;
                float oy = attachment.offset.x * sin + attachment.offset.y * cos;
                var local = new Vector3((slot.position.x + ox) * sx, (slot.position.y + oy) * sy, 0.0f);
                Transform placed = attachment.target.transform;
                Vector3 world = own.TransformPoint(local);
                world.z = placed.PositionGetter().z;
                placed.PositionSetter(world);
                placed.RotationSetter(Quaternion.FromEulerDegrees(0.0f, 0.0f, ownAngle + slot.rotation + attachment.rotationOffset));
            }
        }
    }
}
