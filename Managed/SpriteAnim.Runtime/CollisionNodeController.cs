// Gives an animated sprite object colliders: in mode 1 one box collider on the object fitted to the
// renderer's bounds after each render update, in mode 2 one child node per named slot with a box
// collider following the slot after each animation apply. Node events reach per-code callbacks
// and, optionally, the object's scripts as messages.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    public delegate void CollisionNodeEventCallback(CollisionNodeInfo info);

    [Serializable]
    public class CollisionNodeDefinition
    {
        public int kind;
        // The slot's component path; its string hash is the slot id.
        public string name = "";
        [NonSerialized] public GameObject nodeObject;
        public bool enabled = true;
        [NonSerialized] public bool subscribed;
        [NonSerialized] public int slotId;
        public bool trigger;
        public float depth;
        public float boxDepth = 20.0f;
    }

    public class CollisionNodeController : MonoBehaviour
    {
        public const int SingleBox = 1, Nodes = 2;
        public static readonly Vector3 NodeBoxSize = new Vector3(1.0f, 1.0f, 10.0f);

        public List<CollisionNodeDefinition> definitions = new List<CollisionNodeDefinition>();
        [SerializeField] int mode = SingleBox;
        public bool sendMessages = true;
        public float depth;
        public float boxDepth = 20.0f;
        [NonSerialized] public readonly CollisionNodeEventCallback[] eventCallbacks = NothingCallbacks();
        [NonSerialized] SpriteRenderer spriteRenderer;
        [NonSerialized] SpriteAnimation player;
        [NonSerialized] SpriteRendererEvent rendererCallback;
        [NonSerialized] SpriteAnimationCallback animationCallback;
        [NonSerialized] CollisionNodeCallback nodeHandler;

        static CollisionNodeEventCallback[] NothingCallbacks()
        {
            var made = new CollisionNodeEventCallback[CollisionNodeToggler.EventCount];
            for (int i = 0; i < made.Length; ++i)
                made[i] = delegate {};
            return made;
        }

        public int Mode
        {
            get { return mode; }
            set
            {
                if (value != mode)
                {
                    Unsubscribe(mode);
                    Subscribe(value);
                }
                mode = value;
            }
        }

        void Start()
        {
            FetchPeers();
            Subscribe(mode);
        }

        void OnDestroy() { Unsubscribe(mode); }

        void OnValidate()
        {
            if (Application.isPlaying)
                return;
            FetchPeers();
            if (spriteRenderer == null)
                DestroyNodes();
            if (player != null)
                CreateNodes();
        }

        void FetchPeers()
        {
            spriteRenderer = GameObjectGetter().GetComponent<SpriteRenderer>();
            player = GameObjectGetter().GetComponent<SpriteAnimation>();
        }

        void Subscribe(int which)
        {
            if (spriteRenderer == null || player == null)
                FetchPeers();
            if (which == SingleBox)
            {
                if (GetComponent(typeof(Collider)) == null)
                    GameObjectGetter().AddComponent("BoxCollider");
                if (spriteRenderer != null)
                {
                    if (rendererCallback == null)
                        rendererCallback = FitSingleBox;
                    spriteRenderer.appliedEvent += rendererCallback;
                }
            }
            else if (which == Nodes)
            {
                CreateNodes();
                if (player != null)
                {
                    if (animationCallback == null)
                        animationCallback = FollowNodes;
                    player.AddListener(SpriteAnimation.ListenerApplied, animationCallback);
                }
            }
        }

        void Unsubscribe(int which)
        {
            if (which == SingleBox)
            {
                var box = GetComponent(typeof(Collider)) as BoxCollider;
                if (Application.isPlaying && box != null)
                    Destroy(box, 0.0f);
                if (spriteRenderer != null && rendererCallback != null)
                    spriteRenderer.appliedEvent -= rendererCallback;
            }
            else if (which == Nodes)
            {
                DestroyNodes();
                if (player != null && animationCallback != null)
                    player.RemoveListener(SpriteAnimation.ListenerApplied, animationCallback);
            }
        }

        public void CreateNodes()
        {
            foreach (CollisionNodeDefinition definition in definitions)
                if (definition.enabled && definition.nodeObject == null)
                    CreateNode(definition);
        }

        public void CreateNode(CollisionNodeDefinition definition)
        {
            definition.slotId = definition.name.GetHashCode();
            var node = new GameObject(definition.name);
            node.transform.parent = TransformGetter();
            node.transform.LocalPositionSetter(new Vector3(0.0f, 0.0f, 0.0f));
            var box = (BoxCollider)node.AddComponent("BoxCollider");
            box.SizeSetter(NodeBoxSize);
            box.isTrigger = true;
            var toggler = node.AddComponentOfType<CollisionNodeToggler>();
            toggler.kind = definition.kind;
            box.isTrigger = definition.trigger;
            definition.nodeObject = node;
            if (Application.isPlaying)
                SubscribeNode(definition);
        }

        public void DestroyNodes()
        {
            foreach (CollisionNodeDefinition definition in definitions)
            {
                GameObject node = definition.nodeObject;
                if (node == null)
                    continue;
                definition.nodeObject = null;
                definition.subscribed = false;
                var toggler = node.GetComponent<CollisionNodeToggler>();
                if (toggler != null && nodeHandler != null)
                    toggler.callback -= nodeHandler;
                if (Application.isPlaying)
                    Destroy(node, 0.0f);
                else
                    DestroyImmediateDefault(node);
            }
        }

        public void SubscribeNode(CollisionNodeDefinition definition)
        {
            var toggler = definition.nodeObject.GetComponent<CollisionNodeToggler>();
            if (toggler == null)
                return;
            if (nodeHandler == null)
                nodeHandler = OnNodeEvent;
            toggler.callback += nodeHandler;
            definition.subscribed = true;
        }

        public void OnNodeEvent(CollisionNodeToggler toggler, Collider collider, Collision collision, object hit, NodeCollisionEvent code)
        {
            int index = (int)code;
            if (index < 0 || index >= CollisionNodeToggler.EventCount)
                return;
            var info = new CollisionNodeInfo { toggler = toggler, collider = collider, collision = collision, controllerHit = hit };
            if (sendMessages)
                GameObjectGetter().SendMessage(SpriteAnimConstants.NodeEventMessages[index], info, 1);
            eventCallbacks[index](info);
        }

        // The object's box takes the renderer's bounds, in the object's local frame.
        void FitSingleBox(SpriteRenderer renderer)
        {
            var box = GetComponent(typeof(Collider)) as BoxCollider;
            if (box == null)
                return;
            Transform own = TransformGetter();
            Vector3 centre = PlanePoint(renderer.plane, renderer.boundsCentre.x, renderer.boundsCentre.y, 0.0f);
            if (renderer.worldSpace)
                centre = own.InverseTransformPoint(centre);
            Vector2 c = PlaneCoordinates(renderer.plane, centre);
            Vector3 scale = own.LocalScaleGetter();
            Vector2 s = PlaneCoordinates(renderer.plane, scale);
            float width = (renderer.maxU - renderer.minU) / s.x, height = (renderer.maxV - renderer.minV) / s.y;
            box.CenterSetter(PlanePoint(renderer.plane, c.x, c.y, depth));
            box.SizeSetter(PlanePoint(renderer.plane, width, height, boxDepth));
        }

        // A point of the renderer's plane (u, v and the depth along its normal) in object axes:
        // XY is (u, v, d), XZ is (u, d, v), ZY is (d, v, u).
        static Vector3 PlanePoint(int plane, float u, float v, float d)
        {
            if (plane == SpriteRenderPlane.XZ)
                return new Vector3(u, d, v);
            if (plane == SpriteRenderPlane.ZY)
                return new Vector3(d, v, u);
            return new Vector3(u, v, d);
        }

        static Vector2 PlaneCoordinates(int plane, Vector3 p)
        {
            if (plane == SpriteRenderPlane.XZ)
                return new Vector2(p.x, p.z);
            if (plane == SpriteRenderPlane.ZY)
                return new Vector2(p.z, p.y);
            return new Vector2(p.x, p.y);
        }

        void FollowNodes(SpriteAnimation applied)
        {
            if (spriteRenderer == null)
                return;
            bool playing = Application.isPlaying;
            foreach (CollisionNodeDefinition definition in definitions)
            {
                if (definition.nodeObject == null)
                    continue;
                SpriteTransform slot = spriteRenderer.FindSlotById(definition.slotId);
                Sprite shown = slot == null ? null : slot.hasOverrideSprite ? slot.overrideSprite : slot.hasSprite ? slot.sprite : null;
                if (shown == null)
                    continue;
                PlaceNode(definition, slot, shown);
                if (playing && !definition.subscribed)
                    SubscribeNode(definition);
                else if (!playing && definition.subscribed)
                    definition.subscribed = false;
            }
        }

        void PlaceNode(CollisionNodeDefinition definition, SpriteTransform slot, Sprite shown)
        {
            SpriteRenderer r = spriteRenderer;
            float flip = r.scale.x * r.scale.y < 0.0f ? -1.0f : 1.0f;
            double a = r.extraRotation * Math.PI / 180.0;
            float x = slot.position.x * r.scale.x, y = slot.position.y * r.scale.y;
            float cos = (float)Math.Cos(a), sin = (float)Math.Sin(a);
            float u = x * cos - y * sin, v = x * sin + y * cos;
            float angle = r.extraRotation + slot.rotation * flip;
            float scaleU = (1.0f + slot.shear.y) * r.scale.x, scaleV = (1.0f + slot.shear.x) * r.scale.y;
            float w = shown.imageRect.WidthGetter(), h = shown.imageRect.HeightGetter();

            Transform node = definition.nodeObject.transform;
            int plane = r.plane;
            node.LocalPositionSetter(PlanePoint(plane, u, v, definition.depth));
            Vector3 normal = plane == SpriteRenderPlane.XZ ? Vector3.AxisY : plane == SpriteRenderPlane.ZY ? Vector3.AxisX : Vector3.AxisZ;
            // The XZ and ZY planes turn the other way round their normal, as the renderer draws them.
            node.LocalRotationSetter(Quaternion.AngleAxis(plane == SpriteRenderPlane.XY ? angle : -angle, normal));
            Vector3 scale = PlanePoint(plane, scaleU, scaleV, 1.0f);
            node.LocalScaleSetter(scale);
            var box = (BoxCollider)definition.nodeObject.GetComponent(typeof(BoxCollider));
            if (box == null)
                return;
            box.SizeSetter(PlanePoint(plane, w * slot.scale.x, h * slot.scale.y, definition.boxDepth));
            box.CenterSetter(PlanePoint(plane, w / 2.0f - shown.pivot.x, -(h / 2.0f - shown.pivot.y), 0.0f));
        }
    }
}
