// Scripts of the input tests: calls into TarnuEngine.Input and the on-screen keyboard that answer
// in text, and a receiver that records the mouse messages its game object hears.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace InputFixtures
{
    public static class Trace
    {
        static readonly List<string> events = new List<string>();

        public static void Add(string entry) { events.Add(entry); }

        public static string Take()
        {
            string text = string.Join(",", events.ToArray());
            events.Clear();
            return text;
        }

        // "true", "false", or "!<message>" for a TarnuException.
        public static string Try(Func<bool> call)
        {
            try { return call() ? "true" : "false"; }
            catch (TarnuException e) { return "!" + e.Message; }
        }
    }

    public static class InputCalls
    {
        // Held, down and up of a key code: "held down up".
        public static string Key(int code)
        {
            return Trace.Try(() => Input.GetKeyInt(code)) + " " + Trace.Try(() => Input.GetKeyDownInt(code)) + " " +
                   Trace.Try(() => Input.GetKeyUpInt(code));
        }
        public static string KeyUpByName(string name) { return Trace.Try(() => Input.KeyUpByName(name)); }
        public static string MouseButton(int button)
        {
            return Trace.Try(() => Input.GetMouseButton(button)) + " " + Trace.Try(() => Input.GetMouseButtonDown(button)) + " " +
                   Trace.Try(() => Input.GetMouseButtonUp(button));
        }
        public static string MousePosition()
        {
            Vector3 p = Input.mousePosition;
            return p.x + " " + p.y + " " + p.z;
        }
        // "count;id phase x y;..." or "!<message>" for the index asked.
        public static string Touches(int index)
        {
            string text = Input.touchCount.ToString();
            for (int i = 0; i < Input.touchCount; ++i)
            {
                Touch t = Input.GetTouch(i);
                text += ";" + t.IdGetter() + " " + t.StateGetter() + " " + t.PositionGetter().x + " " + t.PositionGetter().y;
            }
            try { Input.GetTouch(index); }
            catch (TarnuException e) { text += ";!" + e.Message; }
            return text;
        }
        public static string Composition()
        {
            Input.imeCompositionMode = 1;
            Input.CompositionCursorPosSetter(new Vector2(3, 4));
            return Input.compositionString + "|" + Input.inputString;
        }
    }

    public static class KeyboardCalls
    {
        static TouchScreenKeyboard keyboard;

        public static void Open(string text) { keyboard = TouchScreenKeyboard.OpenKeyboard(text); }
        public static void OpenWith(string text, int type, string placeholder)
        {
            keyboard = TouchScreenKeyboard.OpenKeyboard(text, type, false, false, true, true, placeholder);
        }
        public static string State() { return keyboard.text + "|" + keyboard.done; }
        public static void SetActive(bool active) { keyboard.active = active; }
        public static void Destroy() { keyboard.Destroy(); }
        // Keyboards nothing refers to, left for the collector.
        public static void Abandon()
        {
            keyboard = null;
            for (int i = 0; i < 200; ++i)
                TouchScreenKeyboard.OpenKeyboard("abandoned");
        }
        public static void Collect()
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
        }
    }

    public static class CursorCalls
    {
        public static float FlashSpeed() { return TarnuEngine.GUISettings.Internal_GetCursorFlashSpeed(); }
    }

    public static class MouseCalls
    {
        static readonly List<GameObject> made = new List<GameObject>();
        static Camera first;

        public static void Send(int mouseUsed) { SendMouseEvents.DoSendMouseEvents(mouseUsed, 1); }

        // A camera at z = -10 looking along +z, with a GUI layer.
        public static Camera MakeCamera(string name)
        {
            var gameObject = new GameObject(name);
            made.Add(gameObject);
            gameObject.transform.PositionSetter(new Vector3(0f, 0f, -10f));
            Camera camera = (Camera)gameObject.AddComponent("Camera");
            gameObject.AddComponent("GUILayer");
            if (first == null)
                first = camera;
            return camera;
        }

        // A unit box at (x, 0, 0) on the layer, whose MouseReceiver records what it hears.
        public static GameObject MakeBox(string name, float x, int layer)
        {
            var gameObject = new GameObject(name);
            made.Add(gameObject);
            gameObject.transform.PositionSetter(new Vector3(x, 0f, 0f));
            gameObject.layer = layer;
            gameObject.AddComponent("BoxCollider");
            gameObject.AddComponentOfType(typeof(MouseReceiver));
            return gameObject;
        }

        public static GameObject MakeGUITexture(string name)
        {
            var gameObject = new GameObject(name);
            made.Add(gameObject);
            gameObject.AddComponent("GUITexture");
            gameObject.AddComponentOfType(typeof(MouseReceiver));
            return gameObject;
        }

        // The screen point of a world position through the first camera made.
        public static float ScreenX(float x) { return first.WorldToScreenPoint(new Vector3(x, 0f, 0f)).x; }
        public static float ScreenY(float x) { return first.WorldToScreenPoint(new Vector3(x, 0f, 0f)).y; }

        public static void DestroyMade()
        {
            foreach (GameObject gameObject in made)
                TarnuEngine.Object.DestroyImmediateDefault(gameObject);
            made.Clear();
            first = null;
            Send(0); // forget the hits
        }
    }

    public class MouseReceiver : MonoBehaviour
    {
        void Note(string message) { Trace.Add(GameObjectGetter().name + "." + message); }
        void OnMouseDown() { Note("down"); }
        void OnMouseUpAsButton() { Note("click"); }
        void OnMouseUp() { Note("up"); }
        void OnMouseDrag() { Note("drag"); }
        void OnMouseOver() { Note("over"); }
        void OnMouseExit() { Note("exit"); }
        void OnMouseEnter() { Note("enter"); }
    }
}

// The cursor's flash speed is read by the GUI settings class of the GUI layer; this declares the
// one internal call so that the test reaches it.
namespace TarnuEngine
{
    public static class GUISettings
    {
        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.InternalCall)]
        public static extern float Internal_GetCursorFlashSpeed();
    }
}
