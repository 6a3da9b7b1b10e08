// The list panels' model: passes the server's panel value (10239) and panel record (20202) on to
// the panels that listen.
using System;

namespace GameScripts.GameState
{
    public class ListPanelModel
    {
        public event Action<int> ValueChanged;
        public event Action<object> RecordReceived;

        public void Raise10239(int value)
        {
            Action<int> handler = ValueChanged;
            if (handler != null)
                handler(value);
        }

        public void Raise20202(object record)
        {
            Action<object> handler = RecordReceived;
            if (handler != null)
                handler(record);
        }
    }
}
