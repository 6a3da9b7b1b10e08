// A board that shows the notice of the notice table's row 1, or its scene-set text without that row.
using System.Globalization;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class ConfigTextBoard : MonoBehaviour
    {
        public const int NoticeRow = 1;
        public const int NoticeColumn = 1;

        public UITextWidget boardLabel;
        public string boardText = "";

        void Start()
        {
            ExlTable table = Singleton<ExlTableSet>.instance.configTable098;
            ExlRow_kx row = table != null ? table.GetRow(NoticeRow) : null;
            if (row != null)
                boardText = System.Convert.ToString(row.GetCell(NoticeColumn), CultureInfo.InvariantCulture);
            WidgetSetters.TextOrKeep(boardLabel, boardText);
        }

        public void OnClose() { Object.DestroyNoDelay(GameObjectGetter()); }
    }
}
