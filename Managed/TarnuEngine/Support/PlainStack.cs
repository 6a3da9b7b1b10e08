// A plain non-generic stack.
using System.Collections;

namespace TarnuEngine
{
    public class PlainStack : Stack
    {
        public PlainStack() : base() {}
    }
}
