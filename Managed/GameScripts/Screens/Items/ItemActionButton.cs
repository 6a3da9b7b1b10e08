// An action button of the item tip: a press performs its action on the item; a performed action
// tells the tip (which closes), a refused one disables the button until the tip shows again.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class ItemActionButton : MonoBehaviour
    {
        public const string ActionDoneMessage = "OnItemActionDone";

        public GameObject tipObject;
        public ClientItemSeed actionItem;
        public int action;

        public void Setup(GameObject tip, ClientItemSeed item, int itemAction)
        {
            tipObject = tip;
            actionItem = item;
            action = itemAction;
        }

        // The press of the button.
        public void OnClick()
        {
            if (ItemActions.ExecuteAction(actionItem, (ItemAction)action))
            {
                if (tipObject != null)
                    tipObject.SendMessage(ActionDoneMessage, null, UIMessages.DontRequireReceiver);
                return;
            }
            SetButtonEnabled(false);
        }

        public void Enable() { SetButtonEnabled(true); }

        void SetButtonEnabled(bool value)
        {
            var button = GetComponent<UIStateButton>();
            WidgetSetters.Enabled(button, value);
        }

        public void OnShow() { Enable(); }
        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        public void Subscribe() { Singleton<GameEventHub>.instance.Signal126 += Enable; }
        public void Unsubscribe() { Singleton<GameEventHub>.instance.Signal126 -= Enable; }
    }
}
