// Fifteen attribute values of the player, one labelled line each, from the hub's attribute record;
// refreshed on enable, by a full reload and by an attribute change (an experience change does not).
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;
using StatLine = GameScripts.Screens.Character.AttributeLine<GameScripts.Screens.Character.AttributeStatsPanel>;

namespace GameScripts.Screens.Character
{
    public class AttributeStatsPanel : MonoBehaviour
    {
        // statText7 is never written.
        public UITextWidget statText1, statText2, statText3, statText4, statText5, statText6, statText7, statText8,
            statText9, statText10, statText11, statText12, statText13, statText14, statText15, statText16;

        // Value v of the page is the attribute record's value v + 2 (AttributeBlock numbering).
        public const int FirstValueNumber = 2;

        // In the order the lines are written.
        static readonly StatLine[] Lines =
        {
            new StatLine(p => p.statText9, 9031, 3), new StatLine(p => p.statText10, 9037, 4),
            new StatLine(p => p.statText11, 5406, 2), new StatLine(p => p.statText12, 5405, 1),
            new StatLine(p => p.statText13, 9033, 7), new StatLine(p => p.statText14, 9039, 8),
            new StatLine(p => p.statText1, 9042, 10), new StatLine(p => p.statText2, 9036, 13),
            new StatLine(p => p.statText3, 9034, 9), new StatLine(p => p.statText4, 9040, 14),
            new StatLine(p => p.statText5, 9041, 11), new StatLine(p => p.statText6, 9035, 12),
            new StatLine(p => p.statText15, 9369, 16), new StatLine(p => p.statText16, 5404, 0),
            new StatLine(p => p.statText8, 9028, 17),
        };

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Refresh();
            GameEventHub hub = Hub;
            hub.Signal173 += OnPlayerDataLoaded;
            hub.Signal134 += OnAttributesChanged;
            hub.Signal140 += OnExperienceChanged;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.Signal173 -= OnPlayerDataLoaded;
            hub.Signal134 -= OnAttributesChanged;
            hub.Signal140 -= OnExperienceChanged;
        }

        public void OnPlayerDataLoaded() { Refresh(); }
        public void OnAttributesChanged() { Refresh(); }
        public void OnExperienceChanged(bool levelUp) {}

        public void Refresh()
        {
            SocketStruct088 record = Hub.AttributeRecord;
            if (record == null)
                return;
            StatLine.WriteAll(Lines, this, record, FirstValueNumber);
        }
    }
}
