// One reminder of the server's local-notice list: kind 1 at the clock time "H:M" on the next
// occurrence plus days - 1, kind 2 after the delay "H:M"; days of 0 or less withdraw it.
namespace GameScripts.GameState
{
    public class LocalNoticeEntry
    {
        public string clockText;
        public string noticeText;
        public int kind;
        public int days;
    }
}
