// The start-up loading view of "Global": the progress value the global controller copies to its bar
// every frame, and the last two-value message forwarded to it.
using TarnuEngine;

namespace GameScripts.Net
{
    public class LoadingView : MonoBehaviour
    {
        public float progress;
        public object messageFirst;
        public object messageSecond;

        public void ShowMessage(object first, object second)
        {
            messageFirst = first;
            messageSecond = second;
        }
    }
}
