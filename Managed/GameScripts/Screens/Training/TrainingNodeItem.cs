// The values of one training stage node or action button, read and written by the training screen:
// on a node kind 0 is reached and 1 the next; on a button the action (0, 1 or 2).
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Training
{
    public class TrainingNodeItem : MonoBehaviour
    {
        public UIWidget veil;
        public UIImageWidget icon;
        public Component marker;
        public int kind;
        public int nodeId;
        public int stage;
    }
}
