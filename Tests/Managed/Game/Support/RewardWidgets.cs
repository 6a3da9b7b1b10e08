// Widgets of the reward screens made in code under the screen bench's root: texts, state buttons
// with their collider and image, sliders.
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public static class RewardWidgets
    {
        public static UITextWidget Text(ScreenBench bench, string name)
        {
            return bench.Child(name).AddComponentOfType<UITextWidget>();
        }

        public static UITextWidget TextUnder(GameObject parent, string name)
        {
            GameObject child = UIKitTools.AddChild(parent);
            child.name = name;
            return child.AddComponentOfType<UITextWidget>();
        }

        public static UIStateButton Button(GameObject holder)
        {
            holder.AddComponentOfType<BoxCollider>();
            var button = holder.AddComponentOfType<UIStateButton>();
            button.image = holder.AddComponentOfType<UIImageWidget>();
            return button;
        }

        public static UIStateButton Button(ScreenBench bench, string name) { return Button(bench.Child(name)); }

        public static UIValueSlider Slider(ScreenBench bench, string name)
        {
            return bench.Child(name).AddComponentOfType<UIValueSlider>();
        }
    }
}
