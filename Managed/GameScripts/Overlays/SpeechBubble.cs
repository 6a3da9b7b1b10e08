// A speech bubble over a battle actor: an interface object (text, stretched background, tail)
// that follows its target on screen and hides itself once its time on the server's clock is over.
using System;
using GameScripts.SceneKit;
using TarnuEngine;
using UIKit;

namespace GameScripts.Overlays
{
    public class SpeechBubble : MonoBehaviour
    {
        public const float MinimumDepth = 0.0002f;
        public const float TextScale = 20.0f;
        public const float TextPadding = 30.0f;
        public const float LineHeight = 40.0f;
        public const float TallLineHeight = 50.0f;
        public static readonly Vector2 WrappedSize = new Vector2(180.0f, 50.0f);

        public Camera uiCamera;
        public Camera worldCamera;
        public Transform target;
        public UITextWidget textWidget;
        public Transform background;
        public Transform tail;
        public int depthIndex;
        public long startTime;
        public long duration;
        public float heightOffset;
        // The server's clock in milliseconds, installed by the hub as it starts; a bubble's own one
        // (tests put theirs in) goes first.
        public static Func<long> serverClock;
        [NonSerialized] public Func<long> serverTimeMs = InstalledClock;

        static long InstalledClock() { return serverClock != null ? serverClock() : 0; }

        public bool IsActive { get { return GameObjectGetter().activeSelf; } }
        public void SetActive(bool shown) { GameObjectGetter().SetActiveRecursively(shown); }

        void Awake()
        {
            if (uiCamera == null)
                uiCamera = FindCamera(OverlayTexts.InterfaceCameraName);
            if (worldCamera == null)
                worldCamera = FindCamera(SceneObjectNames.MainCameraName);
        }

        static Camera FindCamera(string name)
        {
            GameObject found = GameObject.Find(name);
            return found != null ? found.camera : null;
        }

        void Update()
        {
            Follow();
            if (serverTimeMs() - startTime > duration)
                SetActive(false);
        }

        // Over the target on screen; the depth follows the screen height, each bubble in its own slot.
        public void Follow()
        {
            if (target == null || worldCamera == null || uiCamera == null)
                return;
            Vector3 p = target.PositionGetter() + new Vector3(0.0f, heightOffset, 0.0f);
            Vector3 w = uiCamera.ScreenToWorldPoint(worldCamera.WorldToScreenPoint(p));
            TransformGetter().PositionSetter(new Vector3(w.x, w.y, DepthFor(w.y, depthIndex)));
        }

        public static float DepthFor(float y, int depthIndex)
        {
            float z = y / 10.0f + depthIndex / 1000.0f;
            return z < MinimumDepth ? MinimumDepth + depthIndex / 1000.0f : z;
        }

        public void Show(string text, long duration, Transform target, float heightOffset, int facing)
        {
            this.target = target;
            this.heightOffset = heightOffset;
            Follow();
            if (textWidget != null)
                textWidget.SetText(text);
            if (background != null && textWidget != null)
            {
                Vector3 scale = background.LocalScaleGetter();
                Vector2 size = BackgroundSize(textWidget, text);
                background.LocalScaleSetter(new Vector3(size.x, size.y, scale.z));
            }
            if (tail != null)
            {
                Vector3 angles = tail.LocalEulerAnglesGetter();
                angles.y = facing < 0 ? 180.0f : 0.0f;
                tail.LocalEulerAnglesSetter(angles);
            }
            this.duration = duration;
            startTime = serverTimeMs();
            SetActive(true);
        }

        // One line when the measured text fits the widget's line width, else the fixed wrapped size.
        public static Vector2 BackgroundSize(UITextWidget widget, string text)
        {
            UIBitmapFont font = widget.GetFont();
            float width = font != null ? font.MeasureText(text, widget.LineSpacing, widget.SupportEncoding).x : 0.0f;
            if (widget.LineWidth < width * TextScale)
                return WrappedSize;
            string lower = (widget.GetText() ?? "").ToLowerInvariant();
            bool tall = lower.Contains(OverlayTexts.TallMarkerA) || lower.Contains(OverlayTexts.TallMarkerB);
            return new Vector2(width * TextScale + TextPadding, tall ? TallLineHeight : LineHeight);
        }
    }
}
