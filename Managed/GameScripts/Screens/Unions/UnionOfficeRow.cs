// One member of the office panel: name, position and second value in the colour of the member's
// position (grey while offline); a tap selects the member in the office panel.
using System.Globalization;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionOfficeRow : MonoBehaviour
    {
        public UITextWidget nameLabel;
        public UITextWidget positionLabel;
        public UITextWidget valueLabel;
        public GameObject owner;
        public UIImageWidget selectionImage;
        public long memberId;

        void Start() { ResetHighlight(); }

        public void ResetHighlight() { UnionRowLook.Highlight(selectionImage, false); }

        // The online flag is carried by the colour code.
        public void Setup(long memberId, string name, string positionName, int value, int online, GameObject owner, int colourCode)
        {
            this.memberId = memberId;
            Color colour = UnionRowLook.MainColour(colourCode);
            UnionRowLook.Paint(nameLabel, UnionTexts.Shown(name), colour);
            UnionRowLook.Paint(positionLabel, positionName, colour);
            UnionRowLook.Paint(valueLabel, value.ToString(CultureInfo.InvariantCulture), colour);
            this.owner = owner;
        }

        public void OnTap()
        {
            UnionOfficePanel panel = owner != null ? owner.GetComponent<UnionOfficePanel>() : null;
            if (panel != null)
                panel.SelectMember(memberId);
        }

        public void Highlight(long id) { UnionRowLook.Highlight(selectionImage, id == memberId); }

        public void OnRelease() {}
    }
}
