// One row of a union member list: name, level, position, second value, contribution and online
// state in the colours of its colour code; a tap selects the member in the panel that owns the row.
using GameScripts.Screens.Common;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionMemberListRow : MonoBehaviour
    {
        // From this contribution on the label shows units of ten thousand.
        public const long ContributionThreshold = 1000000;

        public UITextWidget nameLabel;
        public UITextWidget levelLabel;
        public UITextWidget positionLabel;
        public UITextWidget secondValueLabel;
        public NumberLabel contributionLabel;
        public UITextWidget stateLabel;
        public UIImageWidget selectionImage;
        public GameObject owner;
        public long memberId;

        void Start() { ResetHighlight(); }

        public void ResetHighlight() { UnionRowLook.Highlight(selectionImage, false); }

        // The list's transform is not used.
        public void Setup(long memberId, string name, string level, string position, string secondValue, string contribution,
                          string state, Transform listTransform, int colourCode)
        {
            this.memberId = memberId;
            Color main = UnionRowLook.MainColour(colourCode);
            UnionRowLook.Paint(nameLabel, UnionTexts.Shown(name), main);
            UnionRowLook.Paint(levelLabel, level, main);
            UnionRowLook.Paint(positionLabel, position, main);
            UnionRowLook.Paint(secondValueLabel, secondValue, main);
            if (contributionLabel != null)
            {
                long value;
                long.TryParse(contribution, System.Globalization.NumberStyles.Integer, System.Globalization.CultureInfo.InvariantCulture, out value);
                contributionLabel.threshold = ContributionThreshold;
                contributionLabel.SetValue(value);
                UITextWidget text = contributionLabel.GetComponent<UITextWidget>();
                if (text != null)
                    text.SetColor(main);
            }
            UnionRowLook.Paint(stateLabel, state, UnionRowLook.StateColour(colourCode));
        }

        public void OnTap()
        {
            var selector = owner != null ? owner.GetComponent(typeof(IUnionMemberSelector)) as IUnionMemberSelector : null;
            if (selector != null)
                selector.SelectMember(memberId);
        }

        public void Highlight(long id) { UnionRowLook.Highlight(selectionImage, id == memberId); }
    }
}
