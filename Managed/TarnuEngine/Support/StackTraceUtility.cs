// Managed call stacks and exceptions as the text the engine log shows: one line per frame,
// "Namespace.Type:Method(Parameter, Types)" followed by " (at file:line)" where the runtime knows
// the location. The scripting host finds its methods by name and reads the file and line after
// "(at " of the first frame that has one.
using System;
using System.Diagnostics;
using System.Reflection;
using System.Text;

namespace TarnuEngine
{
    /// <summary>Managed call stacks and exceptions as the text the engine log shows: one line per frame, "Namespace.Type:Method(Parameter, Types)" and " (at file:line)" where the location is known.</summary>
    public class StackTraceUtility
    {
        const string NamespaceSeparator = ".";
        const string MemberSeparator = ":";
        const string ParameterListOpener = "(";
        const string ParameterSeparator = ", ";
        const string Closer = ")";
        const string LocationOpener = " (at ";
        const string LineEnd = "\n";

        // Frames of the log entry points carry no location.
        const string UnlocatedTypeName = "Debug";
        const string UnlocatedNamespace = "TarnuEngine";

        static readonly string[] EngineFramePrefixes =
        {
            "TarnuEngine.Debug:Internal_Log",
            "TarnuEngine.Debug:Log",
            "TarnuEngine.Application:CallLogCallback",
            "TarnuEngine.TarnuLogWriter:",
            "TarnuEngine.MonoBehaviour:print",
            "TarnuEngine.StackTraceUtility:",
        };

        // Post-processing markers.
        const string SkipPrefix = "--- End of";
        const string StopPrefix = "TarnuEngine.SetupCoroutine";
        const string CutMarker = " (at";
        static readonly string[] DropMarkers = { "(wrapper managed-to-native)", "(wrapper delegate-invoke)", "(wrapper runtime-invoke)" };
        const string StartDropMarker = "[";
        const string EndDropMarker = "]";
        const string LeadingWord = "at ";
        const string BracketOpener = "[0x";
        const string RemovableText = " in <filename unknown>:0";
        const string FileLocationMarker = "  in ";

        const string TypeMessageSeparator = ": ";
        const string RethrowPrefix = "Rethrow as ";
        const string NullExceptionMessage = "ExtractStringFromExceptionInternal called with null exception";
        const string NotAnExceptionMessage = "ExtractStringFromExceptionInternal called with an exception that was not of type System.Exception";

        static string projectFolder = "";

        /// <summary>Does nothing; the members are static.</summary>
        public StackTraceUtility() {}

        static StackTraceUtility() { projectFolder = ""; }

        /// <summary>The folder removed from the front of file names in frame lines; the host passes a path that ends in "/".</summary>
        public static void SetProjectFolder(string folder) { projectFolder = folder; }

        /// <summary>The call stack of the caller, one line per frame.</summary>
        public static string ExtractStackTrace() { return FormatFrames(new StackTrace(1, true)); }

        /// <summary>True when the text (a string) starts with the frame of one of the engine's log entry points.</summary>
        public static bool IsEngineFrameText(object text)
        {
            string line = (string)text;
            foreach (string prefix in EngineFramePrefixes)
            {
                if (line.StartsWith(prefix))
                    return true;
            }
            return false;
        }

        /// <summary>The exception's text: the innermost exception's name and message, a line end, then its frames.</summary>
        public static string ExceptionText(object exception)
        {
            string message = "";
            string stackTrace = "";
            ExtractStringFromExceptionInternal(exception, out message, out stackTrace);
            return message + LineEnd + stackTrace;
        }

        /// <summary>The innermost exception's name and message; its frames first, then a rethrow line and the frames of each outer exception, then the frames of the reporting code. Null raises ArgumentException, as does an object that is not an exception.</summary>
        public static void ExtractStringFromExceptionInternal(object exceptionObject, out string message, out string stackTrace)
        {
            if (exceptionObject == null)
                throw new ArgumentException(NullExceptionMessage);
            Exception exception = exceptionObject as Exception;
            if (exception == null)
                throw new ArgumentException(NotAnExceptionMessage);

            StringBuilder builder = new StringBuilder(exception.StackTrace == null ? 512 : exception.StackTrace.Length * 2);
            message = "";
            string trace = "";
            while (exception != null)
            {
                string frames = exception.StackTrace ?? "";
                trace = trace.Length == 0 ? frames : frames + LineEnd + trace;
                string name = exception.GetType().Name;
                string text = exception.Message ?? "";
                if (text.Trim().Length != 0)
                    name = name + TypeMessageSeparator + text;
                message = name;
                if (exception.InnerException != null)
                    trace = RethrowPrefix + name + LineEnd + trace;
                exception = exception.InnerException;
            }
            builder.Append(trace + LineEnd);
            builder.Append(FormatFrames(new StackTrace(1, true)));
            stackTrace = builder.ToString();
        }

