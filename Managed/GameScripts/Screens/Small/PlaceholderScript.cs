// A placeholder that prefabs carry with one reference that no code reads.
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class PlaceholderScript : MonoBehaviour
    {
        public Object reference;

        void Start() {}

        void Update() {}
    }
}
