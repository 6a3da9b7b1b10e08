// The notice that opens an area of the battle: it plays its opening clip and hands the messages of
// the clip's events on to its receiver (the battle registry's object).
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleNotice : MonoBehaviour
    {
        public const string OpeningClip = "notice";
        const int DontRequireReceiver = 1;

        public GameObject receiver;

        SpriteAnimation Animation { get { return GetComponent<SpriteAnimation>(); } }

        static BattleNotice()
        {
            BattlePopupEvents.NoticeCalled += ViewCall.Listener<BattleNotice, NoticeCall>((notice, call) =>
            {
                if (call.release)
                    notice.Release();
                else
                    notice.PlayFor(call.receiver);
            });
        }

        public void PlayFor(GameObject to)
        {
            receiver = to;
            Play();
        }

        // A notice without the clip stays up as it is.
        public void Play()
        {
            SpriteAnimation animation = Animation;
            if (animation != null && animation.GetState(OpeningClip) != null)
                animation.Play(OpeningClip);
        }

        // Invoked by name from the clip's events.
        public void Report(string message)
        {
            if (receiver != null && !string.IsNullOrEmpty(message))
                receiver.SendMessage(message, null, DontRequireReceiver);
        }

        // Hidden, its clips dropped, and gone at once.
        public void Release()
        {
            GameObjectGetter().SetActiveRecursively(false);
            SpriteAnimation animation = Animation;
            if (animation != null)
                animation.Clear();
            receiver = null;
            Object.DestroyImmediateDefault(GameObjectGetter());
        }
    }
}
