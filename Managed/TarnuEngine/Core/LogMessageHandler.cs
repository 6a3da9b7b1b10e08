// The script log callback: every engine log message with its stack trace and type.
namespace TarnuEngine
{
    /// <summary>The kind of a log message handed to a log handler.</summary>
    public enum LogType
    {
        /// <summary>An error.</summary>
        Error = 0,
        /// <summary>A failed assertion.</summary>
        Assert = 1,
        /// <summary>A warning.</summary>
        Warning = 2,
        /// <summary>A plain message.</summary>
        Log = 3,
        /// <summary>An exception.</summary>
        Exception = 4,
    }

    /// <summary>A log handler: receives each engine log message with its stack trace and type (see Application.SetLogHandler).</summary>
    public delegate void LogMessageHandler(string message, string stackTrace, LogType type);
}
