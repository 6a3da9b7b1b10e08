// The entries of the dialog's copy left today (the hub's stage records, kept up as the server tells
// them and with the copy the tabs choose), and buying more of them as the stage list does.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class CopyEntryEntries : MonoBehaviour
    {
        public UITextWidget label;
        public CopyEntryDialog dialog;
        public int shownCopy = -1;
        // Entries bought today; -1 until the hub holds the copy's record.
        public int boughtCount = -1;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { Hub.StageCountsChanged += Refresh; }

        void OnDisable() { Hub.StageCountsChanged -= Refresh; }

        void Update()
        {
            if (dialog != null && dialog.copyId != shownCopy)
                Refresh();
        }

        public void Refresh()
        {
            if (dialog == null)
                return;
            shownCopy = dialog.copyId;
            StageCountRecord record = Hub.FindStageCount(shownCopy);
            boughtCount = record != null ? record.bought : -1;
            WidgetSetters.Text(label, CopyStageCard.EntriesLine(record != null ? record.remaining : 0));
        }

        public void BuyEntries()
        {
            int copy = shownCopy;
            CopyStageCard.OfferEntries(boughtCount, GameObjectGetter(), () => MsgSender.Send10620(copy));
        }
    }
}
