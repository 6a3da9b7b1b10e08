// Fifteen attribute values of the player, one labelled line each, from the hub's attribute record;
// refreshed on enable, by a full reload and by an attribute change (an experience change does not).
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Character
{
    public class AttributeStatsPanel : MonoBehaviour
    {
        // statText7 is never written.
        public UITextWidget statText1, statText2, statText3, statText4, statText5, statText6, statText7, statText8,
            statText9, statText10, statText11, statText12, statText13, statText14, statText15, statText16;

        // The line widgets in writing order.
        UITextWidget[] LineWidgets()
        {
            return new[] { statText9, statText10, statText11, statText12, statText13, statText14, statText1, statText2,
                statText3, statText4, statText5, statText6, statText15, statText16, statText8 };
        }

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
            AttributeLines.WriteAll(LineWidgets(), record);
        }
    }
}
