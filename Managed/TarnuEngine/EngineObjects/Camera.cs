// The camera component: clip planes, projection, depth, masks, background colour, viewport
// rectangles and target texture; conversions between world, viewport and screen points; the main
// camera, the list of all cameras and rendering at once. Value types cross through by-reference
// internal calls.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    // What a camera clears before drawing.
    public enum CameraClearMode
    {
        Skybox = 1,
        SolidColor = 2,
        DepthOnly = 3,
        Nothing = 4,
    }

    public class Camera : Behaviour
    {
        public Camera() {}

        public extern float nearClipPlane { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern float farClipPlane { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern float orthographicSize
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        public extern bool orthographic
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        public bool IsOrthographicGetter() { return orthographic; }
        public extern float depth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        public extern float aspect { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern int cullingMask
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        public extern int eventMask { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public Color BackgroundColorGetter() { Color value; INTERNAL_get_backgroundColor(out value); return value; }
        public void BackgroundColorSetter(Color value) { INTERNAL_set_backgroundColor(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_backgroundColor(out Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_backgroundColor(ref Color value);

        public Rect ViewportRectGetter() { Rect value; INTERNAL_get_rect(out value); return value; }
        public void ViewportRectSetter(Rect value) { INTERNAL_set_rect(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_rect(out Rect value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_rect(ref Rect value);

        public Rect PixelRectGetter() { Rect value; INTERNAL_get_pixelRect(out value); return value; }
        public void PixelRectSetter(Rect value) { INTERNAL_set_pixelRect(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_pixelRect(out Rect value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_pixelRect(ref Rect value);

        public extern float pixelWidth { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern float pixelHeight { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern RenderTexture targetTexture { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public void ProjectionMatrixSetter(Matrix4x4 value) { INTERNAL_set_projectionMatrix(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_projectionMatrix(ref Matrix4x4 value);

        public extern int clearFlags
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public Vector3 WorldToScreenPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_WorldToScreenPoint(this, ref position, out value); return value; }
        public Vector3 WorldToViewportPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_WorldToViewportPoint(this, ref position, out value); return value; }
        public Vector3 ViewportToWorldPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_ViewportToWorldPoint(this, ref position, out value); return value; }
        public Vector3 ScreenToWorldPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_ScreenToWorldPoint(this, ref position, out value); return value; }
        public Vector3 ScreenToViewportPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_ScreenToViewportPoint(this, ref position, out value); return value; }
        public Ray ScreenPointToRay(Vector3 position) { Ray value; INTERNAL_CALL_ScreenPointToRay(this, ref position, out value); return value; }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_WorldToScreenPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_WorldToViewportPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_ViewportToWorldPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_ScreenToWorldPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_ScreenToViewportPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_ScreenPointToRay(Camera self, ref Vector3 position, out Ray value);

        // The enabled camera of the first active game object tagged "MainCamera", or null.
        public static extern Camera main { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        // A new array: the cameras drawing to the screen, then those drawing into a texture, each by depth.
        public static extern Camera[] allCameras { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Renders the camera at once, outside the frame's camera pass.
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Render();
    }
}
