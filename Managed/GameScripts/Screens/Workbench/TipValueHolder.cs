// The value a spawned tip was given (a material's configuration id).
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class TipValueHolder : MonoBehaviour
    {
        public int value;
    }
}
