// The land screen's caption: row 1 of the land caption table.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class LandTitle : MonoBehaviour
    {
        public const int CaptionRow = 1;

        public UITextWidget captionLabel;
        public string captionText;

        void Start() { SetUp(); }

        public void SetUp()
        {
            captionText = UnionTables.TextCell(UnionTables.Instance.LandCaptions, CaptionRow, UnionTables.TextColumn);
            UnionScreens.Show(captionLabel, captionText);
        }

        public void Close()
        {
            if (captionLabel != null)
                captionLabel.GameObjectGetter().SetActive(false);
        }
    }
}
