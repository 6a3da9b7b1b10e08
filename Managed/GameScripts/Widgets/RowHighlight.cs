// One row of a list highlighted at a time: the rows are the holder's children that carry the row
// script; every row's highlight is hidden, then the one at the index (when there is one) is shown.
using System;
using TarnuEngine;

namespace GameScripts.Widgets
{
    public static class RowHighlight
    {
        public static void ShowOnly<TRow>(Transform holder, int index, Func<TRow, GameObject> highlight) where TRow : Component
        {
            for (int i = 0; i < holder.childCount; i++)
            {
                TRow row = holder.GetChild(i).GetComponent<TRow>();
                if (row != null)
                    WidgetSetters.Active(highlight(row), false);
            }
            if (index < 0 || index >= holder.childCount)
                return;
            TRow chosen = holder.GetChild(index).GetComponent<TRow>();
            if (chosen != null)
                WidgetSetters.Active(highlight(chosen), true);
        }
    }
}
