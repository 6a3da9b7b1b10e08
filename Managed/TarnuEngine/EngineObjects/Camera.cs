// The camera component: clip planes, projection, depth, masks, background colour, viewport
// rectangles and target texture; conversions between world, viewport and screen points; the main
// camera, the list of all cameras and rendering at once. Value types cross through by-reference
// internal calls.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    // What a camera clears before drawing.
    /// <summary>What a camera clears before it draws.</summary>
    public enum CameraClearMode
    {
        /// <summary>Clears to the sky box.</summary>
        Skybox = 1,
        /// <summary>Clears to the background colour.</summary>
        SolidColor = 2,
        /// <summary>Clears only the depth buffer.</summary>
        DepthOnly = 3,
        /// <summary>Clears nothing.</summary>
        Nothing = 4,
    }

    /// <summary>Draws the scene's objects of its culling mask, as seen from its transform, into the screen or its target texture. Cameras draw in the order of their depth.</summary>
    public class Camera : Behaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public Camera() {}

        /// <summary>The distance of the near clipping plane.</summary>
        public extern float nearClipPlane { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The distance of the far clipping plane.</summary>
        public extern float farClipPlane { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Half the height of the view in world units, when orthographic.</summary>
        public extern float orthographicSize
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        /// <summary>Whether the camera projects orthographically (no perspective), as interface cameras do.</summary>
        public extern bool orthographic
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        /// <summary>Whether the camera projects orthographically.</summary>
        public bool IsOrthographicGetter() { return orthographic; }
        /// <summary>The camera's place in the drawing order: lower depths draw first.</summary>
        public extern float depth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        /// <summary>Sets the width-to-height ratio of the view (by default the viewport's).</summary>
        public extern float aspect { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The layers the camera draws, one bit per layer.</summary>
        public extern int cullingMask
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        /// <summary>The layers whose objects receive the mouse events of this camera.</summary>
        public extern int eventMask { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The colour the camera clears to (with clear flags SolidColor).</summary>
        public Color BackgroundColorGetter() { Color value; INTERNAL_get_backgroundColor(out value); return value; }
        /// <summary>Sets the colour the camera clears to.</summary>
        public void BackgroundColorSetter(Color value) { INTERNAL_set_backgroundColor(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_backgroundColor(out Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_backgroundColor(ref Color value);

        /// <summary>The part of the screen the camera draws into, in viewport units (0 to 1).</summary>
        public Rect ViewportRectGetter() { Rect value; INTERNAL_get_rect(out value); return value; }
        /// <summary>Sets the part of the screen the camera draws into, in viewport units (0 to 1).</summary>
        public void ViewportRectSetter(Rect value) { INTERNAL_set_rect(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_rect(out Rect value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_rect(ref Rect value);

        /// <summary>The part of the screen the camera draws into, in pixels.</summary>
        public Rect PixelRectGetter() { Rect value; INTERNAL_get_pixelRect(out value); return value; }
        /// <summary>Sets the part of the screen the camera draws into, in pixels.</summary>
        public void PixelRectSetter(Rect value) { INTERNAL_set_pixelRect(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_pixelRect(out Rect value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_pixelRect(ref Rect value);

        /// <summary>The width of the camera's view in pixels.</summary>
        public extern float pixelWidth { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The height of the camera's view in pixels.</summary>
        public extern float pixelHeight { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The render texture the camera draws into, or null for the screen.</summary>
        public extern RenderTexture targetTexture { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Sets a projection matrix of one's own in place of the camera's.</summary>
        public void ProjectionMatrixSetter(Matrix4x4 value) { INTERNAL_set_projectionMatrix(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_projectionMatrix(ref Matrix4x4 value);

        /// <summary>What the camera clears before drawing: a CameraClearMode value.</summary>
        public extern int clearFlags
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>A world point on the screen: x and y in pixels from the bottom left, z its distance from the camera.</summary>
        public Vector3 WorldToScreenPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_WorldToScreenPoint(this, ref position, out value); return value; }
        /// <summary>A world point in viewport units: x and y from 0 to 1, z its distance from the camera.</summary>
        public Vector3 WorldToViewportPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_WorldToViewportPoint(this, ref position, out value); return value; }
        /// <summary>The world point at viewport x and y, z in world units in front of the camera.</summary>
        public Vector3 ViewportToWorldPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_ViewportToWorldPoint(this, ref position, out value); return value; }
        /// <summary>The world point at screen pixel x and y, z in world units in front of the camera.</summary>
        public Vector3 ScreenToWorldPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_ScreenToWorldPoint(this, ref position, out value); return value; }
        /// <summary>A screen point in viewport units.</summary>
        public Vector3 ScreenToViewportPoint(Vector3 position) { Vector3 value; INTERNAL_CALL_ScreenToViewportPoint(this, ref position, out value); return value; }
        /// <summary>The ray from the camera through a screen point, for ray casts.</summary>
        public Ray ScreenPointToRay(Vector3 position) { Ray value; INTERNAL_CALL_ScreenPointToRay(this, ref position, out value); return value; }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_WorldToScreenPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_WorldToViewportPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_ViewportToWorldPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_ScreenToWorldPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_ScreenToViewportPoint(Camera self, ref Vector3 position, out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_ScreenPointToRay(Camera self, ref Vector3 position, out Ray value);

        // The enabled camera of the first active game object tagged "MainCamera", or null.
        /// <summary>The first enabled camera tagged "MainCamera", or null.</summary>
        public static extern Camera main { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        // A new array: the cameras drawing to the screen, then those drawing into a texture, each by depth.
        /// <summary>Every enabled camera of the scene.</summary>
        public static extern Camera[] allCameras { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // Renders the camera at once, outside the frame's camera pass.
        /// <summary>Draws the camera's view now, into its target.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Render();
    }
}
