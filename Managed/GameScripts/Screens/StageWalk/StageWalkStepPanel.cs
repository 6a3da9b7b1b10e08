// The description of the current step: five texts and the free slots of item bag 3.
using System.Globalization;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.StageWalk
{
    public class StageWalkStepPanel : MonoBehaviour
    {
        public const int ShownBag = 3;

        public UITextWidget text1;
        public UITextWidget text2;
        public UITextWidget freeSlotLabel;
        public UITextWidget text3;
        public UITextWidget text4;
        public UITextWidget text5;

        public void Show(string t1, string t2, string t3, string t4, string t5)
        {
            Set(text1, t1);
            Set(text2, t2);
            Set(text3, t3);
            Set(text4, t4);
            var inventory = Singleton<GameEventHub>.instance.inventory;
            Set(freeSlotLabel, (inventory != null ? inventory.GetFreeSlotCount(ShownBag) : 0).ToString(CultureInfo.InvariantCulture));
            Set(text5, t5);
        }

        static void Set(UITextWidget label, string text)
        {
            if (label != null)
                label.SetText(text ?? "");
        }
    }
}
