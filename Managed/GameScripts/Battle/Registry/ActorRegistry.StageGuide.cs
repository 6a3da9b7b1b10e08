// The guide of the special stage's first area: a guide prefab shown under its anchor while every
// actor waits, and the start again when it closes.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string StageGuideAnchorName = "StageGuideAnchor";
        public const string StageGuidePrefabPath = "battle/stage guide";

        public void ShowStageGuide()
        {
            GameObject anchor = GameObject.Find(StageGuideAnchorName);
            GameObject prefab = anchor != null ? LoadResourceCached(StageGuidePrefabPath) as GameObject : null;
            if (prefab == null)
                return;
            GameObject guide = InstancePrefab(prefab);
            if (guide == null || !HasStageGuide(guide))
            {
                OnGuideClosed();
                return;
            }
            guide.transform.parent = anchor.transform;
            guide.transform.LocalScaleSetter(prefab.transform.LocalScaleGetter());
            guide.transform.LocalRotationSetter(prefab.transform.LocalRotationGetter());
            StopAllActors();
            if (scene.localActor != null)
                SetSkillPanelButtonsShown(scene.localActor, false);
            OpenStageGuide(guide, OnGuideClosed);
        }

        public void OnGuideClosed()
        {
            if (!state.autoBattle && scene.localActor != null)
                SetSkillPanelButtonsShown(scene.localActor, true);
            StartAllActors();
            if (state.dialogueClear && !state.noticeShown)
                ShowNoticePopup();
        }

        // Whether the object carries the stage guide panel, and its opening with the callback of its
        // close; without the panel the callback runs at once.
        public virtual bool HasStageGuide(GameObject guide) { return PartOf<StageGuidePanel>(guide) != null; }

        public virtual void OpenStageGuide(GameObject guide, Action closed)
        {
            StageGuidePanel panel = PartOf<StageGuidePanel>(guide);
            if (panel != null)
                panel.Open(closed);
            else
                closed();
        }
    }
}
