using System.Collections;
using TarnuEngine;

namespace GameScripts.Screens
{
    public class Reloader : MonoBehaviour
    {
        IEnumerator Reload() { yield return null; }
    }
}
