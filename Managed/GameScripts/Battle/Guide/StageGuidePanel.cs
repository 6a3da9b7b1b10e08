// The special stage's guide panel: opened with the callback of its close, it shows itself with its
// children; its close button hides and destroys it and runs the callback once.
using System;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class StageGuidePanel : MonoBehaviour
    {
        public Action closed;

        public void Open(Action onClosed)
        {
            closed = onClosed;
            GameObjectGetter().SetActiveRecursively(true);
        }

        // Named handler of the close button.
        public void Close()
        {
            Action done = closed;
            closed = null;
            GameObjectGetter().SetActiveRecursively(false);
            Object.DestroyNoDelay(GameObjectGetter());
            if (done != null)
                done();
        }
    }
}
