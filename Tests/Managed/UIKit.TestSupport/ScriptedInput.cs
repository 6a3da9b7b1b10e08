// Input as a player gives it, injected through the engine's platform input paths: fingers on
// objects found by hierarchy path (at their screen point from the interface camera that draws
// them), the mouse, keys, controller axes and typed text, each followed by frames on the stepped
// clock.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using TarnuEngine;
using UIKit;

namespace UIKitTestSupport
{
    public static class ScriptedInput
    {
        [DllImport("__Internal")] static extern double TarnuTestHost_AdvanceRealtime(double seconds);
        [DllImport("__Internal")] static extern int TarnuTestHost_RunFrame();
        [DllImport("__Internal")] static extern void TarnuTestHost_Touch(int finger, int phase, float x, float y);
        [DllImport("__Internal")] static extern void TarnuTestHost_CloseTouchFrame();
        [DllImport("__Internal")] static extern void TarnuTestHost_SetKey(int keyCode, int pressed);
        [DllImport("__Internal")] static extern void TarnuTestHost_SetMousePosition(float x, float y);
        [DllImport("__Internal")] static extern void TarnuTestHost_SetJoystickAxis(int axis, float value);
        [DllImport("__Internal")] static extern void TarnuTestHost_TypeText(string text);
        [DllImport("__Internal")] static extern void TarnuTestHost_TypeOnKeyboard(string text, int finish);
        [DllImport("__Internal")] static extern void TarnuTestHost_ComposeOnKeyboard(string text);
        [DllImport("__Internal")] static extern void TarnuTestHost_SetPlatform(int code);

        public const int TouchBegan = 0, TouchMoved = 1, TouchEnded = 3, TouchCanceled = 4;
        // The engine's key codes of the mouse buttons start here.
        const int MouseButtonKeyBase = 323;
        public const double FrameSeconds = 1.0 / 60.0;
        // Application.platform of the handheld player (on-screen keyboard) and of a desktop (input
        // method composition).
        public const int HandheldPlatform = 8, DesktopPlatform = 7;

        // What is held down, so that a test can leave nothing pressed for the next one.
        static readonly Dictionary<int, Vector3> fingersDown = new Dictionary<int, Vector3>();
        static readonly HashSet<int> keysDown = new HashSet<int>();

        // --- Frames ---

        // The stepped clock installed and the time manager's start-up frames behind us.
        public static void Start()
        {
            TarnuTestHost_AdvanceRealtime(0.0);
            Time.timeScale = 1.0f;
            Frames(2);
        }

        public static void Stop()
        {
            TarnuTestHost_AdvanceRealtime(0.0);
            Time.timeScale = 1.0f;
        }

        // The injected input becomes this frame's; real time moves on by the seconds first.
        public static void Frame(double seconds)
        {
            TarnuTestHost_CloseTouchFrame();
            TarnuTestHost_AdvanceRealtime(seconds);
            TarnuTestHost_RunFrame();
        }

        public static void Frame() { Frame(FrameSeconds); }

        public static void Frames(int count)
        {
            for (int i = 0; i < count; ++i)
                Frame();
        }

        // --- Objects ---

        // "root/child/leaf" from a root object; none when a step is missing.
        public static GameObject Find(string path)
        {
            string[] names = path.Split('/');
            GameObject root = GameObject.Find(names[0]);
            if (root == null)
                return null;
            Transform current = root.transform;
            for (int i = 1; i < names.Length && current != null; ++i)
                current = current.Find(names[i]);
            return current != null ? current.GameObjectGetter() : null;
        }

        static GameObject Require(string path)
        {
            GameObject found = Find(path);
            if (found == null)
                throw new ArgumentException("no object at " + path);
            return found;
        }

