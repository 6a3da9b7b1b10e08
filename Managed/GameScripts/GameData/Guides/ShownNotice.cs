// A notice prefab the guide manager shows (a banner, an item or a server message notice): it goes
// away after its seconds and lets the manager show the next queued notice.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.GameData.Guides
{
    public class ShownNotice : MonoBehaviour
    {
        public float shownSeconds = 3f;
        public float shownFor;

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float frameTime)
        {
            shownFor += frameTime;
            if (shownFor < shownSeconds)
                return;
            GuidePopUpManager manager = Singleton<GameEventHub>.instance.guidePopUpManager;
            if (manager != null)
                manager.ClearNoticeShowing();
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
