// The raise operations that widen or filter before they call the subscribers.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // keyValues: the key-value list that the message of 10503 holds.
        public static void RaiseSignal070(int a, List<StructKeyValue> keyValues, List<StructReward> c, int d)
        {
            Hub.InvokeSignal070(a, keyValues, c, d);
        }

        // nestedValue: the integer of the record nested in the message of 10231.
        public static void RaiseSignal081OnValueOne(int nestedValue)
        {
            if (nestedValue == 1)
                Hub.InvokeSignal081();
        }

        // The value sign-extended to 64 bits.
        public static void RaiseSignal124(int v) { Hub.InvokeSignal124(v); }

        public static void RaiseSignal110(int v) { Hub.InvokeSignal110(v); }
    }
}
