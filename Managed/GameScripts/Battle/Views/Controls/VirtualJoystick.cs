// A round on-screen stick of the battle, drawn in the immediate-mode GUI: base, an arrow turned
// towards the stick's direction and a knob. Every frame the touch nearest its centre counts when it
// lies inside the circle: its direction from the centre and its squared distance.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class VirtualJoystick : MonoBehaviour
    {
        public const float DegreesPerRadian = 57.29578f;

        public Texture arrowTexture;
        public Texture knobTexture;
        public Texture baseTexture;
        public bool joystickVisible = true;
        public float radius = 80.0f;
        public float scaledRadius;
        public float squaredDistance;
        public Vector2 stickDirection = new Vector2(0f, 0f);

        void Start()
        {
            scaledRadius = radius * UIKitTools.guiScale;
            stickDirection.y = 1.0f;
        }

        void Update() { ReadTouches(); }

        void OnGUI() { Draw(); }

        // In screen pixels from the bottom left.
        public Vector2 PixelCentre()
        {
            Vector3 p = TransformGetter().PositionGetter();
            return new Vector2(p.x * Screen.width, p.y * Screen.height);
        }

        static float SquaredDistance(Vector2 a, Vector2 b)
        {
            float dx = a.x - b.x, dy = a.y - b.y;
            return dx * dx + dy * dy;
        }

        // Of equally near touches the earlier one counts; one outside the circle leaves the direction.
        public void ReadTouches()
        {
            squaredDistance = 0f;
            int count = Input.touchCount;
            if (count == 0)
                return;
            Vector2 c = PixelCentre();
            Vector2 nearest = Input.GetTouch(0).PositionGetter();
            float best = SquaredDistance(nearest, c);
            for (int i = 1; i < count; i++)
            {
                Vector2 at = Input.GetTouch(i).PositionGetter();
                float d = SquaredDistance(at, c);
                if (d < best)
                {
                    best = d;
                    nearest = at;
                }
            }
            if (!IsInside(best))
                return;
            var v = new Vector2(nearest.x - c.x, nearest.y - c.y);
            squaredDistance = v.x * v.x + v.y * v.y;
            v.Normalize();
            stickDirection = v;
        }

        public bool IsInside(float squared) { return squared < scaledRadius * scaledRadius; }

        public float GetSquaredDistance() { return squaredDistance; }
        public Vector2 GetDirection() { return stickDirection; }

        public void Remove()
        {
            UnloadTexture(ref arrowTexture);
            UnloadTexture(ref knobTexture);
            UnloadTexture(ref baseTexture);
            Object.DestroyNoDelay(GameObjectGetter());
        }

        static void UnloadTexture(ref Texture texture)
        {
            if (texture != null)
                Resources.UnloadAsset(texture);
            texture = null;
        }

        // The stick's own empty entry.
        public void Refresh() {}

        public void Draw()
        {
            if (!joystickVisible)
                return;
            Vector2 c = PixelCentre();
            int x = (int)c.x, y = (int)(Screen.height - c.y);
            if (baseTexture != null)
                ScreenDrawTools.DrawCentered(c.x, Screen.height - c.y, baseTexture);
            if (arrowTexture != null)
                ScreenDrawTools.DrawRotated(arrowTexture, x, y, arrowTexture.WidthGetter() / 2, arrowTexture.HeightGetter() / 2,
                    ArrowAngle(stickDirection.x, -stickDirection.y));
            if (knobTexture != null)
                ScreenDrawTools.DrawCentered(c.x, Screen.height - c.y, knobTexture);
        }

        // The GUI angle of a direction given with y downwards: right 90, up 0, left 270, down 180.
        public static float ArrowAngle(float x, float y)
        {
            var v = new Vector2(x, y);
            v.Normalize();
            float a = Mathf.Acos(Vector2.Dot(v, new Vector2(1f, 0f))) * DegreesPerRadian + 90f;
            return v.y < 0f ? 180f - a : a;
        }
    }
}
