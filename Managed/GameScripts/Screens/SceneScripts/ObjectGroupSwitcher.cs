// Switches groups of objects: flips the toggle list, shows the show list (a newly shown object gets
// the configured message with the argument, once: the argument is cleared after every run) and
// hides the hide list. An object leaving the screen is told first (the hide message).
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public class ObjectGroupSwitcher : MonoBehaviour
    {
        public const string HideMessageName = "OnHiddenBySwitch";
        public const int NoReceiverRequired = 1;
        const string ShowLogPrefix = "Group switcher shows: ";

        public object argument;
        public string messageName;
        public List<GameObject> hideList = new List<GameObject>();
        public List<GameObject> showList = new List<GameObject>();
        public List<GameObject> toggleList = new List<GameObject>();

        public void Run() { Apply(); }

        public void RunWith(object value)
        {
            argument = value;
            Run();
        }

        public void DisableSelf() { enabled = false; }

        public void Apply()
        {
            foreach (GameObject entry in toggleList)
                if (entry != null)
                    Flip(entry);
            foreach (GameObject entry in showList)
            {
                Debug.LogMessage(ShowLogPrefix + (entry != null ? entry.name : "null"));
                if (entry == null || entry.active)
                    continue;
                entry.SetActiveRecursively(true);
                if (argument != null && !string.IsNullOrEmpty(messageName))
                    entry.SendMessage(messageName, argument, NoReceiverRequired);
            }
            foreach (GameObject entry in hideList)
            {
                if (entry == null || !entry.active)
                    continue;
                entry.SendMessageNoArg(HideMessageName, NoReceiverRequired);
                entry.SetActiveRecursively(false);
            }
            argument = null;
        }

        // Its activity is read after the hide message, which may have changed it.
        public static void Flip(GameObject target)
        {
            if (target.active)
                target.SendMessageNoArg(HideMessageName, NoReceiverRequired);
            target.SetActiveRecursively(!target.active);
        }
    }
}
