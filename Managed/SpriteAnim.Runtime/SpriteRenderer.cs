// The component that turns a growable list of sprite slots (a SpriteTransform paired with a
// SpritePrimitive each) into quads with draw-order keys. It draws nothing itself: a world-space
// renderer registers in the layer registry for the batching builders, a local-space one is drawn
// by the SpriteRendererMeshBuilder on its game object. Quads are in SpriteRenderer.Quads.cs,
// visibility and outlines in SpriteRenderer.Visibility.cs.
using System;
using System.Collections.Generic;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnim
{
    // The passes other than the one the update mode names leave it out.
    [UpdatePassModes("updateMode", SpriteUpdateMode.Update, SpriteUpdateMode.LateUpdate, SpriteUpdateMode.FixedUpdate)]
    public partial class SpriteRenderer : MonoBehaviour, ISpriteCullable
    {
        public const string DefaultSpriteName = "Default Sprite";
        // The name of the kit's animation player, which releases its own slots on destroy.
        public const string AnimationPlayerName = "SpriteAnimation";

        [NonSerialized] public SpriteCountHolder countHolder = new SpriteCountHolder();
        [NonSerialized] public SpritePrimitive[] primitives = { new SpritePrimitive(1) };
        [NonSerialized] public SpriteTransform[] transforms = { new SpriteTransform() };
        [NonSerialized] public SpriteLayerMember member = new SpriteLayerMember();
        public SpriteMaterialTemplate template;
        [NonSerialized] public Transform cachedTransform;
        [NonSerialized] public SpriteRendererVisibilityEvent visibilityEvent = delegate {};
        public SpriteVisibilityArea[] areas = new SpriteVisibilityArea[0];
        [NonSerialized] public readonly List<PendingOverrideSprite> pendingOverrideSprites = new List<PendingOverrideSprite>();
        [NonSerialized] public SpriteRendererEvent appliedEvent = delegate {};
        public int materialMode = SpriteMaterialTemplate.DefaultMode;
        [NonSerialized] public int capacity;
        [NonSerialized] public int usedCount;
        public bool visible = true;
        [NonSerialized] public float radius;
        public Color color = Color.White;
        [NonSerialized] public Color appliedColor = Color.White;
        public int updateMode = SpriteUpdateMode.None;
        public int depthOrder;
        public bool automaticDepth;
        [NonSerialized] public float minU, minV, maxU, maxV;
        [NonSerialized] public Vector2 boundsCentre;
        public int plane = SpriteRenderPlane.XY;
        public float uniformScale = 1.0f;
        // The playback speed its owner set for the sprite's animations.
        [NonSerialized] public float playbackSpeed = 1.0f;
        public Vector2 scale = new Vector2(1.0f, 1.0f);
        public float extraRotation;
        public int anchorMode = SpriteAnchorMode.None;
        public Vector2 anchorOffset;
        public bool followEngineVisibility;
        public bool worldSpace = true;
        public Color[] cornerColors = { Color.White, Color.White, Color.White, Color.White };
        [NonSerialized] public bool appliedThisFrame;
        [NonSerialized] public int layer;
        // Between the component's enable and disable notifications.
        [NonSerialized] public bool isEnabled;
        [NonSerialized] public bool initialized;
        public bool drawBoundsGizmo, drawSpriteGizmos, drawAreaGizmos;
        [NonSerialized] public bool hasAreas;
        public bool layerDepthGroups = true;
        [NonSerialized] public int ownerId;
        // Set by every apply; the per-renderer builder rebuilds when set and clears it.
        [NonSerialized] public bool dirty;
        [NonSerialized] public Vector3 anchorShift;
        [NonSerialized] public long rendererKey;
        [NonSerialized] public float depthBase;

        // The anchor point of modes outside 0-10.
        static readonly Vector3 fallbackAnchor = new Vector3(1.0f, 1.0f, 1.0f);

        public bool Visible { get { return visible; } }
        public int UsedCount { get { return usedCount; } }
        public Sprite SpriteOf(int index) { return transforms[index].sprite; }
        public SpriteTransform GetTransform(int index) { return transforms[index]; }

        protected virtual void OnEnable()
        {
            isEnabled = true;
            Prepare();
        }

        // A renderer switched off leaves the batches at once: its last quads are not drawn on.
        void OnDisable()
        {
            isEnabled = false;
            member.active = false;
        }

        void OnDestroy()
        {
            if (worldSpace)
                member.Unregister();
            if (GameObjectGetter().GetComponent(AnimationPlayerName) == null)
                Clear();
        }

        void Update() { AutomaticUpdate(SpriteUpdateMode.Update); }
        void LateUpdate() { AutomaticUpdate(SpriteUpdateMode.LateUpdate); }
        void FixedUpdate() { AutomaticUpdate(SpriteUpdateMode.FixedUpdate); }

        void AutomaticUpdate(int pass)
        {
            if (updateMode != pass)
                return;
            if (!appliedThisFrame)
                Apply();
            appliedThisFrame = false;
        }

        void OnBecameVisible()
        {
            if (followEngineVisibility && isEnabled)
                SetVisible(true);
        }

        void OnBecameInvisible()
        {
            if (followEngineVisibility && isEnabled)
                SetVisible(false);
        }

        public void Initialize()
        {
            layer = GameObjectGetter().layer;
            countHolder.value = usedCount;
            member.count = countHolder;
            member.gameObject = GameObjectGetter();
            member.active = true;
            member.owner = this;
            member.layer = layer;
            EnsureCapacity(usedCount == 0 ? 1 : usedCount);
            initialized = true;
            if (worldSpace)
                member.Register(layer);
            RefreshSprites();
        }

        public void RefreshSprites()
        {
            for (int i = usedCount; i < capacity; ++i)
                transforms[i].SetSprite(null);
            for (int i = 0; i < usedCount; ++i)
                transforms[i].SetSprite(transforms[i].sprite);
        }

        public void Prepare()
        {
            capacity = primitives.Length;
            cachedTransform = TransformGetter();
            ownerId = GameObjectGetter().InstanceIdGetter();
            if (!Application.isPlaying || !initialized)
                Initialize();
            else if (worldSpace && !member.InBucket)
                member.Register(layer); // the registry was reset (a 2D camera went) while this renderer lived
            hasAreas = areas != null && areas.Length > 0;
            for (int i = 0; i < capacity; ++i)
            {
                primitives[i].ownerId = ownerId;
                transforms[i].primitive = primitives[i];
            }
            Apply();
        }

        public int AddSprite(Sprite sprite)
        {
            SpriteTransform slot = AllocateSlot(null);
            slot.SetSprite(sprite);
            return slot.index;
        }

        public SpriteTransform AllocateSlot(SpriteAnimationComponent component)
        {
            if (usedCount >= transforms.Length)
                EnsureCapacity(usedCount + 1);
            int index = usedCount++;
            SpriteTransform slot = transforms[index];
            slot.index = index;
            slot.primitive = primitives[index];
            slot.Reset();
            slot.component = component;
            if (component != null)
            {
                slot.name = component.name;
                int pending = pendingOverrideSprites.FindIndex(entry => entry.pathHash == component.pathHash);
                if (pending >= 0)
                {
                    slot.SetOverrideSprite(pendingOverrideSprites[pending].sprite);
                    pendingOverrideSprites.RemoveAt(pending);
                }
            }
            if (usedCount >= transforms.Length)
                EnsureCapacity(usedCount + 1);
            countHolder.value = usedCount;
            return slot;
        }

        public void RemoveSlot(int index)
        {
            if (index < 0 || index >= usedCount)
                throw new IndexOutOfRangeException("sprite slot " + index + " of " + usedCount);
            SpriteTransform slot = transforms[index];
            if (slot.hasOverrideSprite && slot.component != null)
                pendingOverrideSprites.Add(new PendingOverrideSprite(slot.component.pathHash, slot.overrideSprite));
            ClearSlot(slot);
            int last = usedCount - 1;
            if (index != last)
            {
                transforms[index] = transforms[last];
                transforms[last] = slot;
                SpritePrimitive freed = primitives[index];
                primitives[index] = primitives[last];
                primitives[last] = freed;
                transforms[index].index = index;
                slot.index = last;
            }
            usedCount = last;
            countHolder.value = usedCount;
        }

        static void ClearSlot(SpriteTransform slot)
        {
            slot.parent = null;
            slot.previousSibling = slot.nextSibling = null;
            slot.firstChild = slot.lastChild = null;
            slot.component = null;
            slot.id = 0;
            slot.SetOverrideSprite(null);
            slot.SetSprite(null);
        }

        public void Clear()
        {
            for (int i = 0; i < transforms.Length; ++i)
            {
                ClearSlot(transforms[i]);
                primitives[i].texture = null;
                primitives[i].textureId = 0;
            }
            usedCount = 0;
            countHolder.value = 0;
            pendingOverrideSprites.Clear();
        }

        public void EnsureCapacity(int n)
        {
            if (transforms.Length < n)
            {
                var newPrimitives = new SpritePrimitive[2 * n];
                var newTransforms = new SpriteTransform[2 * n];
                Array.Copy(primitives, newPrimitives, primitives.Length);
                Array.Copy(transforms, newTransforms, transforms.Length);
                for (int i = transforms.Length; i < newTransforms.Length; ++i)
                {
                    newPrimitives[i] = new SpritePrimitive(1) { ownerId = ownerId };
                    newTransforms[i] = new SpriteTransform { index = i, primitive = newPrimitives[i] };
                    newTransforms[i].Reset();
                }
                primitives = newPrimitives;
                transforms = newTransforms;
            }
            capacity = transforms.Length;
            member.primitives = primitives;
        }

        // The first used slot of the name; a name holding the path separator is matched against
        // the slot's animation component path instead.
        public SpriteTransform FindSlot(string name)
        {
            bool byPath = name != null && name.Contains(SpriteAnimConstants.PathSeparator);
            for (int i = 0; i < usedCount; ++i)
            {
                SpriteTransform slot = transforms[i];
                if (byPath ? slot.component != null && slot.component.path == name : slot.name == name)
                    return slot;
            }
            return null;
        }

        public SpriteTransform FindSlotById(int id)
        {
            for (int i = 0; i < usedCount; ++i)
                if (transforms[i].id == id)
                    return transforms[i];
            return null;
        }

        // Hiding deactivates the layer member at once; showing takes effect at the next apply.
        public void SetVisible(bool flag)
        {
            visible = flag && enabled;
            if (!visible)
                member.active = false;
        }

        public Matrix4x4 GetRenderMatrix()
        {
            Quaternion rotation;
            Vector3 planeScale;
            float s = uniformScale;
            if (plane == SpriteRenderPlane.XZ)
            {
                rotation = Quaternion.AngleAxis(-extraRotation, Vector3.AxisY);
                planeScale = new Vector3(scale.x * s, s, scale.y * s);
            }
            else if (plane == SpriteRenderPlane.ZY)
            {
                rotation = Quaternion.AngleAxis(-extraRotation, Vector3.AxisX);
                planeScale = new Vector3(s, scale.y * s, scale.x * s);
            }
            else
            {
                rotation = Quaternion.AngleAxis(extraRotation, Vector3.AxisZ);
                planeScale = new Vector3(scale.x * s, scale.y * s, s);
            }
            return TransformGetter().LocalToWorldMatrixGetter() * Matrix4x4.TRS(new Vector3(0.0f, 0.0f, 0.0f), rotation, planeScale);
        }

        void Reset() { ResetToDefaults(); }

        // Editor only: the first template of the default mode and the kit's default sprite.
        public void ResetToDefaults()
        {
            if (Application.isPlaying)
                return;
            foreach (Object found in FindObjectsOfType(typeof(SpriteMaterialTemplate)))
            {
                var candidate = (SpriteMaterialTemplate)found;
                if (candidate.mode == SpriteMaterialTemplate.DefaultMode)
                {
                    template = candidate;
                    break;
                }
            }
            foreach (Object found in FindObjectsOfType(typeof(Sprite)))
            {
                if (found.name != DefaultSpriteName)
                    continue;
                Clear();
                AddSprite((Sprite)found);
                break;
            }
            Apply();
        }
    }
}
