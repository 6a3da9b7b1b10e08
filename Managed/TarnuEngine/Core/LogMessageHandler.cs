// The script log callback: every engine log message with its stack trace and type.
namespace TarnuEngine
{
    public enum LogType
    {
        Error = 0,
        Assert = 1,
        Warning = 2,
        Log = 3,
        Exception = 4,
    }

    public delegate void LogMessageHandler(string message, string stackTrace, LogType type);
}
