// A row of reward cells of which some are put away: the shown ones are centred between the row's
// first and last place, a named cell's width apart where the row has room for that, closer where not.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Rewards
{
    public static class RewardCellRow
    {
        // The cells' distance where the row has room: a reward's name under its cell stays clear of the next.
        public const float NamedStep = 100;

        // The places of the cells as laid out, once: a row already moved keeps its first places.
        public static Vector3[] Places(Vector3[] kept, GameObject[] cells)
        {
            if (kept != null)
                return kept;
            var places = new Vector3[cells.Length];
            for (int i = 0; i < cells.Length; i++)
                places[i] = cells[i] != null ? cells[i].transform.LocalPositionGetter() : new Vector3(0, 0, 0);
            return places;
        }

        // The row runs along x; a row of fewer than two places stays as it is.
        public static void Centre(List<GameObject> shown, Vector3[] places)
        {
            if (places.Length < 2 || shown.Count == 0)
                return;
            Vector3 first = places[0], last = places[places.Length - 1];
            Vector3 centre = (first + last) * 0.5f;
            int gaps = shown.Count - 1;
            float step = gaps > 0 ? System.Math.Min(NamedStep, (last.x - first.x) / gaps) : 0;
            for (int j = 0; j < shown.Count; j++)
                shown[j].transform.LocalPositionSetter(centre + new Vector3(step * (j - gaps * 0.5f), 0, 0));
        }
    }
}
