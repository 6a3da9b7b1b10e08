// The screen of the bench's offscreen surface: its reported size set for a test and put back
// after it, an interface camera that shows one world unit per pixel around the screen centre, real
// time run on in frames, and the errors logged meanwhile.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameScreenBench
{
    public sealed class BenchScreen : IDisposable
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_SetScreenSize(int width, int height);

        public const double FrameSeconds = 0.05;

        readonly int previousWidth = Screen.width, previousHeight = Screen.height;
        public readonly List<string> errors = new List<string>();

        public BenchScreen(int width, int height)
        {
            Assert.AreEqual(1, TarnuTestHost_SetScreenSize(width, height), "screen size set");
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Error || type == LogType.Exception) errors.Add(message); });
        }

        // The surface's own size.
        public BenchScreen() : this(Screen.width, Screen.height) {}

        public void Dispose()
        {
            Application.SetLogHandler(null);
            TarnuTestHost_SetScreenSize(previousWidth, previousHeight);
        }

        // An orthographic camera under the parent at z -10 that maps world (x, y) to screen pixel
        // (x + W / 2, y + H / 2); it draws only when asked. Made after the size is set, so its aspect
        // is the screen's.
        public static Camera AddPixelCamera(GameObject parent, string name)
        {
            GameObject holder = UIKit.UIKitTools.AddChild(parent);
            holder.name = name;
            var camera = (Camera)holder.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = Screen.height * 0.5f;
            camera.enabled = false;
            holder.transform.LocalPositionSetter(new Vector3(0f, 0f, -10f));
            return camera;
        }

        // Frames of FrameSeconds until the seconds have passed.
        public static void Run(double seconds)
        {
            for (double run = 0; run < seconds - 1e-6; run += FrameSeconds)
                ScriptedInput.Frame(FrameSeconds);
        }
    }
}
