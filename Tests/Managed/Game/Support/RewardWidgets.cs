// Widgets of the reward screens made in code under the screen bench's root: texts, state buttons
// with their collider and image, sliders, and configuration tables made of rows.
using System.Collections.Generic;
using GameScripts.Tables;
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

        // A configuration table of the rows (id first) under the column names (id included).
        public static ExlTable Table(string[] columns, params object[][] rows)
        {
            var names = new Dictionary<string, int>();
            for (int i = 0; i < columns.Length; i++)
                names[columns[i]] = i;
            var made = new ExlRow_kx[rows.Length];
            for (int i = 0; i < rows.Length; i++)
                made[i] = new ExlRow_kx(rows[i]);
            var table = new ExlTable(made, names);
            table.BuildIdIndex();
            return table;
        }

        public static UIValueSlider Slider(ScreenBench bench, string name)
        {
            return bench.Child(name).AddComponentOfType<UIValueSlider>();
        }
    }
}
