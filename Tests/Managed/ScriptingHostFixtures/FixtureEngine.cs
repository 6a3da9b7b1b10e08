// A stand-in for the engine interface assembly: the classes of namespace TarnuEngine that the
// scripting host looks up by name, with the wrapper layout of TarnuEngine.Object.
using System;

namespace TarnuEngine
{
    public class Object
    {
        public int m_InstanceID;
        public IntPtr m_CachedPtr;
        public int InstanceIDForTests { get { return m_InstanceID; } }
    }

    public class Component : Object {}
    public class Behaviour : Component {}
    public class MonoBehaviour : Behaviour {}
    public class GameObject : Object {}
    // A class of the engine namespace that does not derive from Object: never an engine class.
    public class Texture2D {}

    public class TarnuException : Exception
    {
        public TarnuException() {}
        public TarnuException(string message) : base(message) {}
    }

    public class SerializeField : Attribute {}

    public static class StackTraceUtility
    {
        public static string ProjectFolder;
        // Set by tests: ExtractStringFromExceptionInternal throws.
        public static bool FailExtraction;

        public static void SetProjectFolder(string folder) { ProjectFolder = folder; }

        public static string ExtractStackTrace() { return Environment.StackTrace; }

        public static void ExtractStringFromExceptionInternal(object exception, out string message, out string stackTrace)
        {
            if (FailExtraction)
                throw new ArgumentException("extraction refused");
            Exception e = (Exception)exception;
            message = e.GetType().Name + ": " + e.Message;
            stackTrace = e.Data.Contains("stack") ? (string)e.Data["stack"] : e.StackTrace;
        }

        // Marks the text so tests can tell it was post-processed.
        public static string PostprocessStacktrace(string stackTrace, bool simplify)
        {
            return simplify ? stackTrace.Replace("[processed-away]", "") : stackTrace;
        }
    }
}

namespace TarnuEditor
{
    public static class EditorOnly
    {
        public static int Answer() { return 7; }
    }
}
