// The claim button of a level reward page: asks the server for the page's level reward.
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Rewards
{
    public class RewardClaimButton : MonoBehaviour
    {
        public void OnClick()
        {
            Transform parent = GameObjectGetter().transform.parent;
            LevelRewardPage page = parent != null ? parent.GetComponent<LevelRewardPage>() : null;
            int level = page != null ? page.Level() : 0;
            if (level > 0)
                MsgSender.Send11005(level);
        }
    }
}
