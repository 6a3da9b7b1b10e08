// One row of the union's applications: the applicant's name and three values (the level, the class
// by its name, the power); a tap selects the application in the owning panel.
using System.Globalization;
using GameScripts.Screens.Rooms;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionApplicationRow : MonoBehaviour
    {
        public UITextWidget nameLabel;
        public UITextWidget valueLabelA;
        public UITextWidget valueLabelB;
        public UITextWidget valueLabelC;
        public GameObject owner;
        public UIImageWidget selectionImage;
        public long requestId;

        void Start() { ResetHighlight(); }

        public void ResetHighlight() { UnionRowLook.Highlight(selectionImage, false); }

        public void Setup(long requestId, string name, int a, int b, int c, GameObject owner)
        {
            this.requestId = requestId;
            UnionScreens.Show(nameLabel, UnionTexts.Shown(name));
            UnionScreens.Show(valueLabelA, a.ToString(CultureInfo.InvariantCulture));
            UnionScreens.Show(valueLabelB, ClassText(b));
            UnionScreens.Show(valueLabelC, c.ToString(CultureInfo.InvariantCulture));
            this.owner = owner;
        }

        // The class's name from the class table; its number where the table has none.
        public static string ClassText(int classId)
        {
            string name = ClassInfo.GetName(classId);
            return string.IsNullOrEmpty(name) ? classId.ToString(CultureInfo.InvariantCulture) : name;
        }

        public void OnTap()
        {
            UnionApplicationPanel panel = owner != null ? owner.GetComponent<UnionApplicationPanel>() : null;
            if (panel != null)
                panel.Select(requestId);
        }

        public void Highlight(long id) { UnionRowLook.Highlight(selectionImage, id == requestId); }

        public void OnRelease() {}
    }
}
