// A panel that shows the notice-table text of a source (a text id, or a table record by its id):
// a source without a row closes the panel instead of showing an empty text.
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Storage
{
    public class TextNoticePanel : MonoBehaviour
    {
        public UITextWidget label;
        public GameObject extra;

        static ExlTable NoticeTable { get { return ExlTableSet.MessageTable; } }

        public void Show(object source)
        {
            if (source == null)
                return;
            int? id = IdOf(source);
            ExlRow_kx row = id.HasValue && NoticeTable != null ? NoticeTable.GetRow(id.Value) : null;
            object text = row != null ? row.GetCell(ExlColumnIndex001.messageText) : null;
            if (text == null)
            {
                Close();
                return;
            }
            if (label != null)
                label.SetText(text.ToString());
        }

        static int? IdOf(object source)
        {
            if (source is int)
                return (int)source;
            var record = source as ExlRecord;
            object cell = record != null && record.row != null ? record.row.GetCell(0) : null;
            return cell is int ? (int?)cell : null;
        }

        public void Close()
        {
            Singleton<GameEventHub>.instance.noticeShowing = false;
            TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
        }

        public void ShowExtra()
        {
            if (extra != null)
                extra.active = true;
        }
    }
}
