// Scripts and helpers the engine interface tests drive from native code.
using TarnuEngine;

namespace EngineApiFixtures
{
    // Moves its transform one unit along x per second of game time and logs where it is.
    public class Mover : MonoBehaviour
    {
        public static float lastDeltaTime;
        public static int lastFrameCount;
        public static float lastTime;
        public static float lastRealtime;

        void Update()
        {
            lastDeltaTime = Time.deltaTime;
            lastFrameCount = Time.frameCount;
            lastTime = Time.time;
            lastRealtime = Time.realtimeSinceStartup;
            Transform t = TransformGetter();
            t.TranslateBy(new Vector3(Time.deltaTime, 0f, 0f), Transform.WorldSpace);
            Debug.LogMessage("at " + t.PositionGetter().x.ToString("F2"));
        }
    }

    // The managed value-type operations, for comparison with the native math.
    public static class ValueMath
    {
        public static Quaternion QuaternionProduct(Quaternion a, Quaternion b) { return a * b; }
        public static Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }
        public static Quaternion FromEuler(Vector3 degrees) { return Quaternion.FromEulerDegrees(degrees); }
        public static Quaternion AngleAxis(float degrees, Vector3 axis) { return Quaternion.AngleAxis(degrees, axis); }
        public static Matrix4x4 MatrixProduct(Matrix4x4 a, Matrix4x4 b) { return a * b; }
        public static Vector3 TransformPoint(Matrix4x4 m, Vector3 p) { return m.TransformPointAffine(p); }
        public static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) { return Matrix4x4.TRS(position, rotation, scale); }
        public static Matrix4x4 Ortho(float l, float r, float b, float t, float n, float f) { return Matrix4x4.Ortho(l, r, b, t, n, f); }
    }

    public static class Calls
    {
        public static void SetTimeScale(float scale) { Time.timeScale = scale; }
        public static float TimeScale() { return Time.timeScale; }
        public static void Log(int level, string message, Object context) { Debug.Internal_Log(level, message, context); }
        public static void WriteToConsole(string text)
        {
            TarnuLogWriter.InstallAsConsoleOutput();
            System.Console.Write(text);
        }
        public static void DetachChildren(Transform t) { t.DetachChildren(); }
        public static void SetParent(Transform t, Transform parent) { t.parent = parent; }
        public static Vector3 Position(Transform t) { return t.PositionGetter(); }
        public static string Text(TextAsset asset) { return asset.text; }
        public static string AsString(TextAsset asset) { return asset.ToString(); }
        public static byte[] Bytes(TextAsset asset) { return asset.bytes; }

        static readonly System.Collections.Generic.List<string> heard = new System.Collections.Generic.List<string>();

        // Records every forwarded message with the thread it arrived on.
        public static void ListenThreaded()
        {
            Application.SetLogHandlerThreaded((message, trace, type) =>
            {
                lock (heard)
                    heard.Add(message + (System.Threading.Thread.CurrentThread.ManagedThreadId == mainThread ? " on main" : " on other"));
            });
        }

        public static void StopListening() { Application.SetLogHandler(null); }

        // Logs on a thread the runtime started, which then keeps running managed code.
        public static string LogFromManagedThread(string message)
        {
            string after = null;
            System.Threading.Thread thread = new System.Threading.Thread(() =>
            {
                Debug.Internal_Log(0, message, null);
                after = new System.Text.StringBuilder("still ").Append("running").ToString();
            });
            thread.Start();
            thread.Join();
            return after;
        }

        public static string TakeHeard()
        {
            lock (heard)
            {
                string all = string.Join("|", heard.ToArray());
                heard.Clear();
                return all;
            }
        }

        static readonly int mainThread = System.Threading.Thread.CurrentThread.ManagedThreadId;
    }

    // Per-frame script work in loops, for the benchmarks.
    public static class Loops
    {
        public static void MovePosition(Transform t, int count)
        {
            Vector3 step = new Vector3(0.001f, 0f, 0f);
            for (int i = 0; i < count; ++i)
                t.PositionSetter(t.PositionGetter() + step);
        }

        public static Vector3 RotateRepeatedly(Quaternion q, Vector3 v, int count)
        {
            for (int i = 0; i < count; ++i)
                v = q * v;
            return v;
        }
    }
}
