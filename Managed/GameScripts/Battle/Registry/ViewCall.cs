// What the battle's view events carry (BattleViewEvents, BattlePopupEvents): the call to the view on
// one object, which says it heard; a view kind listens through Listener, the registry tells through
// Tell.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ViewCall
    {
        public bool heard;

        // The listeners hear the call on the object; without the object nothing is told.
        public static TCall Tell<TCall>(Action<GameObject, TCall> listeners, GameObject target, TCall call) where TCall : ViewCall
        {
            if (target != null && listeners != null)
                listeners(target, call);
            return call;
        }

        // A view kind's listener: the view of that kind on the object hears the call and acts.
        public static Action<GameObject, TCall> Listener<TView, TCall>(Action<TView, TCall> act) where TView : Component where TCall : ViewCall
        {
            return (holder, call) =>
            {
                TView view = holder.GetComponent<TView>();
                if (view == null)
                    return;
                call.heard = true;
                act(view, call);
            };
        }
    }
}
