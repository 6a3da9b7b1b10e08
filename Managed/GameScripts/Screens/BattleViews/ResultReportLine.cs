// The won result's line of its report: while the lost link keeps the server from settling it, that
// it is reported once the link is back; while the report goes out again, so; when the server did not
// count it, its refusal's text. A report the server settled shows no line.
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.BattleViews
{
    public class ResultReportLine : MonoBehaviour
    {
        public const int WaitingText = 2212, ResendingText = 2213;

        public UITextWidget label;

        void OnEnable()
        {
            StageResultReport.Changed += Refresh;
            Refresh();
        }

        void OnDisable() { StageResultReport.Changed -= Refresh; }

        public void Refresh()
        {
            if (label == null)
                return;
            int text = TextOf(StageResultReport.status);
            label.GameObjectGetter().SetActive(text != 0);
            if (text != 0)
                WidgetSetters.Text(label, ExlTableSet.GetText(text));
        }

        static int TextOf(StageResultReport.Status status)
        {
            switch (status)
            {
            case StageResultReport.Status.WaitingForLink: return WaitingText;
            case StageResultReport.Status.Resent: return ResendingText;
            case StageResultReport.Status.NotCounted: return StageResultReport.RefusedCode;
            default: return 0;
            }
        }
    }
}
