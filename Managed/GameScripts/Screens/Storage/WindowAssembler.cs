// Builds the two-panel storage window under its object: the reward panel, then the equipment panel,
// wired to each other; the equipment panel starts hidden. A missing panel prefab is logged and
// nothing is built.
using GameScripts.Config;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Storage
{
    public class WindowAssembler : MonoBehaviour
    {
        public const string RewardPanelName = "ui/storage/reward panel";
        public const string EquipmentPanelName = "ui/storage/equipment panel";

        public GameObject content;

        void Start() { Assemble(); }

        public void Assemble()
        {
            GameObject rewardPrefab = LoadPanel(RewardPanelName);
            GameObject equipmentPrefab = LoadPanel(EquipmentPanelName);
            if (rewardPrefab == null || equipmentPrefab == null)
                return;
            var reward = UIKitTools.AddChild(GameObjectGetter(), rewardPrefab).GetComponent<RewardRecordScreen>();
            GameObject equipmentPanel = UIKitTools.AddChild(GameObjectGetter(), equipmentPrefab);
            var equipment = equipmentPanel.GetComponent<EquipmentScreen>();
            if (reward == null || equipment == null)
            {
                Debug.LogErrorMessage("The storage window's panels lack their screens");
                return;
            }
            if (equipment.firstPanelSwitch != null)
                equipment.firstPanelSwitch.secondPanel = reward;
            if (equipment.secondPanelSwitch != null)
                equipment.secondPanelSwitch.secondPanel = reward;
            equipment.SetContent(content);
            if (reward.closer != null)
                reward.closer.SetObjectToShow(equipmentPanel);
            equipmentPanel.SetActiveRecursively(false);
        }

        // The panel prefab through the asset loader; none (logged) when it is missing or no game object.
        static GameObject LoadPanel(string name)
        {
            var prefab = Singleton<AssetSource>.instance.Load(name) as GameObject;
            if (prefab == null)
                Debug.LogErrorMessage("The storage window's panel \"" + name + "\" is missing");
            return prefab;
        }
    }
}
