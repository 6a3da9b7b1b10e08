// Composite formatting for the value types' text forms.
namespace TarnuEngine
{
    /// <summary>The composite formatting the value types' text forms use.</summary>
    public static class TextFormatHelper
    {
        /// <summary>The class library's composite formatting of the format with the arguments.</summary>
        public static string Format(string format, params object[] args) { return string.Format(format, args); }
    }
}
