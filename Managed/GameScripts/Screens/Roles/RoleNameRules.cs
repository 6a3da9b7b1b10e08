// The client's rules for a new role's name: letters of the supported scripts (Latin letters and
// digits, CJK ideographs) only; a name with ideographs holds 1 to 6 characters, one without 2 to 12.
// Each refusal has its text: empty 7007, characters 7010, length 7008 (ideographs) or 7009.
using System.Text.RegularExpressions;

namespace GameScripts.Screens.Roles
{
    public static class RoleNameRules
    {
        public const int EmptyTextId = 7007;
        public const int CharactersTextId = 7010;
        public const int IdeographLengthTextId = 7008;
        public const int LatinLengthTextId = 7009;

        static readonly Regex Allowed = new Regex("^[A-Za-z0-9\u4E00-\u9FFF]+$");
        static readonly Regex Ideographs = new Regex("[\u4E00-\u9FFF]");
        static readonly Regex IdeographLength = new Regex("^.{1,6}$");
        static readonly Regex LatinLength = new Regex("^.{2,12}$");

        // The text id of the refusal; 0 for a name that may be sent.
        public static int Check(string name)
        {
            if (string.IsNullOrEmpty(name))
                return EmptyTextId;
            if (!Allowed.IsMatch(name))
                return CharactersTextId;
            if (Ideographs.IsMatch(name))
                return IdeographLength.IsMatch(name) ? 0 : IdeographLengthTextId;
            return LatinLength.IsMatch(name) ? 0 : LatinLengthTextId;
        }
    }
}
