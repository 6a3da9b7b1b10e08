// The quest detail standing on its own in a scene: scene targets go to the scene's target panel,
// copies to the copy portal. Its four sections can be shown and hidden together.
using GameScripts.Battle;
using GameScripts.GameData.Quests;
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestDetailPanel : QuestDetailBase
    {
        public SceneTargetPanel targetPanel;
        public BoxCollider boxCollider;
        public GameObject[] sectionObjects;

        void Start() { CacheSections(); }

        protected override void GoToGoal(QuestPojo_kx quest, PlayerRoster roster)
        {
            int target = quest.targetId;
            if (target < 0 && target >= -3)
                return;
            if (target < QuestPojo_kx.CopyTargetStart)
            {
                if (targetPanel != null)
                    targetPanel.ShowTarget(target);
                return;
            }
            if (roster == null)
                return;
            Hub.questManager.copyQuestId = quest.GetId();
            roster.WalkToKindOneLink();
        }

        public void CacheSections()
        {
            boxCollider = GetComponent<BoxCollider>();
            sectionObjects = new[] { ObjectOf(headerLabelA), ObjectOf(headerLabelB), ObjectOf(descriptionLabel), ObjectOf(rewardLabel) };
        }

        static GameObject ObjectOf(Component c) { return c != null ? c.GameObjectGetter() : null; }

        public void SetSectionsShown(bool shown)
        {
            if (sectionObjects == null)
                return;
            foreach (GameObject section in sectionObjects)
                if (section != null && section.activeSelf != shown)
                    section.SetActive(shown);
        }
    }
}
