// What every avatar binder shares: the character model found by the binder's fixed object name
// (and shown), the player's job put on it, and the slot-0 look forwarded to it.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Sprites;
using TarnuEngine;

namespace GameScripts.Screens.Character
{
    public abstract class AvatarBinder : MonoBehaviour
    {
        public SpriteTextureSwap avatar;

        protected abstract string AvatarObjectName { get; }

        void Start() { SetUp(); }

        public virtual void SetUp() { FindAvatar(); }

        public void FindAvatar()
        {
            if (avatar == null)
            {
                GameObject found = GameObject.Find(AvatarObjectName);
                if (found != null)
                    avatar = found.GetComponent<SpriteTextureSwap>();
            }
            if (avatar != null && avatar.GameObjectGetter() != null)
                avatar.GameObjectGetter().SetActiveRecursively(true);
        }

        public void ApplyJob()
        {
            if (Singleton<GameEventHub>.instance.selfInfo != null && avatar != null)
                avatar.SetKind(ItemPlayer.ClassNumber);
        }

        public void ApplySlot0Look(string name)
        {
            if (avatar != null)
                avatar.SetPartA(name);
        }
    }
}
