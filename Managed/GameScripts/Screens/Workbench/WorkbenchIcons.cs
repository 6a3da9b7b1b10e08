// The workbench's plain icon widgets: the shared icon material of an item's icon name (or of the
// empty icon) set on a widget, with a depth where one is given.
using GameScripts.GameData.Items;
using GameScripts.Widgets;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public static class WorkbenchIcons
    {
        public static void Show(UIWidget widget, string iconName)
        {
            if (widget != null)
                widget.SetMaterial(ItemIcon.Materials.GetMaterial(iconName, widget, false));
        }

        public static void Show(UIWidget widget, ClientItemSeed item) { Show(widget, item.GetIconName()); }

        public static void Show(UIWidget widget, ClientItemSeed item, int depth)
        {
            Show(widget, item);
            if (widget != null)
                widget.SetDepth(depth);
        }

        public static void ShowEmpty(UIWidget widget) { Show(widget, ItemIcon.EmptyIconName); }
    }
}
