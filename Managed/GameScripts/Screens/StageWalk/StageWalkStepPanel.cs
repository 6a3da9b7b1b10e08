// The description of the current step: five texts and the free slots of item bag 3.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Widgets;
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
            WidgetSetters.Text(text1, t1);
            WidgetSetters.Text(text2, t2);
            WidgetSetters.Text(text3, t3);
            WidgetSetters.Text(text4, t4);
            var inventory = Singleton<GameEventHub>.instance.inventory;
            WidgetSetters.Text(freeSlotLabel, (inventory != null ? inventory.GetFreeSlotCount(ShownBag) : 0).ToString(CultureInfo.InvariantCulture));
            WidgetSetters.Text(text5, t5);
        }
    }
}
