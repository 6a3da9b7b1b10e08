// The icon of an item slot, shown by icon name. On the first show the atlas sprite that the slot
// prefab carries gives way to a texture widget over the shared icon material of the name (its depth
// carried over once); the default and the empty icon are drawn at their own size.
using TarnuEngine;
using UIKit;

namespace GameScripts.Widgets
{
    public class ItemIcon : MonoBehaviour
    {
        public const int NoDepth = -1000;
        public const int NewWidgetDepth = 10;

        public static readonly string DefaultIconName;
        public static readonly string EmptyIconName;

        public string iconName;
        public int depthOverride = NoDepth;
        public Vector3 iconScale = new Vector3(73f, 73f, 1f);
        public Vector3 emptyScale = new Vector3(35f, 47f, 1f);
        public Vector3 defaultScale = new Vector3(35f, 47f, 1f);

        static ItemIcon()
        {
            DefaultIconName = "default";
            EmptyIconName = "";
        }

        public static TextureMaterialCache Materials { get { return Singleton<TextureMaterialCache>.instance; } }

        public void SetIcon(string name) { ApplyIcon(string.IsNullOrEmpty(name) ? EmptyIconName : name); }

        // An item cell's icon: the named icon shown, or for no name the icon put away; nothing
        // without an icon.
        public static void ShowOn(ItemIcon icon, string name)
        {
            if (icon == null)
                return;
            bool shown = !string.IsNullOrEmpty(name);
            icon.GameObjectGetter().SetActive(shown);
            if (shown)
                icon.SetIcon(name);
        }

        public void ShowDefault() { ApplyIcon(DefaultIconName); }

        public void ShowEmpty() { ApplyIcon(EmptyIconName); }

        public void ReleaseMaterial()
        {
            if (iconName == null)
                return;
            var widget = GetComponent<UITextureWidget>();
            if (widget != null)
                widget.SetMaterial(null);
            iconName = null;
        }

        public void ApplyIcon(string name)
        {
            iconName = null;
            int takenDepth = NoDepth;
            var sprite = GetComponent<UIImageWidget>();
            if (sprite != null)
            {
                takenDepth = sprite.GetDepth();
                Object.DestroyImmediateDefault(sprite);
            }
            Transform placed = TransformGetter();
            placed.LocalScaleSetter(new Vector3(1f, 1f, placed.LocalScaleGetter().z));
            var widget = GetComponent<UITextureWidget>();
            if (widget == null)
            {
                widget = GameObjectGetter().AddComponentOfType<UITextureWidget>();
                widget.SetDepth(NewWidgetDepth);
            }
            widget.SetMaterial(Materials.GetMaterial(name, widget, false));
            Vector3 scale = string.Equals(name, DefaultIconName) ? defaultScale : string.Equals(name, EmptyIconName) ? emptyScale : iconScale;
            placed.LocalScaleSetter(scale);
            if (takenDepth != NoDepth)
                widget.SetDepth(takenDepth);
            else if (depthOverride != NoDepth)
                widget.SetDepth(depthOverride);
            iconName = name;
        }
    }
}
