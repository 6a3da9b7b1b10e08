// A shader asset; made only natively, found by name.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A shader asset; made only natively, found by name.</summary>
    public sealed class Shader : Object
    {
        Shader() {}

        /// <summary>The shader of that name (or of a renamed built-in shader's old name), else null; nothing is logged.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Shader Find(string name);
    }
}
