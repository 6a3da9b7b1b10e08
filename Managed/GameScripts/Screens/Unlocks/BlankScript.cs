// A script without behaviour that prefabs carry where their layout keeps a component slot.
using TarnuEngine;

namespace GameScripts.Screens.Unlocks
{
    public class BlankScript : MonoBehaviour
    {
    }
}
