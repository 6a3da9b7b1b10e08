// Sets the engine camera beside it up as an orthographic 2D camera for a design resolution: the
// viewport fitted to the screen by a scale mode, the projection with a half-pixel shift where the
// graphics device needs one, the screen borders cleared, and the layer-batching sprite builder
// that draws the sprite renderers of the layers it sees.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    public class Camera2D : MonoBehaviour
    {
        public const int ScaleCentred = 0, ScaleStretched = 1, ScaleLetterboxed = 2;
        public const string BuilderNameSuffix = " Sprite Batch";
        // Devices whose lower-case version text holds this need no half-pixel shift: the GL family
        // samples texel centres at half pixels already.
        public const string NoShiftDeviceLiteral = "opengl";
        public const int BuilderHideFlags = 8;
        public const float FarPlane = 1024.0f;

        public SpriteLayerBatchRenderer builder;
        public float designWidth = 800.0f;
        public float designHeight = 600.0f;
        [SerializeField] float orthographicSize = 300.0f;
        public int cullingMask;
        public bool fitWidth;
        public bool cull = true;
        public int scaleMode = ScaleStretched;
        public Color backgroundColor = new Color(0.0f, 0.0f, 0.0f, 1.0f);
        public bool clearBorders;
        public int meshCapacity = SpriteMeshBuilder.DefaultCapacity;
        [NonSerialized] public float effectiveWidth;
        [NonSerialized] public bool noHalfPixelShift;
        [NonSerialized] public bool needsClear;
        [NonSerialized] bool clearing;

        public float OrthographicSize
        {
            get { return orthographicSize; }
            set
            {
                float oldWidth = designWidth, oldHeight = designHeight;
                orthographicSize = value;
                designHeight = 2.0f * value;
                if (oldHeight != 0.0f)
                    designWidth = designHeight * oldWidth / oldHeight;
            }
        }

        Camera EngineCamera { get { return (Camera)GetComponent(typeof(Camera)); } }

        void Awake()
        {
            cullingMask = -1;
            if (builder != null)
                return;
            var holder = new GameObject(GameObjectGetter().name + BuilderNameSuffix);
            holder.AddComponent("MeshFilter");
            holder.AddComponent("MeshRenderer");
            builder = holder.AddComponentOfType<SpriteLayerBatchRenderer>();
            holder.hideFlags = BuilderHideFlags;
        }

        void OnDestroy()
        {
            if (builder == null)
                return;
            if (Application.isPlaying)
                Destroy(builder.GameObjectGetter(), 0.0f);
            else
                DestroyImmediateDefault(builder.GameObjectGetter());
            SpriteLayerRegistry.Reset();
        }

        void OnEnable()
        {
            effectiveWidth = fitWidth && Screen.height > 0 ? designHeight * Screen.width / Screen.height : designWidth;
            if (builder != null)
            {
                builder.GameObjectGetter().SetActive(true);
                builder.enabled = true;
            }
            noHalfPixelShift = NeedsNoShift(SystemInfo.graphicsDeviceVersion);
            Apply();
        }

        void OnDisable()
        {
            if (builder != null)
                builder.enabled = false;
        }

        void Update()
        {
            if (clearing)
                return;
            Apply();
            UpdateVisibility();
        }

        void OnValidate()
        {
            if (Application.isEditor && !Application.isPlaying)
                UpdateVisibility();
        }

        void OnPreRender()
        {
            if (clearBorders)
                ClearBorders();
        }

        void OnDrawGizmos()
        {
            Gizmos.DrawWireSphere(TransformGetter().PositionGetter(), ViewRadius());
        }

        public static bool NeedsNoShift(string deviceVersion)
        {
            return deviceVersion != null && deviceVersion.ToLowerInvariant().Contains(NoShiftDeviceLiteral);
        }

        float ViewRadius()
        {
            return (float)Math.Sqrt(designWidth * designWidth + designHeight * designHeight) * 0.5f;
        }

        public void HandOverCapacity()
        {
            if (builder != null)
                builder.capacity = meshCapacity;
        }

        public void UpdateVisibility()
        {
            if (builder != null)
                builder.Rebuild(cull, TransformGetter().PositionGetter(), ViewRadius());
        }

        public void Apply()
        {
            OrthographicSize = designHeight / 2.0f;
            Camera camera = EngineCamera;
            if (camera != null)
            {
                camera.orthographic = true;
                camera.orthographicSize = designHeight / 2.0f;
                camera.aspect = designWidth / designHeight;
                camera.cullingMask = cullingMask;
            }
            if (builder != null)
            {
                builder.layerMask = cullingMask;
                int lowest = LowestLayer(cullingMask);
                if (lowest >= 0)
                    builder.GameObjectGetter().layer = lowest;
            }
            float halfWidth = designWidth / 2.0f, halfHeight = designHeight / 2.0f;
            if (fitWidth)
            {
                effectiveWidth = Screen.height > 0 ? designHeight * Screen.width / Screen.height : designWidth;
                scaleMode = ScaleStretched;
                halfWidth = effectiveWidth / 2.0f;
            }
            else
            {
                effectiveWidth = designWidth;
            }
            if (camera == null)
                return;
            camera.ProjectionMatrixSetter(Projection(halfWidth, halfHeight, noHalfPixelShift));
            float screenWidth = Screen.width, screenHeight = Screen.height;
            if (screenWidth > 0 && screenHeight > 0)
            {
                camera.PixelRectSetter(PixelRect(scaleMode, screenWidth, screenHeight, designWidth, designHeight));
                needsClear = scaleMode != ScaleStretched;
            }
        }

        public static int LowestLayer(int mask)
        {
            for (int layer = 0; layer < 32; ++layer)
                if ((mask & (1 << layer)) != 0)
                    return layer;
            return -1;
        }

        // The shift moves the view half a pixel right and down, for devices that sample pixel
        // corners.
        public static Matrix4x4 Projection(float halfWidth, float halfHeight, bool noShift)
        {
            if (noShift)
                return Matrix4x4.Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.0f, FarPlane);
            return Matrix4x4.Ortho(-halfWidth + 0.5f, halfWidth + 0.5f, -halfHeight - 0.5f, halfHeight - 0.5f, -0.01f, FarPlane);
        }

        public static Rect PixelRect(int scaleMode, float screenWidth, float screenHeight, float designWidth, float designHeight)
        {
            switch (scaleMode)
            {
            case ScaleCentred:
                return new Rect((screenWidth - designWidth) / 2.0f, (screenHeight - designHeight) / 2.0f, designWidth, designHeight);
            case ScaleLetterboxed:
                if (screenWidth / screenHeight < designWidth / designHeight)
                {
                    float h = screenWidth * designHeight / designWidth;
                    return new Rect(0.0f, (screenHeight - h) / 2.0f, screenWidth, h);
                }
                float w = screenHeight * designWidth / designHeight;
                return new Rect((screenWidth - w) / 2.0f, 0.0f, w, screenHeight);
            default:
                return new Rect(0.0f, 0.0f, screenWidth, screenHeight);
            }
        }

        // Renders the camera once over the whole screen with nothing culled in: only the clear.
        public void ClearBorders()
        {
            Camera camera = EngineCamera;
            if (!needsClear || clearing || camera == null || Screen.width <= 0 || Screen.height <= 0)
                return;
            clearing = true;
            int flags = camera.clearFlags;
            Color colour = camera.BackgroundColorGetter();
            Rect rect = camera.PixelRectGetter();
            int mask = camera.cullingMask;
            camera.PixelRectSetter(new Rect(0.0f, 0.0f, Screen.width, Screen.height));
            camera.cullingMask = 0;
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(backgroundColor);
            camera.Render();
            camera.cullingMask = mask;
            camera.PixelRectSetter(rect);
            camera.clearFlags = flags;
            camera.BackgroundColorSetter(colour);
            clearing = false;
        }
    }
}
