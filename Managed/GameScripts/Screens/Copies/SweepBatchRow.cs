// One reward batch of a copy sweep: its title, the kind-1 line, the line of kinds 2, 4 and 5, and
// the item line.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class SweepBatchRow : MonoBehaviour
    {
        public UITextWidget firstLine;
        public UITextWidget secondLine;
        public UITextWidget title;
        public UITextWidget itemLine;
    }
}
