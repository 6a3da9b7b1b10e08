// Plays a view curve on the view area (the 2D camera of its object): a shake moves the area off its
// start position by 3.5 x the curve value and puts it back at the end, a zoom scales the area's
// size; the area is kept between 0 and the bounds object's top edge.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class ViewCurveEffect : MonoBehaviour
    {
        public const float ShakeFactor = 3.5f;

        public ViewCurveAsset curveAsset;
        public Transform ownTransform;
        public Camera2D viewArea;
        public ViewBounds viewBounds;
        public Transform viewCompanion;
        public bool playing;
        public Vector3 startPosition;
        public float time;
        public float duration;
        public float baseWidth = 960.0f;
        public float baseHeight;
        public float startWidth, startHeight;

        public void SetCurve(string path) { curveAsset = Resources.LoadByPath(path) as ViewCurveAsset; }

        void Start()
        {
            viewArea = GetComponent<Camera2D>();
            ownTransform = TransformGetter();
            baseHeight = BaseHeightFor(baseWidth, Screen.width, Screen.height);
            if (viewArea == null)
                return;
            SetAreaSize(baseWidth, baseHeight);
            startPosition = ownTransform.PositionGetter();
            startWidth = viewArea.designWidth;
            startHeight = viewArea.designHeight;
        }

        public static float BaseHeightFor(float width, int screenWidth, int screenHeight)
        {
            return screenWidth > 0 ? width * screenHeight / screenWidth : width;
        }

        void SetAreaSize(float width, float height)
        {
            viewArea.designWidth = width;
            viewArea.designHeight = height;
        }

        public void Play()
        {
            if (curveAsset == null || curveAsset.curve == null || viewArea == null)
                return;
            SetAreaSize(baseWidth, baseHeight);
            time = 0.0f;
            int keys = curveAsset.curve.length;
            duration = keys > 0 ? curveAsset.curve.KeyAt(keys - 1).TimeGetter() : 0.0f;
            playing = true;
            startPosition = ownTransform.PositionGetter();
            GameObject bounds = GameObject.Find(SceneObjectNames.ViewBoundsName);
            if (bounds == null)
            {
                Debug.LogMessage(SceneObjectNames.ViewBoundsMissingText);
                playing = false;
                return;
            }
            viewCompanion = bounds.transform;
            viewBounds = bounds.GetComponent<ViewBounds>();
        }

        // Puts the base size back while nothing plays; invoked by name.
        public void RestoreBaseSize()
        {
            if (!playing && viewArea != null)
                SetAreaSize(baseWidth, baseHeight);
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float dt)
        {
            if (curveAsset == null || !playing)
                return;
            time += dt;
            int mode = curveAsset.mode;
            if (time >= duration)
            {
                playing = false;
                if (mode == ViewCurveAsset.MoveHorizontally || mode == ViewCurveAsset.MoveVertically)
                    ownTransform.PositionSetter(startPosition);
                return;
            }
            float v = curveAsset.amplitude * curveAsset.curve.Evaluate(time);
            Vector3 position = ownTransform.PositionGetter();
            if (mode == ViewCurveAsset.MoveHorizontally)
                position.x = startPosition.x + ShakeFactor * v;
            else if (mode == ViewCurveAsset.MoveVertically)
                position.y = startPosition.y + ShakeFactor * v;
            else if (mode == ViewCurveAsset.Zoom)
                SetAreaSize(baseWidth * v, baseHeight * v);
            if (viewBounds != null)
                position.y = KeepInBounds(position.y, startHeight * 0.5f, viewBounds.top);
            ownTransform.PositionSetter(position);
        }

        // The top edge at most at the bound, then the bottom edge at least at 0.
        public static float KeepInBounds(float y, float halfHeight, int top)
        {
            if (y + halfHeight > top)
                y = top - halfHeight;
            if (y - halfHeight < 0.0f)
                y = halfHeight;
            return y;
        }
    }
}
