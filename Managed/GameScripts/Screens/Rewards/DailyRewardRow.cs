// One day of the daily reward screen: its labels, claim button, today marks and reward slots.
using GameScripts.Screens.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class DailyRewardRow : MonoBehaviour
    {
        public UITextWidget dayLabel;
        public UITextWidget statusLabel;
        public UIStateButton claimButton;
        public GameObject todayMarker;
        public GameObject secondMarker;
        public PricedItemSlot[] slots = new PricedItemSlot[0];
        public int day;
    }
}
