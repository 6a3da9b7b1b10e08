// Records every event the game event hub raises, in order, as "<event>(<arguments>)", by
// subscribing one generated handler to each of the hub's events.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using System.Linq.Expressions;
using System.Reflection;
using GameScripts.GameState;

namespace GameStateEngineTests
{
    public sealed class HubEventRecorder : IDisposable
    {
        public readonly List<string> raised = new List<string>();
        readonly GameEventHub hub;
        readonly List<KeyValuePair<EventInfo, Delegate>> handlers = new List<KeyValuePair<EventInfo, Delegate>>();

        public HubEventRecorder(GameEventHub hub)
        {
            this.hub = hub;
            MethodInfo record = typeof(HubEventRecorder).GetMethod("Record", BindingFlags.Instance | BindingFlags.NonPublic);
            foreach (EventInfo info in typeof(GameEventHub).GetEvents(BindingFlags.Instance | BindingFlags.Public))
            {
                MethodInfo invoke = info.EventHandlerType.GetMethod("Invoke");
                ParameterExpression[] parameters = invoke.GetParameters()
                    .Select(p => Expression.Parameter(p.ParameterType, p.Name)).ToArray();
                Expression arguments = Expression.NewArrayInit(typeof(object), parameters.Select(p => (Expression)Expression.Convert(p, typeof(object))));
                Expression call = Expression.Call(Expression.Constant(this), record, Expression.Constant(info.Name), arguments);
                // An event that asks for an answer (a request) is recorded and answered with the default.
                if (invoke.ReturnType != typeof(void))
                    call = Expression.Block(call, Expression.Default(invoke.ReturnType));
                Delegate handler = Expression.Lambda(info.EventHandlerType, call, parameters).Compile();
                info.AddEventHandler(hub, handler);
                handlers.Add(new KeyValuePair<EventInfo, Delegate>(info, handler));
            }
        }

        void Record(string name, object[] arguments)
        {
            raised.Add(name + "(" + string.Join(",", arguments.Select(Text).ToArray()) + ")");
        }

        static string Text(object value)
        {
            if (value == null)
                return "null";
            if (value is string || value is bool)
                return value.ToString();
            var formattable = value as IFormattable;
            return formattable != null ? formattable.ToString(null, CultureInfo.InvariantCulture) : value.GetType().Name;
        }

        public void Dispose()
        {
            foreach (KeyValuePair<EventInfo, Delegate> handler in handlers)
                handler.Key.RemoveEventHandler(hub, handler.Value);
        }
    }
}
