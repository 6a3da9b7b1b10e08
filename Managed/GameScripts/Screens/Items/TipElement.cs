// One laid-out element of the item tip: its object, its size and its kind (a separator is drawn
// centred over the full width, anything else from the left edge).
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class TipElement
    {
        public const int Plain = 0;
        public const int Separator = 1;

        public GameObject target;
        public float width, height;
        public int kind;

        public TipElement(GameObject target, float width, float height, int kind)
        {
            this.target = target;
            this.width = width;
            this.height = height;
            this.kind = kind;
        }
    }
}
