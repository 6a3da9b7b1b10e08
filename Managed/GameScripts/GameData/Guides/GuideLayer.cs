// The interface root's guide layer: refreshed when a guide starts, it shows itself and hands
// itself to the hub's guide-layer event.
using TarnuEngine;

namespace GameScripts.GameData.Guides
{
    public class GuideLayer : MonoBehaviour
    {
        public int refreshCount;

        public GuideLayer Refresh()
        {
            GameObjectGetter().SetActive(true);
            refreshCount++;
            return this;
        }
    }
}
