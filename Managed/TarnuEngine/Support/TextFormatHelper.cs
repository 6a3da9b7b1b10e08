// Composite formatting for the value types' text forms.
namespace TarnuEngine
{
    public static class TextFormatHelper
    {
        public static string Format(string format, params object[] args) { return string.Format(format, args); }
    }
}
