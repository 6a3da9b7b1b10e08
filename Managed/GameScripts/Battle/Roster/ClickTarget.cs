// A clickable scene object of the roster: the object, its position and its click area, of which
// only the width and height are used (centred on x, rising from y).
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ClickTarget
    {
        public GameObject target;
        public Vector2 position;
        public Rect area;

        public ClickTarget(GameObject target, float x, float y, float width, float height)
        {
            this.target = target;
            position = new Vector2(x, y);
            area = new Rect(0f, 0f, width, height);
        }

        public bool Contains(Vector3 world)
        {
            float half = area.WidthGetter() / 2f;
            return position.x - half <= world.x && world.x <= position.x + half
                && position.y <= world.y && world.y <= position.y + area.HeightGetter();
        }
    }
}
