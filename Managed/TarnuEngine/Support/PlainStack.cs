// A plain non-generic stack.
using System.Collections;

namespace TarnuEngine
{
    /// <summary>A plain non-generic stack.</summary>
    public class PlainStack : Stack
    {
        public PlainStack() : base() {}
    }
}
