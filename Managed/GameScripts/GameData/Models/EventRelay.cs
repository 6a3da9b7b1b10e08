// Forwards the hub's relayed values: each subscribed target gets the hub's answer to the relay's
// request for the value, as a message to the target's scripts.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.GameData
{
    public class EventRelay : MonoBehaviour
    {
        public const string RequestText = "relay";
        public const string ResultMessage = "OnRelayResult";
        const int DontRequireReceiver = 1;

        static readonly Dictionary<GameObject, Action<object>> handlers = new Dictionary<GameObject, Action<object>>();

        public static void Subscribe(GameObject target)
        {
            if (target == null || handlers.ContainsKey(target))
                return;
            Action<object> handler = value => Forward(target, value);
            handlers.Add(target, handler);
            Singleton<GameEventHub>.instance.Relayed += handler;
        }

        public static void Unsubscribe(GameObject target)
        {
            Action<object> handler;
            if (target == null || !handlers.TryGetValue(target, out handler))
                return;
            handlers.Remove(target);
            Singleton<GameEventHub>.instance.Relayed -= handler;
        }

        static void Forward(GameObject target, object value)
        {
            object result = Singleton<GameEventHub>.instance.Request(RequestText, value);
            if (target != null)
                target.SendMessage(ResultMessage, result, DontRequireReceiver);
        }
    }
}
