// Disposes of one linked engine object when its own object goes: hands it to the game's release
// manager (or destroys it, when asked to or when the scene has no manager), then collects the
// managed heap.
using System;
using GameScripts.Battle;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Net
{
    public class UILinkedObjectCleanup : MonoBehaviour
    {
        public Object target;
        public bool releaseThroughManager = true;

        void OnDestroy() { Cleanup(); }

        public void Cleanup()
        {
            if (target == null)
                return;
            ObjectReleaseManager manager = releaseThroughManager ? ObjectReleaseManager.Find() : null;
            if (manager != null)
                manager.Release(target);
            else
                Object.DestroyNoDelay(target);
            target = null;
            GC.Collect();
        }
    }
}
