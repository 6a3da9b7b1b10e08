// The second preview avatar, found by its own object name.
namespace GameScripts.Screens.Character
{
    public class SecondPreviewAvatarBinder : PreviewAvatarBinder
    {
        public new const string ObjectName = "SecondPreviewAvatar";

        protected override string AvatarObjectName { get { return ObjectName; } }
    }
}
