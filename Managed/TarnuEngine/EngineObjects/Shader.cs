// A shader asset; made only natively, found by name.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class Shader : Object
    {
        Shader() {}

        // The shader of that name (or of a renamed built-in shader's old name), else null.
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Shader Find(string name);
    }
}
