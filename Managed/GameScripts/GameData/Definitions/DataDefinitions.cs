// The named numbers the data managers share: notice kinds, dialog options, text ids, tower ids,
// reward kinds and the request slot's button modes. Holders of constants only, never instantiated.
namespace GameScripts.GameData
{
    // The kinds of the guide manager's notice queue; contacts have a kind of their own, which the
    // queue shows as nothing, so a contact record is never read as a server banner.
    public sealed class NoticeKinds
    {
        public const int Banner = 0;
        public const int Invitation = 1;
        public const int Confirmation = 2;
        public const int Award = 3;
        public const int ServerView = 4;
        public const int Contact = 5;
    }

    // The placement options of the dialogs and notices the data managers open.
    public sealed class DialogOptions
    {
        public const int MessageDialog = -200;
        public const int NoOffset = -99999;
    }

    public sealed class GameDataTextIds
    {
        public const int ExpiredItems = 9547;
        public const int EntriesNotice = 9201;
        public const int ItemNotice = 9122;
    }

    public sealed class TowerIds
    {
        public const int First = 1000;
        public const int Last = 1006;
    }

    public sealed class RewardKinds
    {
        // The kind of the level bonus that every reward group gets when none holds one.
        public const int Bonus = 2;
    }

    public sealed class RequestSlotModes
    {
        public const int Request = 0;
        public const int ReportUniqueId = 1;
    }
}
