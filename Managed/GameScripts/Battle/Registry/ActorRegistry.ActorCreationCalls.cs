// The operations of the actors' creation and the battle's set-up that the stage flow calls: the
// pooled monster actor of a type, the name plate, the preload of the stage's areas and the notice
// popup. They are written with the actors' creation; until then each does nothing (or answers
// "none"), and each is virtual so that a test registry can stand in for them.
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // A free actor object of the monster type (reused or new), or null.
        public virtual ActorObjectPojo_kx TakePooledMonsterActor(int monsterId) { return null; }
        public virtual void AttachNamePlate(ActorObjectPojo_kx actor, Color colour, bool a, bool b, int value) {}
        // The monster actors and goods of every wave of the areas are prepared ahead of the fight.
        public virtual void PreloadAreas(ParamList areas) {}
        public virtual bool ShowNoticePopup()
        {
            noticeShown = true;
            return true;
        }
    }
}
