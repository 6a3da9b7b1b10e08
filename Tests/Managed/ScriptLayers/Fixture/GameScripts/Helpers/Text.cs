// Breaks the order once: the network client by its fully qualified name. System's own types are no
// faults.
using System;

namespace GameScripts.Helpers
{
    public class Text
    {
        public Action shown;
        public GameScripts.Net.Client client;
    }
}
