// A battle message with a confirm button whose answer goes to a callback.
using System;
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class BattleMessageDialog : MonoBehaviour
    {
        public const int MessageText = 7004;
        public const string ClosedLine = "BattleMessageDialog closed";

        public Action<bool> callback;
        public UITextWidget textLabel;
        public bool shown;

        // The registry's continue offer.
        static BattleMessageDialog()
        {
            BattlePopupEvents.ContinueOffered += ViewCall.Listener<BattleMessageDialog, ContinueOffer>((dialog, offer) =>
                dialog.Show(offer.continues, offer.revives, offer.answer));
        }

        public void Show(int first, int second, Action<bool> answer)
        {
            if (textLabel != null)
                textLabel.SetText((ExlTableSet.LookupText(MessageText) ?? "") + " " + second.ToString(CultureInfo.InvariantCulture)
                    + " / " + first.ToString(CultureInfo.InvariantCulture) + ".");
            callback = answer;
            GameObjectGetter().SetActiveRecursively(true);
            shown = true;
        }

        public void Confirm()
        {
            if (callback != null)
                callback(true);
            Close();
        }

        public void Close()
        {
            shown = false;
            GameObjectGetter().SetActiveRecursively(false);
            Object.DestroyNoDelay(GameObjectGetter());
            Debug.LogMessage(ClosedLine);
        }
    }
}
