// A debugging aid: the most recent lines of text kept in a static list, one trace object kept for
// the whole run, and rectangle outlines drawn with the engine's debug lines.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class DebugTrace : MonoBehaviour
    {
        public const string TraceObjectName = "_DebugTrace";
        // The list holds at most one more line than this.
        const int KeptLines = 20;

        public static DebugTrace instance;
        public static List<string> lines = new List<string>();

        public static void Log(string text)
        {
            if (lines.Count > KeptLines)
                lines.RemoveAt(0);
            lines.Add(text);
            if (instance != null)
                return;
            var holder = new GameObject(TraceObjectName);
            instance = holder.AddComponentOfType<DebugTrace>();
            DontDestroyOnLoad(holder);
        }

        // The outline of the box centre +- extents, in red at the centre's depth.
        public static void DrawRect(Vector3 centre, Vector3 extents)
        {
            Vector3 min = centre - extents;
            Vector3 max = centre + extents;
            float z = centre.z;
            Color red = new Color(1.0f, 0.0f, 0.0f, 1.0f);
            Debug.DrawLineDefault(new Vector3(min.x, min.y, z), new Vector3(max.x, min.y, z), red);
            Debug.DrawLineDefault(new Vector3(min.x, min.y, z), new Vector3(min.x, max.y, z), red);
            Debug.DrawLineDefault(new Vector3(max.x, min.y, z), new Vector3(max.x, max.y, z), red);
            Debug.DrawLineDefault(new Vector3(min.x, max.y, z), new Vector3(max.x, max.y, z), red);
        }
    }
}
