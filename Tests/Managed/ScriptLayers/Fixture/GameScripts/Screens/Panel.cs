using TarnuEngine;

namespace GameScripts.Screens
{
    public class Panel : MonoBehaviour
    {
        public class Row { }

        public void Awake() { gameObject.name = "score"; }

        public void Refresh() { }
    }
}
