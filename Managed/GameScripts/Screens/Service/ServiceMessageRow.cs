// A row of the service message list, and the detail view of an opened message (the same script).
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Service
{
    public class ServiceMessageRow : MonoBehaviour
    {
        public UITextWidget detailTitleLabel;
        public UITextWidget detailAnswerLabel;
        public UIImageWidget stateIcon;
        public UITextWidget titleLabel;
        public UITextWidget summaryLabel;
        public UITextWidget extraLabel;
        public int messageId;
        public int read;
    }
}
