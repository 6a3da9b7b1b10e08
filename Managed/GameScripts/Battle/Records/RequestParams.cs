// The parameters of one outgoing action report, under fixed text keys (numbers and vectors boxed).
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public class RequestParams : Dictionary<string, object>
    {
        public RequestParams() {}
    }
}
