// A message button that can be marked as the chosen one of its list.
using UIKit;

namespace GameScripts.Screens.Roles
{
    public class ChoiceButton : UIButtonMessage
    {
        public bool chosen;
    }
}
