// The chosen refine option (1 to 4; -1 none) with the prices of the first four options, and the
// roll request (10206) with the option number as it stands.
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefineOptionSelector : MonoBehaviour
    {
        public const int NoOption = -1;
        public const int KeptOptions = 4;

        public int[] prices = new int[KeptOptions];
        public int chosenPrice;
        public int optionNumber = NoOption;

        void Start() { LoadOptions(); }

        public bool HasSelection() { return optionNumber != NoOption; }

        public void Select(int number) { optionNumber = number; }

        public void LoadOptions()
        {
            RefineTables tables = RefineTables.Instance;
            for (int i = 0; i < tables.OptionCount && i < KeptOptions; i++)
                prices[i] = tables.OptionPrice(i);
        }

        public void RequestRoll()
        {
            chosenPrice = optionNumber >= 1 && optionNumber <= KeptOptions ? prices[optionNumber - 1] : 0;
            MsgSender.Send10206(optionNumber);
        }
    }

    // One option's toggle: a touch makes its option the chosen one; the first toggle to start makes
    // option 1 the choice.
    public class RefineOptionToggle : MonoBehaviour
    {
        public RefineOptionSelector selector;
        public int optionNumber = RefineOptionSelector.NoOption;

        void Start()
        {
            if (selector != null)
                selector.Select(1);
        }

        public void OnClick()
        {
            if (enabled && selector != null)
                selector.Select(optionNumber);
        }
    }

    // A button that sends one named message to its target, no receiver required.
    public class MessageRelayButton : MonoBehaviour
    {
        public const string DefaultMessage = "ResetView";

        public GameObject target;
        public string messageName = DefaultMessage;

        public void OnClick()
        {
            if (target != null)
                target.SendMessage(messageName, null, UIMessages.DontRequireReceiver);
        }
    }
}