        // Where the object's collider centre (else its position) appears on the screen, through the
        // interface camera that draws its layer.
        public static Vector3 ScreenPointOf(GameObject target)
        {
            UICamera camera = UICamera.FindForLayer(target.layer);
            if (camera == null)
                throw new ArgumentException(target.name + " is on a layer no interface camera draws");
            Collider collider = target.collider;
            Vector3 world = collider != null ? collider.BoundsGetter().CentreGetter() : target.transform.PositionGetter();
            Vector3 screen = camera.cameraComponent.WorldToScreenPoint(world);
            return new Vector3(screen.x, screen.y, 0.0f);
        }

        public static Vector3 ScreenPointOf(string path) { return ScreenPointOf(Require(path)); }

        // --- Fingers ---

        public static void TouchAt(int finger, int phase, Vector3 point)
        {
            if (phase == TouchEnded || phase == TouchCanceled)
                fingersDown.Remove(finger);
            else
                fingersDown[finger] = point;
            TarnuTestHost_Touch(finger, phase, point.x, point.y);
        }

        public static Vector3 Press(GameObject target, int finger)
        {
            Vector3 point = ScreenPointOf(target);
            TouchAt(finger, TouchBegan, point);
            Frame();
            return point;
        }

        public static Vector3 Press(string path) { return Press(Require(path), 0); }

        // The finger moves by the offset in the given number of frames.
        public static Vector3 Drag(int finger, Vector3 from, Vector2 offset, int steps)
        {
            Vector3 point = from;
            for (int i = 1; i <= steps; ++i)
            {
                point = from + new Vector3(offset.x * i / steps, offset.y * i / steps, 0.0f);
                TouchAt(finger, TouchMoved, point);
                Frame();
            }
            return point;
        }

        public static void Release(int finger, Vector3 point)
        {
            TouchAt(finger, TouchEnded, point);
            Frame();
        }

        public static void Tap(GameObject target)
        {
            Vector3 point = Press(target, 0);
            Release(0, point);
        }

        public static void Tap(string path) { Tap(Require(path)); }

        // --- Mouse, keys, controller, text ---

        public static void MouseTo(Vector3 point) { TarnuTestHost_SetMousePosition(point.x, point.y); }

        public static void MouseButton(int button, bool down) { Key(MouseButtonKeyBase + button, down); }

        public static void Key(int keyCode, bool down)
        {
            if (down)
                keysDown.Add(keyCode);
            else
                keysDown.Remove(keyCode);
            TarnuTestHost_SetKey(keyCode, down ? 1 : 0);
        }

        // Lifts every finger, key and button still down and centres the controller, in one frame.
        public static void ReleaseAll()
        {
            foreach (KeyValuePair<int, Vector3> finger in new List<KeyValuePair<int, Vector3>>(fingersDown))
                TouchAt(finger.Key, TouchEnded, finger.Value);
            foreach (int key in new List<int>(keysDown))
                Key(key, false);
            for (int axis = 0; axis < 2; ++axis)
                JoystickAxis(axis, 0.0f);
            Frame();
        }

        // Down in one frame, up in the next.
        public static void Stroke(int keyCode)
        {
            Key(keyCode, true);
            Frame();
            Key(keyCode, false);
            Frame();
        }

        public static void JoystickAxis(int axis, float value) { TarnuTestHost_SetJoystickAxis(axis, value); }

        public static void Type(string text)
        {
            TarnuTestHost_TypeText(text);
            Frame();
        }

        // Characters on the open on-screen keyboard, then (finish) its return key; a frame follows.
        public static void TypeOnKeyboard(string text, bool finish)
        {
            TarnuTestHost_TypeOnKeyboard(text, finish ? 1 : 0);
            Frame();
        }

        // An input-method composition in progress on the open on-screen keyboard.
        public static void ComposeOnKeyboard(string text) { TarnuTestHost_ComposeOnKeyboard(text); }

        // The platform code scripts read; tests that change it set HandheldPlatform back.
        public static void SetPlatform(int code) { TarnuTestHost_SetPlatform(code); }
    }
}
