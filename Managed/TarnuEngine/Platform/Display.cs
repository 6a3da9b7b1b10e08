// The attached displays: their rendering and system resolutions and buffers. The built-in display
// has the native pointer 0.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A rendering buffer of a display: a render texture's instance id and its native surface; zeros name the back buffer.</summary>
    public struct RenderBuffer
    {
        internal int m_RenderTextureInstanceID;
        internal IntPtr m_BufferPtr;
    }

    /// <summary>An attached display: its rendering and system resolutions and its colour and depth buffers. The built-in display has the native pointer 0.</summary>
    public class Display
    {
        internal IntPtr nativeDisplay;

        static Display[] displays = new Display[] { new Display(IntPtr.Zero) };
        static Display mainDisplay = new Display(IntPtr.Zero);

        internal Display(IntPtr native) { nativeDisplay = native; }

        /// <summary>The width in pixels that the display renders at.</summary>
        public int RenderingWidthGetter() { int w, h; GetRenderingExtImpl(nativeDisplay, out w, out h); return w; }
        /// <summary>The height in pixels that the display renders at.</summary>
        public int RenderingHeightGetter() { int w, h; GetRenderingExtImpl(nativeDisplay, out w, out h); return h; }
        /// <summary>The display's width in pixels as the system reports it.</summary>
        public int SystemWidthGetter() { int w, h; GetSystemExtImpl(nativeDisplay, out w, out h); return w; }
        /// <summary>The display's height in pixels as the system reports it.</summary>
        public int SystemHeightGetter() { int w, h; GetSystemExtImpl(nativeDisplay, out w, out h); return h; }
        /// <summary>The display's colour buffer.</summary>
        public RenderBuffer ColorBufferGetter() { RenderBuffer color, depth; GetRenderingBuffersImpl(nativeDisplay, out color, out depth); return color; }
        /// <summary>The display's depth buffer.</summary>
        public RenderBuffer DepthBufferGetter() { RenderBuffer color, depth; GetRenderingBuffersImpl(nativeDisplay, out color, out depth); return depth; }

        /// <summary>Sets the resolution in pixels that the display renders at.</summary>
        public void SetRenderingResolution(int width, int height) { SetRenderingResolutionImpl(nativeDisplay, width, height); }

        /// <summary>The main display: the first of the attached displays.</summary>
        public static Display MainGetter() { return mainDisplay; }

        // A new display per pointer, in order; the first becomes the main display.
        static void ReplaceDisplayList(IntPtr[] natives)
        {
            if (natives.Length == 0)
                throw new IndexOutOfRangeException("Index was outside the bounds of the array.");
            Display[] list = new Display[natives.Length];
            for (int i = 0; i < natives.Length; ++i)
                list[i] = new Display(natives[i]);
            displays = list;
            mainDisplay = list[0];
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void GetSystemExtImpl(IntPtr display, out int width, out int height);
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void GetRenderingExtImpl(IntPtr display, out int width, out int height);
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void GetRenderingBuffersImpl(IntPtr display, out RenderBuffer color, out RenderBuffer depth);
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void SetRenderingResolutionImpl(IntPtr display, int width, int height);
    }
}
