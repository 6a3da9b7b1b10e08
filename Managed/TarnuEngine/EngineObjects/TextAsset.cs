// The raw content of a text or data file shipped with the game, made only by loading.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The raw content of a text or data file shipped with the game, made only by loading.</summary>
    public class TextAsset : Object
    {
        protected TextAsset() {}

        /// <summary>The content as text, up to the first zero byte.</summary>
        public extern string text { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>A new copy of the whole content on every call.</summary>
        public extern byte[] bytes { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The content as text (the same as text).</summary>
        public override string ToString() { return text; }
    }
}
