// One looping effect per fighter of a team battle while it fights: made from the effect prefab the
// first time, hung over the fighter at the offset of its configuration row ("x,y"; none: -1, -1)
// plus 50 up, and started or stopped on request. An instance whose object went with its fighter is
// made anew.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Screens.Rooms;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamBattlingEffectTable
    {
        public const string EffectPrefabPath = "effects/team battling";
        public const string FighterAsset = "tables/team_fighter";
        public const string OffsetColumn = "effectOffset";
        public const float Lift = 50f;

        public string effectPath;
        public Dictionary<long, TeamBattlingEffectMgr> effects;

        public static ExlTable fighterTable;
        static readonly NamedTables named = new NamedTables("Team battle");

        public TeamBattlingEffectTable()
        {
            effectPath = EffectPrefabPath;
            effects = new Dictionary<long, TeamBattlingEffectMgr>();
        }

        static ExlTable Fighters { get { return named.Loaded(ref fighterTable, FighterAsset); } }

        public void PlayFor(long fighterId, TeamFighter fighter)
        {
            if (fighter == null || fighter.display == null)
                return;
            Transform display = fighter.display.TransformGetter();
            TeamBattlingEffectMgr existing;
            if (effects.TryGetValue(fighterId, out existing))
            {
                if (existing != null)
                {
                    existing.Play(display);
                    return;
                }
                effects.Remove(fighterId);
            }
            int offX, offY;
            Offset(fighter.configId, out offX, out offY);
            var prefab = Resources.LoadByPath(effectPath) as GameObject;
            if (prefab == null)
            {
                Debug.LogErrorMessage("The team battle effect " + effectPath + " is not loaded: no prefab");
                return;
            }
            var made = Object.CloneAt(prefab, new Vector3(0f, 0f, -10f), Quaternion.IdentityGetter()) as GameObject;
            if (made == null)
                return;
            made.transform.parent = display;
            made.transform.LocalPositionSetter(new Vector3(offX, offY + Lift, 0f));
            made.transform.LocalScaleSetter(new Vector3(1f, 1f, 1f));
            TeamBattlingEffectMgr mgr = made.GetComponent<TeamBattlingEffectMgr>();
            if (mgr == null)
                return;
            mgr.Play(display);
            effects.Add(fighterId, mgr);
        }

        // The offset cell "x,y" of the fighter's row; anything but two parts leaves -1, -1.
        public static void Offset(int configId, out int offX, out int offY)
        {
            offX = -1;
            offY = -1;
            ExlTable table = Fighters;
            ExlRow_kx row = table != null ? table.GetRow(configId) : null;
            string cell = row != null ? RoomTables.Str(table, row, OffsetColumn) : "";
            if (cell.Length == 0)
                return;
            string[] parts = cell.Split(',');
            if (parts.Length != 2)
                return;
            int x, y;
            if (!int.TryParse(parts[0], NumberStyles.Integer, CultureInfo.InvariantCulture, out x) || !int.TryParse(parts[1], NumberStyles.Integer, CultureInfo.InvariantCulture, out y))
            {
                Debug.LogErrorMessage("The effect offset \"" + cell + "\" of fighter " + configId + " is no pair of numbers");
                return;
            }
            offX = x;
            offY = y;
        }

        public void StopFor(long fighterId)
        {
            TeamBattlingEffectMgr mgr;
            if (effects.TryGetValue(fighterId, out mgr) && mgr != null)
                mgr.Stop();
        }
    }
}