        /// <summary>The runtime's stack text in the engine's frame-line form: runtime wrappers and bracketed offsets removed, locations as " (at file:line)"; strip also drops the engine's own log frames and everything from the coroutine set-up frame on. Null gives the empty string.</summary>
        public static string PostprocessStacktrace(string text, bool stripEngineInternalInformation)
        {
            if (text == null)
                return string.Empty;
            string[] lines = text.Split('\n');
            StringBuilder builder = new StringBuilder(text.Length);
            for (int i = 0; i < lines.Length; ++i)
                lines[i] = lines[i].Trim();

            for (int i = 0; i < lines.Length; ++i)
            {
                string line = lines[i];
                if (line.Length == 0 || line[0] == '\n')
                    continue;
                if (line.StartsWith(SkipPrefix))
                    continue;
                if (stripEngineInternalInformation && line.StartsWith(StopPrefix))
                    break;
                if (stripEngineInternalInformation && i < lines.Length - 1 && IsEngineFrameText(line))
                {
                    if (IsEngineFrameText(lines[i + 1]))
                        continue;
                    int cut = line.IndexOf(CutMarker);
                    if (cut != -1)
                        line = line.Substring(0, cut);
                }
                if (ContainsDropMarker(line))
                    continue;
                if (stripEngineInternalInformation && line.StartsWith(StartDropMarker) && line.EndsWith(EndDropMarker))
                    continue;
                if (line.StartsWith(LeadingWord))
                    line = line.Remove(0, LeadingWord.Length);
                int start = line.IndexOf(BracketOpener);
                int end = start == -1 ? -1 : line.IndexOf(EndDropMarker, start);
                if (start != -1 && end > start)
                    line = line.Remove(start, end - start + 1);
                line = line.Replace(RemovableText, "");
                // The class library refuses to replace an empty text.
                if (projectFolder.Length != 0)
                    line = line.Replace(projectFolder, "");
                line = line.Replace('\\', '/');
                int location = line.LastIndexOf(FileLocationMarker);
                if (location != -1)
                {
                    line = line.Remove(location, FileLocationMarker.Length);
                    line = line.Insert(location, LocationOpener);
                    line = line + Closer;
                }
                builder.Append(line + LineEnd);
            }
            return builder.ToString();
        }

        static bool ContainsDropMarker(string line)
        {
            foreach (string marker in DropMarkers)
            {
                if (line.IndexOf(marker) != -1)
                    return true;
            }
            return false;
        }

        /// <summary>The frames of the stack trace, one line each: type, method and parameter types, then " (at file:line)" when the file is known.</summary>
        public static string FormatFrames(StackTrace stackTrace)
        {
            StringBuilder builder = new StringBuilder(255);
            for (int i = 0; i < stackTrace.FrameCount; ++i)
            {
                StackFrame frame = stackTrace.GetFrame(i);
                MethodBase method = frame.GetMethod();
                if (method == null)
                    continue;
                Type type = method.DeclaringType;
                if (type == null)
                    continue;
                string nameSpace = type.Namespace;
                if (!string.IsNullOrEmpty(nameSpace))
                {
                    builder.Append(nameSpace);
                    builder.Append(NamespaceSeparator);
                }
                builder.Append(type.Name);
                builder.Append(MemberSeparator);
                builder.Append(method.Name);
                builder.Append(ParameterListOpener);
                ParameterInfo[] parameters = method.GetParameters();
                for (int p = 0; p < parameters.Length; ++p)
                {
                    if (p != 0)
                        builder.Append(ParameterSeparator);
                    builder.Append(parameters[p].ParameterType.Name);
                }
                builder.Append(Closer);
                string file = frame.GetFileName();
                if (file != null && !(type.Name == UnlocatedTypeName && type.Namespace == UnlocatedNamespace))
                {
                    builder.Append(LocationOpener);
                    if (projectFolder.Length != 0 && file.StartsWith(projectFolder))
                        file = file.Substring(projectFolder.Length);
                    builder.Append(file);
                    builder.Append(MemberSeparator);
                    builder.Append(frame.GetFileLineNumber());
                    builder.Append(Closer);
                }
                builder.Append(LineEnd);
            }
            return builder.ToString();
        }
    }
}
