// Where an interface shows the notices of a lost link: the town's main screen and the battle.
namespace GameScripts.Screens.Host
{
    public interface ILinkNoticeHost
    {
        // Puts the text up on the host's message line (again, if it has gone).
        void ShowLinkNotice(string text);
        // Whether the message line is up now.
        bool LinkNoticeShown { get; }
    }
}
