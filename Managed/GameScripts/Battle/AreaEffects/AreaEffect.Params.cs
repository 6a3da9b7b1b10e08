// The second way to configure an area effect: the same values as a wave's, from a parameter map
// under fixed keys. It selects the targets and sets the appearance but neither places nor shows
// the effect.
using System;
using System.Globalization;
using UIKit;

namespace GameScripts.Battle
{
    public partial class AreaEffect
    {
        public const string AttributeIdKey = "attributeId";
        public const string DirectionKey = "direction";
        public const string ScatterKey = "scatter";
        public const string StartDelayKey = "startDelay";
        public const string ShotsKey = "shots";
        public const string VolleysKey = "volleys";
        public const string TriggerRangeKey = "triggerRange";
        public const string IntervalKey = "interval";
        public const string EmitterIdsKey = "emitterIds";
        public const string AreaCellsKey = "areaCells";
        public const string ActivationKey = "activation";

        // A missing key reads as 0 (or the empty text); a value that is no number is a format error.
        public void ConfigureFromParams(ParamMap values, float cellWidth, float cellHeight)
        {
            if (values == null)
                return;
            LoadAttributes(IntParam(values, AttributeIdKey));
            direction = IntParam(values, DirectionKey);
            scatter = IntParam(values, ScatterKey) == 2;
            startDelayMs = IntParam(values, StartDelayKey);
            shotsLeft = IntParam(values, ShotsKey);
            volleyCount = IntParam(values, VolleysKey);
            ComputeShotsPerVolley();
            SetTriggerRange(TextParam(values, TriggerRangeKey));
            volleyIntervalMs = IntParam(values, IntervalKey);
            this.cellWidth = cellWidth;
            this.cellHeight = cellHeight;
            SetEmitterIds(TextParam(values, EmitterIdsKey));
            string cells = TextParam(values, AreaCellsKey);
            SetAreaCells(cells, cells);
            activationMode = IntParam(values, ActivationKey);
            armed = SelectTargets();
            LoadAppearance();
            ResetPose();
            configured = true;
        }

        static string TextParam(ParamMap values, string key)
        {
            object value = values.GetValue(key);
            return value != null ? Convert.ToString(value, CultureInfo.InvariantCulture) : "";
        }

        static int IntParam(ParamMap values, string key)
        {
            string text = TextParam(values, key);
            return text.Length == 0 ? 0 : ParseInt(text);
        }
    }
}
