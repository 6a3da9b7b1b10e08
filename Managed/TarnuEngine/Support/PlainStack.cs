// A plain non-generic stack.
using System.Collections;

namespace TarnuEngine
{
    /// <summary>A plain non-generic stack.</summary>
    public class PlainStack : Stack
    {
        /// <summary>An empty stack.</summary>
        public PlainStack() : base() {}
    }
}
