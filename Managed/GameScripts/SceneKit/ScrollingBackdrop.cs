// Moves a strip of 960-wide backdrop tiles at a constant speed and moves the tile that has left the
// main camera's view to the other end of the strip, so that a few tiles scroll endlessly.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class ScrollingBackdrop : MonoBehaviour
    {
        public const float TileWidth = 960.0f;

        // From the tile that leaves the view first to the one that enters last.
        public Transform[] tiles;
        public Transform ownTransform;
        public Camera2D viewArea;
        public float speedX = 1.0f;
        public float speedY = 1.0f;

        void Start()
        {
            ownTransform = TransformGetter();
            GameObject camera = GameObject.Find(SceneObjectNames.MainCameraName);
            viewArea = camera != null ? camera.GetComponent<Camera2D>() : null;
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float dt)
        {
            ownTransform.TranslateBy(speedX * dt, speedY * dt, 0.0f);
            RecycleTile();
        }

        // At most one tile a frame. A first tile whose place at the end is empty stays where it is.
        public void RecycleTile()
        {
            if (tiles == null || tiles.Length == 0 || viewArea == null || speedX == 0.0f)
                return;
            Transform first = tiles[0];
            if (first == null)
                return;
            double x = first.PositionGetter().x;
            double viewX = viewArea.TransformGetter().PositionGetter().x;
            double halfWidth = viewArea.designWidth / 2.0;
            bool outOfView = speedX < 0.0f ? x + TileWidth < viewX - halfWidth : viewX + halfWidth < x;
            if (!outOfView)
                return;
            Transform last = tiles[tiles.Length - 1];
            if (last == null)
                return;
            for (int i = 0; i + 1 < tiles.Length; ++i)
                tiles[i] = tiles[i + 1];
            Vector3 position = last.PositionGetter();
            position.x += speedX > 0.0f ? -TileWidth : TileWidth;
            first.PositionSetter(position);
            tiles[tiles.Length - 1] = first;
        }
    }
}
