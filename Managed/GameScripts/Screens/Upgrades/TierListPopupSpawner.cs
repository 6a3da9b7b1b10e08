// Opens a tier-list panel under its own object for each tier-list message with content (values A
// and E not 0) and hands it the message's values in order; it keeps no reference to the panels.
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public class TierListPopupSpawner : MonoBehaviour
    {
        public const float PanelLift = 50f;

        public GameObject panelPrefab;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { Hub.TierListReceived += OnTierList; }
        void OnDisable() { Hub.TierListReceived -= OnTierList; }

        public void OnTierList(TierListMessage message)
        {
            if (message == null || message.a == 0 || message.e == 0)
                return;
            GameObject panel = UIKitTools.AddChild(GameObjectGetter(), panelPrefab);
            Vector3 at = panel.transform.LocalPositionGetter();
            panel.transform.LocalPositionSetter(new Vector3(at.x, at.y, at.z - PanelLift));
            var script = panel.GetComponent<TierListPanel>();
            if (script != null)
                script.Init(message.a, message.b, message.c, message.d, message.e, message.tiers, message.last);
        }
    }
}
