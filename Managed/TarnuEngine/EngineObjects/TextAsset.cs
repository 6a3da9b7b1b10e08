// The raw content of a text or data file shipped with the game, made only by loading.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class TextAsset : Object
    {
        protected TextAsset() {}

        // Up to the first zero byte of the content.
        public extern string text { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // A new copy of the whole content on every call.
        public extern byte[] bytes { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public override string ToString() { return text; }
    }
}
