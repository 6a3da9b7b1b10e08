// A popup that runs its caller's callback when it closes; without content the callback runs at once.
using System;
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class CallbackPopup : MonoBehaviour
    {
        [NonSerialized] public Action onClosed;
        public Component content;

        public bool IsShown() { return GameObjectGetter().activeSelf; }

        public void Open(Action closed)
        {
            if (content == null)
            {
                if (closed != null)
                    closed();
                return;
            }
            ActiveState.SetIfChanged(GameObjectGetter(), true);
            onClosed = closed;
        }

        public void Close()
        {
            Hide();
            Action closed = onClosed;
            onClosed = null;
            if (closed != null)
                closed();
            DestroyAll();
        }

        public void Hide() { ActiveState.SetIfChanged(GameObjectGetter(), false); }

        public void DestroyAll()
        {
            if (content != null)
            {
                TarnuEngine.Object.DestroyNoDelay(content.GameObjectGetter());
                content = null;
            }
            TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
