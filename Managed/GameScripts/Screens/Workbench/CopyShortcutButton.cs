// Opens the copy that a row of the copy shortcut table names, when the copy is open to the player,
// through the interface root's copy shortcut; otherwise a notice says it is closed (text -10002).
// The copy shortcut presses its copy button once on the way.
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class CopyShortcutButton : MonoBehaviour
    {
        public const string TableAsset = "tables/copy_shortcut";
        public const string CopyColumn = "copy";
        public const int ClosedTextId = -10002;
        public const string NoticeParentName = ScreenNames.DialogRoot;
        public const int ShortcutMode = 2;

        public static ExlTable table;
        static readonly NamedTables named = new NamedTables("Copy shortcut");
        public static ExlTable Table { get { return named.Loaded(ref table, TableAsset); } }

        public Object unusedA;
        public Transform noticeParent;
        public Object unusedB;
        public int rowId;

        public void SetRowId(int id) { rowId = id; }

        public void OnPress()
        {
            int copyId;
            if (!CopyChoice.TryCopyOfRow(Table, rowId, CopyColumn, out copyId))
                return;
            if (CopyChoice.ChooseIfOpen(copyId, ShortcutMode))
            {
                var shortcut = NamedObjects.Component<CopyShortcut>(ScreenNames.InterfaceRoot);
                if (shortcut != null)
                    shortcut.OpenCopy(copyId);
                return;
            }
            GameObject parent = GameObject.Find(NoticeParentName);
            noticeParent = parent != null ? parent.transform : null;
            new Toast().Show(GameEventHub.GetTextOrEmpty(ClosedTextId), parent);
        }
    }

    // The interface root's road into a copy: the chosen copy is stored and the copy button pressed.
    public class CopyShortcut : MonoBehaviour
    {
        public const string PressMessage = "OnClick";
        public const int ShortcutMode = 1;

        public GameObject copyButton;

        public void OpenCopy(int copyId)
        {
            if (copyButton == null)
                return;
            GameCopyCatalog catalog = Singleton<GameEventHub>.instance.gameCopyCatalog;
            if (catalog != null)
                catalog.ChooseCopy(copyId, ShortcutMode);
            copyButton.SetActiveRecursively(true);
            copyButton.SendMessage(PressMessage, null, UIMessages.DontRequireReceiver);
            copyButton.SetActiveRecursively(false);
        }
    }

    // Scene markers without behaviour.
    public class EmptyMarker : MonoBehaviour
    {
    }

    public class ReferenceMarker : MonoBehaviour
    {
        public Object reference;
    }
}
