// Breaks the foundations' rule once: the network client by name. System's own types are no faults.
using System;

namespace GameScripts.Widgets
{
    public class Label
    {
        public Action shown;
        public GameScripts.Net.Client client;
    }
}
