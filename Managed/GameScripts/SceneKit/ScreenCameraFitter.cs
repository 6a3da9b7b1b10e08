// Fits the scene's 2D camera to the screen at a virtual width of 960 units and publishes the
// pixel-to-unit scale for the battle and scene scripts.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class ScreenCameraFitter : MonoBehaviour
    {
        public const float VirtualWidth = 960.0f;
        // The height the scene's layouts were made for; an uncentred camera keeps their bottom edge.
        public const float LayoutHeight = 640.0f;

        public static float screenScale;

        public bool centered;

        // 960 times the smaller over the larger screen side.
        public static float VirtualHeight(int screenWidth, int screenHeight)
        {
            if (screenWidth <= 0 || screenHeight <= 0)
                return VirtualWidth;
            return screenWidth > screenHeight ? VirtualWidth * screenHeight / screenWidth : VirtualWidth * screenWidth / screenHeight;
        }

        void Start()
        {
            screenScale = Screen.width / VirtualWidth;
            var camera = GetComponent<Camera2D>();
            if (camera == null)
                return;
            camera.designWidth = VirtualWidth;
            camera.designHeight = VirtualHeight(Screen.width, Screen.height);
            // Device builds clear the borders around the fitted view.
            if (!Application.isEditor)
                camera.clearBorders = true;
            PlaceCamera(camera);
            camera.Apply();
        }

        public void PlaceCamera(Camera2D camera)
        {
            Transform placed = camera.TransformGetter();
            Vector3 position = placed.PositionGetter();
            if (centered)
            {
                position.x = camera.designWidth / 2.0f;
                position.y = camera.designHeight / 2.0f;
            }
            else
                position.y = (camera.designHeight - LayoutHeight) * 0.5f;
            placed.PositionSetter(position);
        }
    }
}
