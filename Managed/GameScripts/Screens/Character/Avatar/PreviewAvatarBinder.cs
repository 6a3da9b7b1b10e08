// Avatars that only show what other scripts ask for: a job, a slot-0 look and an extra look (a
// model clip played by name).
namespace GameScripts.Screens.Character
{
    public class PreviewAvatarBinder : AvatarBinder
    {
        public const string ObjectName = "PreviewAvatar";

        protected override string AvatarObjectName { get { return ObjectName; } }

        public void ApplyExtraLook(string name)
        {
            if (avatar != null)
                avatar.PlayModel(name);
        }
    }
}
